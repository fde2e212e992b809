// The small edits of text that the whole suite makes alike: each has one home here.
#pragma once

#include <string>
#include <string_view>

namespace talvora {

// The text without the blanks at its end: a view into `text`, which must outlive it. All blanks
// give an empty view.
std::string_view WithoutTrailingBlanks(std::string_view text);

// The text without the blanks at its start and its end: a view into `text`, like the above.
std::string_view WithoutBlanksAround(std::string_view text);

// The letters a to z in upper case, every other character as it stands: the names are typed in
// the code page, whose other letters have no upper case on the screen or the printers.
std::string UpperCaseLetters(std::string_view text);
char UpperCaseLetter(char character);

}  // namespace talvora
