#pragma once

#include <compare>
#include <cstdint>

// A day as the integer YYYYMMDD; 0 is "no date". It can hold an impossible day, as typed.
// Arithmetic, checks and text forms are in calendar.h.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(int32_t number) : number_(number) {}
  constexpr Date(int year, int month, int day) : number_(year * 10000 + month * 100 + day) {}

  constexpr int32_t number() const { return number_; }
  constexpr int year() const { return number_ / 10000; }
  constexpr int month() const { return number_ / 100 % 100; }
  constexpr int day() const { return number_ % 100; }
  constexpr bool none() const { return number_ == 0; }

  friend constexpr auto operator<=>(Date, Date) = default;

 private:
  int32_t number_ = 0;
};

inline constexpr Date kNoDate{};
