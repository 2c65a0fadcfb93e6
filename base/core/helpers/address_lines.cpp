#include "base/include/address_lines.h"

#include <vector>

#include "base/include/records/address.h"

namespace {

using Line = decltype(TagAddress::name);

std::vector<Line*> MovableLines(TagAddress& address, ContactLine contact) {
  std::vector<Line*> lines;
  for (size_t index = 0; index < TagAddress::kLineCount; ++index) {
    Line* line = &address.line(index);
    if (line != &address.contact || contact == ContactLine::kMovesUp) lines.push_back(line);
  }
  return lines;
}

}  // namespace

void AddressCompactLines(TagAddress& address, ContactLine contact) {
  const std::vector<Line*> lines = MovableLines(address, contact);
  size_t filled = 0;
  for (const Line* line : lines) {
    if (!line->blank()) *lines[filled++] = *line;
  }
  for (; filled < lines.size(); ++filled) *lines[filled] = Line();
}

void AddressMoveExtraLine(TagAddress& address, ContactLine contact) {
  for (Line* line : MovableLines(address, contact)) {
    if (!line->blank()) continue;
    *line = address.country.view();
    address.country = decltype(address.country)();
    return;
  }
}

void AddressPackCompany(TagAddress& address) {
  address.contact = Line();
  AddressCompactLines(address, ContactLine::kKeepsItsPlace);
}
