// Numbers and money printed through "#" pictures such as "#####.##" and "  ### %".
#include "report/picture_text.h"

namespace talvora {
namespace {

// The parts of a picture around its one number field.
struct Picture {
  std::string_view before;
  std::string_view after;
  std::size_t integerPositions = 0;
  bool hasPoint = false;
  std::size_t decimalPositions = 0;

  std::size_t width() const { return integerPositions + (hasPoint ? 1 : 0) + decimalPositions; }
};

bool StartsField(std::string_view picture, std::size_t index) {
  return picture[index] == '#' ||
         (picture[index] == '.' && index + 1 < picture.size() && picture[index + 1] == '#');
}

Picture ParsePicture(std::string_view picture) {
  Picture parsed;
  std::size_t index = 0;
  while (index < picture.size() && !StartsField(picture, index)) ++index;
  parsed.before = picture.substr(0, index);
  while (index < picture.size() && picture[index] == '#') {
    ++parsed.integerPositions;
    ++index;
  }
  if (index < picture.size() && picture[index] == '.') {
    parsed.hasPoint = true;
    ++index;
    while (index < picture.size() && picture[index] == '#') {
      ++parsed.decimalPositions;
      ++index;
    }
  }
  parsed.after = picture.substr(index);
  return parsed;
}

std::uint64_t PowerOfTen(std::size_t exponent) {
  std::uint64_t power = 1;
  for (std::size_t step = 0; step < exponent; ++step) power *= 10;
  return power;
}

// A signed value of magnitude `units` x 10^-unitDecimals, brought to the picture's decimals: the
// digits before the point and exactly `decimals` digits after it, rounded half away from zero.
struct DecimalDigits {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
};

DecimalDigits ToDecimals(std::int64_t units, std::size_t unitDecimals, std::size_t decimals) {
  std::uint64_t magnitude =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::size_t magnitudeDecimals = unitDecimals;
  if (decimals < unitDecimals) {
    const std::uint64_t divisor = PowerOfTen(unitDecimals - decimals);
    const std::uint64_t remainder = magnitude % divisor;
    magnitude /= divisor;
    // Half away from zero: the sign is applied afterwards, so a half rounds the magnitude up.
    if (remainder >= divisor - remainder) ++magnitude;
    magnitudeDecimals = decimals;
  }
  const std::uint64_t scale = PowerOfTen(magnitudeDecimals);
  DecimalDigits digits;
  digits.negative = units < 0 && magnitude != 0;
  digits.integerDigits = std::to_string(magnitude / scale);
  if (magnitudeDecimals > 0) {
    const std::string fraction = std::to_string(magnitude % scale);
    digits.fractionDigits = std::string(magnitudeDecimals - fraction.size(), '0') + fraction;
  }
  digits.fractionDigits.resize(decimals, '0');
  return digits;
}

std::string FormatThroughPicture(std::string_view pictureText, std::int64_t units,
                                 std::size_t unitDecimals) {
  const Picture picture = ParsePicture(pictureText);
  const DecimalDigits digits = ToDecimals(units, unitDecimals, picture.decimalPositions);
  const std::string sign = digits.negative ? "-" : "";
  const std::string point = picture.hasPoint ? "." + digits.fractionDigits : "";
  std::string field = sign + digits.integerDigits + point;
  // A lone 0 before the point gives way when the field has no room for it (".##" prints .5 as
  // ".50").
  if (field.size() > picture.width() && digits.integerDigits == "0" && picture.hasPoint) {
    field = sign + point;
  }
  if (field.size() > picture.width()) {
    field = "%" + sign + digits.integerDigits + point;
  } else {
    field.insert(0, picture.width() - field.size(), ' ');
  }
  return std::string(picture.before) + field + std::string(picture.after);
}

}  // namespace

std::string PictureText(std::string_view picture, std::int64_t number) {
  return FormatThroughPicture(picture, number, 0);
}

std::string MoneyText(std::string_view picture, std::int64_t cents) {
  return FormatThroughPicture(picture, cents, 2);
}

}  // namespace talvora
