// Addresses and range ends, as reports want them.
#include <fmt/core.h>

#include "base/include/records/address.h"
#include "base/include/report.h"
#include "platform/values/code_page.h"

std::string ReportCityStateZip(const TagAddress& address) {
  std::string line =
      fmt::format("{} {} {}", address.city.view(), address.state.view(), address.zip.view());
  const std::string_view trimmed = TrimRight(line);
  if (trimmed.ends_with('-')) line.resize(trimmed.size() - 1);
  return line;
}

TagAddress ReportAddressLines(const TagAddress& address) {
  TagAddress packed;
  size_t count = 0;
  for (size_t line = 0; line + 1 < TagAddress::kLineCount; ++line) {
    if (!address.line(line).blank()) packed.line(count++) = address.line(line);
  }
  packed.line(count) =
      address.cityLine.blank() ? ReportCityStateZip(address) : address.cityLine.str();
  return packed;
}

std::string ReportClearFirstLast(std::string_view text) {
  return EqualNoCase(text, "FIRST") || EqualNoCase(text, "LAST") ? "" : std::string(text);
}
