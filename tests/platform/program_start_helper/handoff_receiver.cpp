// A program that the program-start tests start in place of themselves: it takes the hand-off and
// writes what it was given to the file named by TALVORA_TEST_HANDOFF_OUTPUT.
#include <fcntl.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/program_start.h"

namespace {

enum ExitStatus { RECEIVED = 0, NOTHING_HANDED = 5, VARIABLE_LEFT_SET = 6, DESCRIPTOR_LEFT_OPEN = 7, NO_OUTPUT = 8 };

}  // namespace

int main() {
  const char* output = std::getenv("TALVORA_TEST_HANDOFF_OUTPUT");
  if (output == nullptr) return NO_OUTPUT;
  const char* setting = std::getenv(talvora::HAND_OFF_SETTING);
  int descriptor = setting != nullptr ? std::atoi(setting) : -1;

  std::optional<std::string> handOff = talvora::TakeHandOff();
  if (!handOff) return NOTHING_HANDED;
  if (std::getenv(talvora::HAND_OFF_SETTING) != nullptr) return VARIABLE_LEFT_SET;
  if (fcntl(descriptor, F_GETFD) != -1) return DESCRIPTOR_LEFT_OPEN;
  std::ofstream(output, std::ios::binary) << *handOff;
  return RECEIVED;
}
