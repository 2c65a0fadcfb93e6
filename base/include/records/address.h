#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// The name-and-address block of customers, vendors, warehouses, alternative addresses and
// documents.
struct TagAddress {
  static constexpr size_t kLineCount = 5;

  // The first five members as the printed lines of an address, from 0.
  constexpr Text<41>& line(size_t index) { return this->*LineMember(index); }
  constexpr const Text<41>& line(size_t index) const { return this->*LineMember(index); }

  Text<41> name;
  Text<41> contact;
  Text<41> address1;
  Text<41> address2;
  Text<41> cityLine;  // "city state zip", built for printing; on no screen
  Text<16> city;
  Text<4> state;
  Text<11> zip;
  Text<16> phone1;
  Text<16> phone2;
  Text<16> fax;
  Text<41> email;
  Text<16> country;
  Text<16> zone;

 private:
  using Line = Text<41> TagAddress::*;
  static constexpr Line LineMember(size_t index) {
    constexpr Line kLines[kLineCount] = {&TagAddress::name, &TagAddress::contact,
                                         &TagAddress::address1, &TagAddress::address2,
                                         &TagAddress::cityLine};
    return kLines[index];
  }
};
static_assert(sizeof(TagAddress) == 357);
static_assert(offsetof(TagAddress, city) == 205);
static_assert(offsetof(TagAddress, country) == 325);
