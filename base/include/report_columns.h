// A printed line is a table of columns and a row of values, one value for each column.
//
//   constexpr TagRepColumn kColumns[] = {
//       {.heading = "Account\nNumber", .column = 1, .format = "%-10s"},
//       {.heading = "Date", .column = 12, .format = "%-8s"},
//       {.heading = "Debit", .column = 21, .format = "%12.2f"},
//       {.heading = "Credit", .column = 34, .format = "%12.2f"},
//   };
//   ReportWriteColumns(report, kColumns, {line.account, line.date, line.amount, kBlank});
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/report_engine/marks.h"
#include "platform/values/date.h"
#include "platform/values/picture.h"
#include "platform/values/stored.h"

// In place of a column number.
inline constexpr int kCentred = -4;
inline constexpr int kRightEdge = -6;

struct TagRepColumn {
  std::string_view heading;  // for ReportWriteHeadings; a '\n' makes it two lines
  int column = 0;
  // "%-10s", "%-32.32s" (cuts), "%11.2f", "%5d", "%c", "nn/nn/nn". It gives the width; the value
  // says what kind of thing is printed. Without one, `width` stands for "%-<width>s".
  std::string_view format;
  int width = 0;               // of the underline and the heading; 0 takes the format's
  Align align = Align::kLeft;  // on a page, of all but amounts and quantities, which go right
  bool groupDigits = false;    // thousands separators, except in data files
  int decimals = 0;            // above 1, amounts are divided by 10 to the power decimals - 1
  bool hidden = false;
};
using ReportColumns = std::span<const TagRepColumn>;

// One value of a row. Texts, characters, amounts, dates, whole numbers and the record members that
// hold them all convert to it. It only views its text and its link, so make it where it is printed.
struct ReportValue {
  enum class Kind : uint8_t {
    kHidden,
    kBlank,
    kText,
    kCharacter,
    kDate,
    kInteger,
    kAmount,
    kQuantity
  };

  constexpr ReportValue() = default;
  constexpr explicit ReportValue(Kind valueKind) : kind(valueKind) {}
  template <std::convertible_to<std::string_view> String>
  constexpr ReportValue(const String& value) : kind(Kind::kText), text(value) {}
  constexpr ReportValue(char value) : kind(Kind::kCharacter), integer(value) {}
  constexpr ReportValue(Date value) : kind(Kind::kDate), integer(value.number()) {}
  template <std::integral Integer>
  constexpr ReportValue(Integer value) : kind(Kind::kInteger), integer(value) {}
  constexpr ReportValue(double value) : kind(Kind::kAmount), amount(value) {}
  template <class T>
  constexpr ReportValue(const Stored<T>& value) : ReportValue(static_cast<T>(value)) {}
  ReportValue(bool) = delete;

  Kind kind = Kind::kHidden;
  int16_t indent = 0;
  QuantityForm form = QuantityForm::kFraction;
  std::string_view text;
  int64_t integer = 0;  // of a quantity: its fraction
  double amount = 0;
  const TagHotLink* link = nullptr;
};

// Prints nothing, but keeps its field in a delimited file, so that the next values stay in theirs.
inline constexpr ReportValue kBlank{ReportValue::Kind::kBlank};
// Leaves the column out altogether, as does a row that is shorter than its table.
inline constexpr ReportValue kHidden{};

constexpr ReportValue BlankUnless(bool shown, ReportValue value) { return shown ? value : kBlank; }

// A count of parts, `fraction` of them to the measure, for a column such as "%11.4fF".
constexpr ReportValue Quantity(double parts, int fraction,
                               QuantityForm form = QuantityForm::kFraction) {
  ReportValue value(ReportValue::Kind::kQuantity);
  value.amount = parts;
  value.integer = fraction;
  value.form = form;
  return value;
}

// Starts `characters` to the right of its column.
constexpr ReportValue Indented(ReportValue value, int characters) {
  value.indent = static_cast<int16_t>(characters);
  return value;
}

// A link in a report with `hotLinks`, and the plain value in any other.
constexpr ReportValue Linked(ReportValue value, const TagHotLink& link) {
  value.link = &link;
  return value;
}

// A braced list of values, or an array or vector of them.
struct ReportRow : std::span<const ReportValue> {
  using span::span;
  constexpr ReportRow(std::initializer_list<ReportValue> values)
      : span(values.begin(), values.size()) {}
};

int ReportColumnWidth(const TagRepColumn& column);
