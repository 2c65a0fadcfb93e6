#include "base/include/range.h"

#include <cstring>
#include <optional>

#include "base/include/dictionary.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// A field or a bound, in the form in which it compares. Only one member is used by each kind.
struct Value {
  std::string text;
  double number = 0;
};

template <class Number>
Value NumberIn(ConstBytes field) {
  Number number{};
  if (field.size() >= sizeof number) std::memcpy(&number, field.data(), sizeof number);
  return {.number = static_cast<double>(number)};
}

Value TextIn(ConstBytes field, size_t length) {
  std::string_view text(reinterpret_cast<const char*>(field.data()), field.size());
  if (length > 0) text = text.substr(0, length);
  return {.text = ToUpper(text.substr(0, text.find('\0')))};
}

// Nothing for a kind that has no order.
std::optional<Value> FieldValue(const TagRange& range, ConstBytes record) {
  if (range.offset < 0 || range.offset >= std::ssize(record)) return std::nullopt;
  const ConstBytes field = record.subspan(range.offset);
  switch (range.kind) {
    case ValueType::kCharacter: return NumberIn<signed char>(field);
    case ValueType::kText: return TextIn(field, range.length);
    case ValueType::kInt16: return NumberIn<int16_t>(field);
    case ValueType::kDate:
    case ValueType::kInt32: return NumberIn<int32_t>(field);
    case ValueType::kFloat: return NumberIn<float>(field);
    case ValueType::kDouble:
    case ValueType::kQuantity: return NumberIn<double>(field);
    default: return std::nullopt;
  }
}

Value BoundValue(ValueType kind, std::string_view text) {
  switch (kind) {
    case ValueType::kCharacter: return NumberIn<signed char>(std::as_bytes(std::span(text)));
    case ValueType::kText: return {.text = ToUpper(text)};
    case ValueType::kDate: return {.number = static_cast<double>(ZqFxDateParse(text).number())};
    case ValueType::kInt16:
    case ValueType::kInt32: return {.number = static_cast<double>(LeadingInteger(text))};
    case ValueType::kFloat: return {.number = static_cast<float>(LeadingNumber(text))};
    case ValueType::kDouble:
    case ValueType::kQuantity: return {.number = LeadingNumber(text)};
    default: return {};
  }
}

bool IsDouble(ValueType kind) { return kind == ValueType::kDouble || kind == ValueType::kQuantity; }

// A balance is a sum, whose binary error must not put it outside a bound that it prints as.
bool InOrder(ValueType kind, const Value& first, const Value& second) {
  if (kind == ValueType::kText) return CompareText(first.text, second.text) <= 0;
  if (IsDouble(kind)) return ZqFxNumCompare(first.number, second.number, kCostDecimals) <= 0;
  return first.number <= second.number;
}

bool IsOpenEnd(ValueType kind, std::string_view text) {
  return kind == ValueType::kDate ? !ZqFxDateIsValid(ZqFxDateParse(text)) : ZqFxStrIsBlank(text);
}

}  // namespace

void RangeSetColumn(TagRange& range, const TagDictField& column) {
  range.key = column.fileName;
  range.columnId = column.fieldNumber;
  range.offset = column.offset;
  range.length = column.length;
  range.kind = column.kind;
}

void RangeSetBounds(TagRange& range, std::string_view from, std::string_view to) {
  const TagRange open;
  range.startOpen = IsOpenEnd(range.kind, from);
  range.endOpen = IsOpenEnd(range.kind, to);
  range.from = range.startOpen ? open.from : std::string(from);
  range.to = range.endOpen ? open.to : std::string(to);
  range.valueMode = false;
}

void RangeSetValue(TagRange& range, std::string_view value) {
  range.value = value;
  range.valueMode = true;
}

bool RangeContains(const TagRange& range, ConstBytes record) {
  if (range.valueMode && ZqFxStrIsBlank(range.value)) return true;
  if (range.startOpen && range.endOpen) return true;
  const auto field = FieldValue(range, record);
  if (!field) return false;
  return (range.startOpen || InOrder(range.kind, BoundValue(range.kind, range.from), *field)) &&
         (range.endOpen || InOrder(range.kind, *field, BoundValue(range.kind, range.to)));
}

bool RangeFieldChanged(const TagRange& range, ConstBytes previous, ConstBytes record) {
  const auto before = FieldValue(range, previous);
  const auto now = FieldValue(range, record);
  if (!before || !now) return false;
  if (IsDouble(range.kind)) return !ZqFxNumEqual(before->number, now->number);
  return !InOrder(range.kind, *before, *now) || !InOrder(range.kind, *now, *before);
}

bool RangeIsValid(const TagRange& range) {
  if (range.valueMode) return !ZqFxStrIsBlank(range.value);
  if (range.startOpen || range.endOpen) return true;
  return InOrder(range.kind, BoundValue(range.kind, range.from), BoundValue(range.kind, range.to));
}
