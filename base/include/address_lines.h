// Closing up the blank lines of an address before it is printed.
#pragma once

#include <string_view>

struct TagAddress;

// A member that holds nothing but the punctuation of its mask is blank.
inline constexpr std::string_view kPhoneMask = "(nnn) nnn-nnnn";
inline constexpr std::string_view kZipMask = "ccccc-cccc";

// A form that prints the contact by itself needs that line left where it is, blank or not.
enum class ContactLine { kKeepsItsPlace, kMovesUp };

void AddressCompactLines(TagAddress& address, ContactLine contact);
// Moves the country into the first blank line, if there is one.
void AddressMoveExtraLine(TagAddress& address, ContactLine contact);
// The company has no contact line: it is cleared, and the others close up around it.
void AddressPackCompany(TagAddress& address);
