#include "platform/values/picture.h"

#include <algorithm>
#include <cstring>

#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"
#include "platform/values/text.h"

namespace {

constexpr std::string_view kShortDateMask = "nn/nn/nn";
constexpr std::string_view kLongDateMask = "nn/nn/nnnn";
constexpr int kMaxWidth = 1024;  // a damaged picture must not ask for gigabytes
constexpr int kDefaultDecimals = 6;

bool Take(std::string_view& format, char wanted) {
  if (!format.starts_with(wanted)) return false;
  format.remove_prefix(1);
  return true;
}

int TakeCount(std::string_view& format) {
  int count = 0;
  for (; !format.empty() && IsDigit(format.front()); format.remove_prefix(1)) {
    count = std::min(count * 10 + (format.front() - '0'), kMaxWidth);
  }
  return count;
}

void ApplySuffixes(Picture& picture, std::string_view suffixes) {
  for (const char suffix : suffixes) {
    if (suffix == 'C') picture.upperCase = true;
    if (suffix == 'u') picture.isUnsigned = true;
    if (suffix == 'm' && picture.kind == PictureKind::kText) picture.kind = PictureKind::kChoice;
    if (suffix == 'F' && picture.numeric()) picture.kind = PictureKind::kFraction;
  }
}

// `format` is what follows the percent sign.
Picture ParseConversion(std::string_view format) {
  Picture picture;
  picture.leftAligned = Take(format, '-');
  const bool zeroFilled = Take(format, '0');
  picture.width = TakeCount(format);
  std::optional<int> precision;
  if (Take(format, '.')) precision = TakeCount(format);
  Take(format, 'l');

  picture.isUnsigned = Take(format, 'u');
  if (picture.isUnsigned || Take(format, 'd')) {
    picture.kind = PictureKind::kInteger;
    picture.minDigits = precision.value_or(zeroFilled ? picture.width : 0);
  } else if (Take(format, 'f')) {
    picture.kind = PictureKind::kDecimal;
    picture.decimals = std::min(precision.value_or(kDefaultDecimals), kMaxDecimals);
  } else if (Take(format, 'c')) {
    picture.kind = PictureKind::kCharacter;
    picture.width = std::max(picture.width, 1);
  } else {
    Take(format, 's');
    picture.maxLength = precision.value_or(0);
  }
  ApplySuffixes(picture, format);
  return picture;
}

std::string Align(const Picture& picture, std::string text) {
  const auto width = static_cast<size_t>(picture.width);
  if (text.size() < width) {
    text.insert(picture.leftAligned ? text.size() : 0, width - text.size(), ' ');
  }
  return text;
}

template <class T>
std::optional<T> Load(std::span<const std::byte> bytes) {
  if (bytes.size() < sizeof(T)) return std::nullopt;
  T value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

std::string_view LoadText(std::span<const std::byte> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return text.substr(0, text.find('\0'));
}

template <class T, class Format>
std::string FormatStored(const Picture& picture, std::span<const std::byte> bytes, Format format) {
  const auto value = Load<T>(bytes);
  return value ? format(picture, *value) : Align(picture, "");
}

std::string FormatFloat(const Picture& picture, float value) {
  return FormatAmount(picture, WidenFloat(value));
}

std::string FormatDateNumber(const Picture& picture, int32_t number) {
  return FormatDate(picture, Date(number));
}

std::string FormatTime(const Picture& picture, int32_t time) {
  return Align(picture, TimeToText({time / 10000, time / 100 % 100, time % 100}));
}

}  // namespace

Picture ParsePicture(std::string_view format) {
  format = TrimView(format.substr(0, format.find('\0')));
  if (Take(format, '%')) return ParseConversion(format);

  Picture picture{.width = static_cast<int>(format.size()), .leftAligned = true};
  if (std::any_of(format.begin(), format.end(), IsMaskSlot)) {
    const bool date = format == kShortDateMask || format == kLongDateMask;
    picture.kind = date ? PictureKind::kDate : PictureKind::kMask;
    picture.mask = format;
  } else {
    picture.upperCase = format.ends_with('C');
  }
  return picture;
}

int ZqFxFormatWidth(std::string_view format) { return ParsePicture(format).width; }

bool MaskSlotAccepts(char slot, char typed) {
  if (slot == 'n') return IsDigit(typed);
  return slot == 'c' && static_cast<unsigned char>(typed) >= ' ';
}

std::string EmptyMask(std::string_view mask) {
  std::string text(mask);
  std::replace_if(text.begin(), text.end(), IsMaskSlot, ' ');
  return text;
}

std::string FormatText(const Picture& picture, std::string_view text) {
  if (picture.maxLength > 0) text = text.substr(0, picture.maxLength);
  return Align(picture, std::string(TrimRight(text)));
}

std::string FormatInteger(const Picture& picture, int64_t value) {
  if (picture.decimals > 0) return FormatAmount(picture, static_cast<double>(value));
  std::string text = std::to_string(value);
  const size_t sign = value < 0 ? 1 : 0;
  const size_t wanted = picture.minDigits;
  if (text.size() < wanted) text.insert(sign, wanted - text.size(), '0');
  return Align(picture, std::move(text));
}

std::string FormatAmount(const Picture& picture, double value) {
  const int decimals = picture.numeric() ? picture.decimals : kMoneyDecimals;
  return Align(picture, ZqFxNumToText(value, decimals));
}

std::string FormatDate(const Picture& picture, Date date) {
  const bool longYear = picture.mask == kLongDateMask;
  return Align(picture, longYear ? ZqFxDateToTextLong(date) : ZqFxDateToText(date));
}

std::string ZqFxFormatValue(const Picture& picture, ValueType type,
                            std::span<const std::byte> bytes, int fraction) {
  const auto formatQuantity = [fraction](const Picture& layout, double parts) {
    return ZqFxFormatNumber(layout, QuantityForm::kFraction, fraction, parts);
  };
  switch (type) {
    case ValueType::kCharacter: return FormatText(picture, LoadText(bytes).substr(0, 1));
    case ValueType::kText:
    case ValueType::kMenu:
    case ValueType::kLabel: return FormatText(picture, LoadText(bytes));
    case ValueType::kDate:
    case ValueType::kLongDate: return FormatStored<int32_t>(picture, bytes, FormatDateNumber);
    case ValueType::kByte: return FormatStored<uint8_t>(picture, bytes, FormatInteger);
    case ValueType::kInt16: return FormatStored<int16_t>(picture, bytes, FormatInteger);
    case ValueType::kUint16: return FormatStored<uint16_t>(picture, bytes, FormatInteger);
    case ValueType::kInt32: return FormatStored<int32_t>(picture, bytes, FormatInteger);
    case ValueType::kUint32: return FormatStored<uint32_t>(picture, bytes, FormatInteger);
    case ValueType::kFloat: return FormatStored<float>(picture, bytes, FormatFloat);
    case ValueType::kDouble: return FormatStored<double>(picture, bytes, FormatAmount);
    case ValueType::kQuantity: return FormatStored<double>(picture, bytes, formatQuantity);
    case ValueType::kTime: return FormatStored<int32_t>(picture, bytes, FormatTime);
    case ValueType::kNone: break;
  }
  return Align(picture, "");
}

std::string ZqFxFormatValue(std::string_view format, ValueType type,
                            std::span<const std::byte> bytes, int fraction) {
  return ZqFxFormatValue(ParsePicture(format), type, bytes, fraction);
}
