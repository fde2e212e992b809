// The shared words of the failures of the pool's files and data directory.
#include "shared/failure_wording.h"

namespace talvora {

// Builds the operator's messages by joining fixed words to a file, device or directory name;
// nothing here keeps state, and showing the text is left to the caller.
std::string DamagedFileText(const std::string& fileName, FileDamage damage) {
  switch (damage) {
    case FileDamage::TOO_SHORT:
      return "FILE " + fileName + " IS TO SHORT";
    case FileDamage::TOO_LONG:
      return "FILE " + fileName + " IS TO LONG";
    // Leaves the switch for the return below it, which also answers any value outside the three.
    case FileDamage::MODIFIED:
      break;
  }
  return "FILE " + fileName + " WAS MODIFIED";
}

std::string PoolFileNotPresentText(const std::string& fileName) {
  return "POOL DATA BASE FILE " + fileName + " IS NOT PRESENT IN PATH ";
}

std::string NewerVersionText(const std::string& fileName) {
  return "POOL DATA BASE FILE " + fileName + " IS A NEWER VERSION THAN THE PROGRAM VERSION";
}

std::string DiskFullText(const std::string& device) { return "DISK FULL ON DRIVE " + device; }

std::string WriteProtectedText(const std::string& device) {
  return "TRYING TO WRITE ON PROTECTED DISK ON DRIVE " + device;
}

std::string DirectoryInUseText(const std::string& directory, std::optional<int> holder) {
  // Tests whether a holder is given, not its value; without one the text simply ends after
  // "session".
  const std::string byWhom = holder ? " (process " + std::to_string(*holder) + ")" : "";
  return "the pool in " + directory + " is in use by another session" + byWhom;
}

}  // namespace talvora
