#include "base/include/range_choice.h"

#include "platform/values/text.h"

bool RangeInByteOrder(const TagRange& range) {
  if (range.kind != ValueType::kText || range.valueMode) return RangeIsValid(range);
  return range.startOpen || range.endOpen || CompareText(range.from, range.to) <= 0;
}
