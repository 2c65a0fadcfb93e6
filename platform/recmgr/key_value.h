// A key to search for, given as the values of its leading segments: {journal, entry, 10}.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/values/date.h"
#include "platform/values/stored.h"

// The value of one key segment. It only refers to text, so it lives no longer than the call.
class SegmentValue {
 public:
  enum class Kind { kText, kTextPast, kNumber, kHighest };

  SegmentValue() = default;

  template <class T>
  requires std::is_convertible_v<const T&, std::string_view> SegmentValue(const T& text)
      : kind_(Kind::kText), text_(text) {}
  // Integers, doubles, option letters and enumerations; a one-byte segment takes the low byte.
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> SegmentValue(T number)
      : number_(static_cast<double>(number)) {}
  template <class T>
  SegmentValue(const Stored<T>& stored) : SegmentValue(*stored) {}
  SegmentValue(Date date) : number_(date.number()) {}
  SegmentValue(YesNo flag) : number_(flag.letter) {}

  // Sorts behind `code` and before every other code that follows it.
  static SegmentValue Past(std::string_view code) { return {Kind::kTextPast, code}; }
  // Sorts behind every value of the segment.
  static SegmentValue Highest() { return {Kind::kHighest, {}}; }

  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  double number() const { return number_; }

 private:
  SegmentValue(Kind kind, std::string_view text) : kind_(kind), text_(text) {}

  Kind kind_ = Kind::kNumber;
  std::string_view text_;
  double number_ = 0;
};

// One value, or several in braces. Segments left out are zero-filled.
class KeyValue {
 public:
  static constexpr size_t kMaxSegments = 6;

  KeyValue() = default;
  template <class... T>
  requires(std::is_constructible_v<SegmentValue, const T&>&&...) KeyValue(const T&... values)
      : segments_{SegmentValue(values)...}, count_(sizeof...(T)) {}

  void Append(SegmentValue value) { segments_[count_++] = value; }
  std::span<const SegmentValue> segments() const { return {segments_, count_}; }

 private:
  SegmentValue segments_[kMaxSegments];
  size_t count_ = 0;
};

// The number of one of a file's keys, from that record's enumeration (AccountKey::kName).
struct KeyNumber {
  template <class E>
  requires std::is_enum_v<E>
  constexpr KeyNumber(E key) : value(static_cast<int>(key)) {}
  constexpr explicit KeyNumber(int key) : value(key) {}

  int value;
};
