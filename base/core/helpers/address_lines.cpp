#include "base/include/address_lines.h"

#include <vector>

#include "base/include/records/address.h"

namespace {

using Line = decltype(TagAddress::name);

std::vector<Line*> MovableLines(TagAddress& address, AddressLineSet printed) {
  std::vector<Line*> lines;
  for (size_t index = 0; index < TagAddress::kLineCount; ++index) {
    if (printed[index]) lines.push_back(&address.line(index));
  }
  return lines;
}

}  // namespace

void AddressCompactLines(TagAddress& address, AddressLineSet printed) {
  const std::vector<Line*> lines = MovableLines(address, printed);
  size_t filled = 0;
  for (const Line* line : lines) {
    if (!line->blank()) *lines[filled++] = *line;
  }
  for (; filled < lines.size(); ++filled) *lines[filled] = Line();
}

void AddressMoveExtraLine(TagAddress& address, AddressLineSet printed) {
  for (Line* line : MovableLines(address, printed)) {
    if (!line->blank()) continue;
    *line = address.country.view();
    address.country = decltype(address.country)();
    return;
  }
}

void AddressPackCompany(TagAddress& address) {
  address.contact = Line();
  AddressCompactLines(address, AddressLineSet().set().reset(kAddressContactLine));
}
