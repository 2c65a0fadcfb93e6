// A "from" and "to" on one field, by which a report selects records and finds its group breaks.
// A new range is open at both ends and contains every record.
//
//   TagRange range;
//   RangeSetColumn(range, *DictReadField(dictionary, field, FileNo::kCustomers));
//   RangeSetBounds(range, form.Text(kFrom), form.Text(kTo));
//   if (RangeContains(range, BytesOf(customer))) ...
#pragma once

#include <string>
#include <string_view>

#include "platform/recmgr/recmgr.h"
#include "platform/values/picture.h"

struct TagDictField;

// What a report and a range screen show for an open end.
inline constexpr std::string_view kRangeOpenStart = "FIRST";
inline constexpr std::string_view kRangeOpenEnd = "LAST ";

struct TagRange {
  // The column. A range over a record that the dictionary lacks sets these by hand.
  std::string key;
  int columnId = 0;
  int offset = 0;
  int length = 0;
  ValueType kind = ValueType::kNone;

  // The bounds, as a report's heading prints them.
  std::string from{kRangeOpenStart};
  std::string to{kRangeOpenEnd};
  bool startOpen = true;
  bool endOpen = true;

  bool valueMode = false;
  std::string value;
};

void RangeSetColumn(TagRange& range, const TagDictField& column);
// Set the column first. A blank end is open; so is one of a date range that is no date.
void RangeSetBounds(TagRange& range, std::string_view from, std::string_view to);
// While the value is blank every record is contained, whatever the bounds, and the range is not
// valid.
void RangeSetValue(TagRange& range, std::string_view value);

// Both ends count, and texts compare without regard to case or trailing blanks.
bool RangeContains(const TagRange& range, ConstBytes record);
// Amounts that are equal to the cent have not changed.
bool RangeFieldChanged(const TagRange& range, ConstBytes previous, ConstBytes record);
// Whether the start does not lie after the end.
bool RangeIsValid(const TagRange& range);
