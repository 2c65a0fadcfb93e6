#include "platform/lookup/column.h"

#include <cstring>

#include "platform/values/strings.h"

namespace {

int FractionAt(ConstBytes record, int offset) {
  int16_t fraction = 1;
  if (offset != kNoOffset && offset + sizeof fraction <= record.size()) {
    std::memcpy(&fraction, record.data() + offset, sizeof fraction);
  }
  return fraction;
}

}  // namespace

bool TagLookUpField::numeric() const { return ParsePicture(format).numeric(); }

int TagLookUpField::width() const { return ZqFxFormatWidth(format); }

std::string TagLookUpField::TextOf(ConstBytes record) const {
  if (compute) return ZqFxStrTrim(compute(record));
  if (offset < 0 || static_cast<size_t>(offset) >= record.size()) return {};
  return ZqFxStrTrim(
      ZqFxFormatValue(format, kind, record.subspan(offset), FractionAt(record, secondOffset)),
      kind == ValueType::kText ? Trim::kRight : Trim::kBoth);
}
