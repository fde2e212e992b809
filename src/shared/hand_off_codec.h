// The shared data as bytes, for the hand-off from one program of the suite to the next.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shared/shared_data.h"

namespace talvora {

// Every value of the shared data, every table cell included, so that the next program finds
// exactly what this one had in memory: also what the pool data base file cannot hold (commas in
// entry texts, players beyond `playerSlots`, picks of players without entries). The bytes begin
// with a mark and a format version and end with a checksum.
std::string EncodeHandOff(const SharedData& data);

// Reads bytes made by EncodeHandOff. Anything else (another mark or version, a truncated or
// damaged encoding, bytes left over) gives false and leaves the data as they were.
bool DecodeHandOff(std::string_view bytes, SharedData& data);
// The same, into data of their own: nothing for bytes that do not decode. A program's start
// takes its data so, without a second copy of the tables to fill and move.
std::unique_ptr<SharedData> DecodedHandOff(std::string_view bytes);

// The same bytes with the checksum they need at their end, for the tools that change an encoding
// on purpose to see what the decoder makes of it. Bytes too short to hold a checksum stay as they
// are.
std::string ResealHandOff(std::string_view bytes);

}  // namespace talvora
