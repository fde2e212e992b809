// The bytes of a file that the suite ships in data/.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace talvora::test_support {

inline std::string ShippedFile(const std::string& name) {
  std::ifstream file(std::string(TALVORA_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace talvora::test_support
