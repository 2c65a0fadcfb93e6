#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

// Below this a scaled amount is a whole number that a double holds exactly.
constexpr double kExactLimit = 1e15;

// `scaled` counts units of the last decimal.
std::string ScaledToText(int64_t scaled, int decimals) {
  char buffer[kMaxDecimals + std::numeric_limits<int64_t>::digits10];
  char* const end = buffer + sizeof buffer;
  char* first = end;
  int64_t rest = scaled < 0 ? -scaled : scaled;
  for (int place = 0; place <= decimals || rest != 0; ++place, rest /= 10) {
    if (place == decimals && place != 0) *--first = '.';
    *--first = static_cast<char>('0' + rest % 10);
  }
  if (scaled < 0) *--first = '-';
  return {first, end};
}

std::string HugeToText(double value, int decimals) {
  char buffer[2 * std::numeric_limits<double>::max_exponent10];
  char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  return {buffer, end};
}

std::string FractionForm(double parts, int fraction, int decimals) {
  if (fraction == 1) {
    const bool whole = ZqFxNumEqual(parts, ZqFxNumRound(parts, 0), decimals);
    return ZqFxNumToText(parts, whole ? 0 : decimals);
  }
  int digits = 1;
  while (PowerOfTen(digits) < fraction) ++digits;
  const double count = ZqFxNumRound(parts, 0);
  const double rest = std::fmod(count, fraction);
  return ZqFxNumToText((count - rest) / fraction + rest / PowerOfTen(digits), digits);
}

// The digits of a decimal number, as a text begins with it.
struct Numeral {
  bool negative = false;
  std::string whole;
  std::string_view decimals;
  std::string_view rest;

  bool found() const { return !whole.empty() || !decimals.empty(); }
};

std::string_view TakeDigits(std::string_view& text) {
  size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

// Only a comma before exactly three digits groups thousands: "1,5" must not read as 15.
bool StartsWithGroup(std::string_view text) {
  constexpr size_t kGroup = 3;
  if (!text.starts_with(',')) return false;
  text.remove_prefix(1);
  return TakeDigits(text).size() == kGroup;
}

Numeral ReadNumeral(std::string_view text) {
  text = TrimView(text);
  Numeral numeral{.negative = text.starts_with('-')};
  if (numeral.negative || text.starts_with('+')) text.remove_prefix(1);
  numeral.whole = TakeDigits(text);
  while (numeral.found() && StartsWithGroup(text)) {
    text.remove_prefix(1);
    numeral.whole += TakeDigits(text);
  }
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    numeral.decimals = TakeDigits(text);
  }
  numeral.rest = text;
  return numeral;
}

std::optional<double> Magnitude(std::string_view whole, std::string_view decimals = {}) {
  std::string text = "0";
  text.append(whole).append(".").append(decimals);
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return {};
  return value;
}

double WithSign(const Numeral& numeral, double magnitude) {
  return numeral.negative && magnitude != 0 ? -magnitude : magnitude;
}

// The decimal form has lost a little of most quantities; whole parts get it back.
double MeasuresToParts(double measures, int fraction) {
  const double parts = measures * fraction;
  const double whole = ZqFxNumRound(parts, 0);
  return fraction > 1 && ZqFxNumEqual(whole / fraction, ZqFxNumRound(measures, kCostDecimals),
                                      kCostDecimals)
             ? whole
             : parts;
}

}  // namespace

std::string ZqFxNumToText(double value, int decimals) {
  decimals = decimals < 0 ? 0 : decimals > kMaxDecimals ? kMaxDecimals : decimals;
  const double rounded = ZqFxNumRound(value, decimals);
  const double scaled = rounded * PowerOfTen(decimals);
  if (!(std::fabs(scaled) < kExactLimit)) return HugeToText(rounded, decimals);
  return ScaledToText(std::llround(scaled), decimals);
}

std::string ZqFxFormatNumber(const Picture& picture, QuantityForm form, int fraction,
                             double parts) {
  fraction = std::max(fraction, 1);
  const int decimals = picture.numeric() ? picture.decimals : kCostDecimals;
  const std::string text = form == QuantityForm::kFraction && decimals > 0
                               ? FractionForm(parts, fraction, decimals)
                               : ZqFxNumToText(parts / fraction, decimals);
  return picture.leftAligned ? AlignLeft(text, picture.width) : AlignRight(text, picture.width);
}

std::string ZqFxFormatNumber(std::string_view format, QuantityForm form, int fraction,
                             double parts) {
  return ZqFxFormatNumber(ParsePicture(format), form, fraction, parts);
}

std::string QuantityToText(double parts, int fraction) {
  return FractionForm(parts, std::max(fraction, 1), kCostDecimals);
}

std::string QuantityToField(double parts, int fraction) {
  return ZqFxFormatNumber(kQuantityFormat, QuantityForm::kFraction, fraction, parts);
}

std::optional<double> ZqFxTextToNumber(std::string_view text, int fraction, QuantityForm form) {
  const auto measures = ParseNumber(text);
  if (!measures || fraction <= 1) return measures;

  const Numeral numeral = ReadNumeral(text);
  const auto parts = Magnitude(numeral.decimals);
  if (form == QuantityForm::kDecimal || !parts || *parts >= fraction) {
    return MeasuresToParts(*measures, fraction);
  }
  return WithSign(numeral, Magnitude(numeral.whole).value_or(0) * fraction + *parts);
}

std::optional<double> ParseNumber(std::string_view text) {
  if (ZqFxStrIsBlank(text)) return 0;
  const Numeral numeral = ReadNumeral(text);
  const auto magnitude = Magnitude(numeral.whole, numeral.decimals);
  if (!numeral.found() || !numeral.rest.empty() || !magnitude) return std::nullopt;
  return WithSign(numeral, *magnitude);
}

double LeadingNumber(std::string_view text) {
  const Numeral numeral = ReadNumeral(text);
  return WithSign(numeral, Magnitude(numeral.whole, numeral.decimals).value_or(0));
}

int32_t LeadingInteger(std::string_view text) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(
      std::clamp<double>(LeadingNumber(text), Limits::min(), Limits::max()));
}
