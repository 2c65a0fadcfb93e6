// Passwords as records hold them: a random salt and a truncated Argon2id digest in a 15-byte
// field. The password itself cannot be had back. Case counts; trailing blanks do not.
#pragma once

#include <string_view>

#include "platform/values/text.h"

// Its 14 characters are never blanks or zero bytes, so it may be copied like any other text.
using PasswordField = Text<15>;

// A blank password gives an empty field. Throws std::bad_alloc without memory for the digest.
PasswordField PasswordMake(std::string_view password);
// An empty field is matched by a blank password alone.
bool PasswordCheck(const PasswordField& field, std::string_view password);
inline bool PasswordIsSet(const PasswordField& field) { return !field.blank(); }
