// Building the expected lines of a printed report: texts at their columns, blanks, line ends.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace talvora::test_support {

// A report line: each text at its column (counted from 1), blanks before it.
inline std::string Columns(std::initializer_list<std::pair<int, std::string_view>> pieces) {
  std::string line;
  for (const auto& [column, text] : pieces) {
    const std::size_t start = static_cast<std::size_t>(column - 1);
    if (line.size() < start) line.resize(start, ' ');
    line += text;
  }
  return line;
}

inline std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Lines joined by carriage return and line feed, each one ended.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace talvora::test_support
