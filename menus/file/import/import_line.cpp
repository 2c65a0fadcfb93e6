#include "menus/file/import/import_line.h"

#include <algorithm>
#include <cstring>

#include "base/include/messages.h"
#include "menus/file/import/text_tokens.h"
#include "messages/import.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kLongestText = 254;
constexpr size_t kShownOfBadText = 20;

template <class Value>
bool Put(Bytes member, const std::optional<Value>& value) {
  if (value) std::memcpy(member.data(), &*value, std::min(sizeof *value, member.size()));
  return value.has_value();
}

template <class Value>
Value Get(ConstBytes record, int offset) {
  Value value;
  std::memcpy(&value, &record[offset], sizeof value);
  return value;
}

bool HasFraction(const TagDictField& field) {
  return field.kind == ValueType::kQuantity && field.secondOffset != kNoOffset;
}

size_t TextWidth(const TagDictField& field) {
  return std::min<size_t>(ZqFxFormatWidth(field.format), field.length - 1);
}

// A name may lose its end; a code that did would be another code.
bool IsCodeTooLong(const TagDictField& field, std::string_view text) {
  return field.kind == ValueType::kText && field.isCode &&
         TrimView(text, Trim::kRight).size() > TextWidth(field);
}

void PutText(Bytes member, const TagDictField& field, std::string_view text) {
  const std::string padded = ZqFxStrPadRight(text, TextWidth(field) + 1);
  std::memcpy(member.data(), padded.c_str(), padded.size() + 1);
}

bool StoreValue(Bytes record, const TagDictField& field, std::string text) {
  const Bytes member = record.subspan(field.offset, field.length);
  if (field.upperCase) text = ToUpper(text);
  switch (field.kind) {
    case ValueType::kCharacter: return Put<char>(member, text.c_str()[0]);
    case ValueType::kText: PutText(member, field, text); return true;
    case ValueType::kDate:
    case ValueType::kLongDate: return Put(member, TextToDate(text));
    case ValueType::kByte:
      return Put<uint8_t>(member, std::clamp(LeadingInteger(text), 0, UINT8_MAX));
    case ValueType::kInt16:
    case ValueType::kUint16: return Put(member, TextToShort(text));
    case ValueType::kInt32:
    case ValueType::kUint32: return Put(member, TextToInt(text));
    case ValueType::kFloat: return Put(member, TextToFloat(text));
    case ValueType::kDouble: return Put(member, TextToDouble(text));
    case ValueType::kQuantity:
      if (!HasFraction(field)) return Put(member, TextToDouble(text));
      return Put(member, ZqFxTextToNumber(text, Get<int16_t>(record, field.secondOffset)));
    default: return true;
  }
}

}  // namespace

bool ImportSettings::FieldInLayout(int fieldNumber) const {
  return std::any_of(fields.begin(), fields.end(),
                     [=](const TagDictField& field) { return field.fieldNumber == fieldNumber; });
}

std::optional<ImportedLine> ImportParseLine(const ImportSettings& settings, std::string_view line,
                                            std::vector<std::byte> blankRecord) {
  ImportedLine parsed{std::move(blankRecord)};
  for (const TagDictField& field : settings.fields) {
    const TextToken token = TextReadToken(line, settings.separator, settings.quote, kLongestText);
    const bool isLast = &field == &settings.fields.back();
    if (isLast == (token.separator != 0)) {
      MsgShow(isLast ? Msg::kLineHasTooManyFields : Msg::kLineHasTooFewFields);
      return std::nullopt;
    }
    using enum BadValue;
    const BadValue bad = token.text.find('\0') != std::string::npos          ? kZeroCharacter
                         : token.text.find(kUnheldMark) != std::string::npos ? kUnheldCharacter
                         : IsCodeTooLong(field, token.text)                  ? kTooLong
                                                                             : kNoValue;
    if (bad == kNoValue && StoreValue(parsed.record, field, token.text)) continue;
    parsed.badField = &field;
    parsed.badText = token.text.substr(0, kShownOfBadText);
    parsed.bad = bad;
    for (const char mark : {'\0', kUnheldMark}) std::ranges::replace(parsed.badText, mark, '?');
  }
  return parsed;
}

void ImportMergeFields(const ImportSettings& settings, Bytes existing, ConstBytes imported) {
  for (const TagDictField& field : settings.fields) {
    std::memcpy(&existing[field.offset], &imported[field.offset], field.length);
  }
  // A quantity that was read without its fraction is counted again in the record's own parts.
  for (const TagDictField& field : settings.fields) {
    if (!HasFraction(field)) continue;
    const int read = std::max<int>(Get<int16_t>(imported, field.secondOffset), 1);
    const int own = std::max<int>(Get<int16_t>(existing, field.secondOffset), 1);
    const double parts = Get<double>(imported, field.offset) / read * own;
    Put<double>(existing.subspan(field.offset), ZqFxNumRound(parts, kCostDecimals));
  }
}
