// Where a report or a document goes: a report file or a printer, written as a stream of bytes.
#pragma once

#include <string>
#include <string_view>

namespace talvora {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Writes the bytes as they stand (text, line ends and printer control strings alike). A device
  // that fails raises a Failure; after the operator has seen to it the same call may be made again.
  virtual void Write(std::string_view bytes) = 0;
  // Finishes the job: a file is flushed and closed, a print job handed to its queue.
  virtual void Close() = 0;
};

// Collects what is written, for tests.
class MemoryOutputDevice : public OutputDevice {
 public:
  void Write(std::string_view bytes) override { written += bytes; }
  void Close() override { closed = true; }

  std::string written;
  bool closed = false;
};

}  // namespace talvora
