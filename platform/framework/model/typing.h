#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/model/control.h"

// What a field holds after an edit that would make it `typed`: upper-cased, cut to its width (but
// for a password, which must be whole or refused) or laid into its mask. Nothing when the edit is
// refused. It limits only characters and lengths, so that a value is never refused half-way; the
// exit hook judges the whole.
std::optional<std::string> FilterTyping(const Control& control, std::string_view typed);

// An edit that made a text too long for its field, such as a long paste, with only as much of
// what it put in as fits: what stood around it stays, as if it had been typed a character at a
// time. Nothing when none of it fits, or for any other kind of field, whose figures must not be
// cut.
std::optional<std::string> FitOverlongEdit(const Control& control, std::string_view before,
                                           std::string_view edited);

// Gives a typed number its decimals, a date its punctuation and a mask its full shape, when the
// user has finished with the field.
void TidyTyping(Control& control);

// The field's text as it is offered for editing.
std::string TextToEdit(const Control& control);
