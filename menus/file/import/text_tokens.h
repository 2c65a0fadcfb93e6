// Cutting layout files and data lines into texts, and reading those as values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/values/date.h"

struct TextToken {
  std::string text;
  char separator = 0;  // that ended it; 0 when the text or the room ended first
};
// Takes the token from the front of `rest`. One that begins with a quote may hold separators until
// the quote comes again; a doubled quote within the quotes is one quote of the text.
TextToken TextReadToken(std::string_view& rest, std::string_view separators,
                        std::string_view quotes, size_t longest);

// Only the plain decimal form: no plus, no leading zero, and not blank.
std::optional<int32_t> TextToInt(std::string_view text);
std::optional<int16_t> TextToShort(std::string_view text);
// A sign, digits and a point. Blank is 0.
std::optional<double> TextToDouble(std::string_view text);
std::optional<float> TextToFloat(std::string_view text);
// Blank is no date.
std::optional<Date> TextToDate(std::string_view text);
