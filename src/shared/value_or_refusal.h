// What a step that may refuse gives back: its value, or the one line that says why not.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace talvora {

// Why a step gave no value, in the words the command or screen shows.
struct Refused {
  std::string message;
};

// Either a value or a refusal, never both: `return value;` or `return Refused{"why"};`.
// Reading the value of a refusal raises std::bad_variant_access.
template <typename Value>
class ValueOrRefusal {
 public:
  ValueOrRefusal(Value value) : held_(std::in_place_index<0>, std::move(value)) {}
  ValueOrRefusal(Refused refused) : held_(std::in_place_index<1>, std::move(refused)) {}

  bool HasValue() const { return held_.index() == 0; }
  explicit operator bool() const { return HasValue(); }

  Value& operator*() { return std::get<0>(held_); }
  const Value& operator*() const { return std::get<0>(held_); }
  Value* operator->() { return &std::get<0>(held_); }
  const Value* operator->() const { return &std::get<0>(held_); }

  // The refusal's message; empty when there is a value.
  const std::string& Refusal() const {
    static const std::string none;
    return HasValue() ? none : std::get<1>(held_).message;
  }

 private:
  std::variant<Value, Refused> held_;
};

}  // namespace talvora
