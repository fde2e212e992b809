// The small edits of text that the whole suite makes alike.
#include "shared/text_toolbox.h"

namespace talvora {

// Trims blanks and raises letters to upper case. WithoutBlanksAround cuts the front and leaves the
// end to WithoutTrailingBlanks, both without copying, while UpperCaseLetters changes a copy
// through UpperCaseLetter. Only the space counts as a blank, so a tab stays.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return WithoutTrailingBlanks(text.substr(first));
}

char UpperCaseLetter(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

std::string UpperCaseLetters(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) character = UpperCaseLetter(character);
  return upper;
}

}  // namespace talvora
