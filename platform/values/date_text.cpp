#include <fmt/core.h>

#include <iterator>
#include <optional>

#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr int kCentury = 100;
constexpr std::string_view kDateSeparators = "/-.";

// By DateStyle. 'y' is the year's last two digits, 'Y' all four, 'N' the month's name.
constexpr std::string_view kLayouts[] = {"M/D/y", "M/D/y",   "M/D/Y", "N. D, Y", "D/M/y",
                                         "D/M/Y", "D N., Y", "y/M/D", "Y/M/D",   "Y N., D"};

void AppendTwoDigits(std::string& text, int number) {
  text += static_cast<char>('0' + number / 10 % 10);
  text += static_cast<char>('0' + number % 10);
}

int FullYear(int shortYear) {
  return kFirstShortYear + (shortYear + kCentury - kFirstShortYear % kCentury) % kCentury;
}

std::optional<int> ReadDigits(std::string_view digits, size_t mostDigits) {
  if (digits.empty() || digits.size() > mostDigits) return std::nullopt;
  int number = 0;
  for (const char digit : digits) {
    if (!IsDigit(digit)) return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  return number;
}

Date ReadParts(std::string_view monthText, std::string_view dayText, std::string_view yearText) {
  yearText = TrimView(yearText);
  const auto month = ReadDigits(TrimView(monthText), 2);
  const auto day = ReadDigits(TrimView(dayText), 2);
  const auto year = ReadDigits(yearText, 4);
  if (!month || !day || !year || yearText.size() % 2 != 0) return kUnreadableDate;

  const Date date(yearText.size() == 2 ? FullYear(*year) : *year, *month, *day);
  return date.none() ? kUnreadableDate : date;
}

}  // namespace

std::string_view MonthAbbreviation(int month) {
  constexpr std::string_view kNames[kMonthsInYear] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= kMonthsInYear ? kNames[month - 1] : "";
}

std::string FormatDate(Date date, DateStyle style) {
  std::string text;
  if (date <= kNoDate) return text;
  const auto row = static_cast<size_t>(style);
  for (const char part : kLayouts[row < std::size(kLayouts) ? row : 0]) {
    switch (part) {
      case 'D': AppendTwoDigits(text, date.day()); break;
      case 'M': AppendTwoDigits(text, date.month()); break;
      case 'N': text += MonthAbbreviation(date.month()); break;
      case 'Y': AppendTwoDigits(text, date.year() / kCentury); [[fallthrough]];
      case 'y': AppendTwoDigits(text, date.year()); break;
      default: text += part;
    }
  }
  return text;
}

std::string ZqFxDateToText(Date date) {
  const bool comesBack = FullYear(date.year() % kCentury) == date.year();
  return FormatDate(date, comesBack ? DateStyle::kMonthDayYear : DateStyle::kMonthDayLongYear);
}

std::string ZqFxDateToTextLong(Date date) { return FormatDate(date, DateStyle::kMonthDayLongYear); }

Date ZqFxDateFromText(std::string_view text) {
  if (ZqFxMaskIsEmpty(text, kDateSeparators)) return kNoDate;
  text = TrimView(text);

  const size_t first = text.find_first_of(kDateSeparators);
  if (first == std::string_view::npos) {
    if (text.size() < std::string_view("MMDDYY").size()) return kUnreadableDate;
    return ReadParts(text.substr(0, 2), text.substr(2, 2), text.substr(4));
  }
  const size_t second = text.find_first_of(kDateSeparators, first + 1);
  if (second == std::string_view::npos) return kUnreadableDate;
  return ReadParts(text.substr(0, first), text.substr(first + 1, second - first - 1),
                   text.substr(second + 1));
}

std::string TimeToText(TimeOfDay time) {
  constexpr int kNoon = 12;
  const int hour = time.hour % kNoon == 0 ? kNoon : time.hour % kNoon;
  return fmt::format("{:02}:{:02}:{:02} {}", hour, time.minute, time.second,
                     time.hour < kNoon ? "AM" : "PM");
}
