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

// Gives a typed number its decimals, a date its punctuation and a mask its full shape, when the
// user has finished with the field.
void TidyTyping(Control& control);

// The field's text as it is offered for editing.
std::string TextToEdit(const Control& control);
