// Closing up the blank lines of an address before it is printed.
#pragma once

#include <bitset>
#include <string_view>

#include "base/include/records/address.h"

// A member that holds nothing but the punctuation of its mask is blank.
inline constexpr std::string_view kPhoneMask = "(nnn) nnn-nnnn";
inline constexpr std::string_view kZipMask = "ccccc-cccc";

// The lines of an address that a layout prints, by their index in TagAddress::line. Lines move
// only among these: one that the layout does not print keeps its place, blank or not, and takes
// nothing in.
using AddressLineSet = std::bitset<TagAddress::kLineCount>;
inline constexpr size_t kAddressContactLine = 1;
inline constexpr size_t kAddressCityLine = 4;

void AddressCompactLines(TagAddress& address, AddressLineSet printed);
// Moves the country into the first blank printed line, if there is one.
void AddressMoveExtraLine(TagAddress& address, AddressLineSet printed);
// The company has no contact line: it is cleared, and the others close up around it.
void AddressPackCompany(TagAddress& address);
