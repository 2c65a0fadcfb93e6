#include "menus/file/import/text_tokens.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {
constexpr size_t kLongestValue = 60;
constexpr size_t kLongestDate = 10;
}  // namespace

TextToken TextReadToken(std::string_view& rest, std::string_view separators,
                        std::string_view quotes, size_t longest) {
  const bool quoted = !rest.empty() && quotes.find(rest.front()) != quotes.npos;
  const char quote = quoted ? rest.front() : 0;
  if (quoted) rest.remove_prefix(1);

  TextToken token;
  bool inside = quoted;
  while (!rest.empty() && token.text.size() < longest) {
    const char character = rest.front();
    rest.remove_prefix(1);
    // Within the quotes a doubled quote is one that belongs to the text, as delimited files
    // write it.
    if (inside && character == quote && rest.starts_with(quote)) {
      rest.remove_prefix(1);
      token.text += character;
      continue;
    }
    if (quoted && character == quote) inside = !inside;
    if (!inside && separators.find(character) != separators.npos) {
      token.separator = character;
      break;
    }
    token.text += character;
  }
  if (quoted && !inside && token.text.ends_with(quote)) token.text.pop_back();
  return token;
}

std::optional<int32_t> TextToInt(std::string_view text) {
  const int32_t value = LeadingInteger(text);
  return std::to_string(value) == TrimView(text) ? std::optional(value) : std::nullopt;
}

std::optional<int16_t> TextToShort(std::string_view text) {
  const auto value = TextToInt(text);
  return value && std::in_range<int16_t>(*value) ? std::optional<int16_t>(*value) : std::nullopt;
}

std::optional<double> TextToDouble(std::string_view text) {
  if (text.size() > kLongestValue || text.find(',') != text.npos) return std::nullopt;
  return ParseNumber(text);
}

std::optional<float> TextToFloat(std::string_view text) {
  const auto value = TextToDouble(text);
  const bool fits = value && std::abs(*value) <= std::numeric_limits<float>::max();
  return fits ? std::optional<float>(*value) : std::nullopt;
}

std::optional<Date> TextToDate(std::string_view text) {
  const Date date = ZqFxDateFromText(text);
  const bool readable =
      TrimView(text).size() <= kLongestDate && (date.none() || ZqFxDateIsValid(date));
  return readable ? std::optional(date) : std::nullopt;
}
