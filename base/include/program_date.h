// The program date, which new entries default to, and the checks of typed dates.
#pragma once

#include <string_view>

#include "platform/framework/hook.h"

class Form;

// Asks a user who has the right for a new program date. False when none was given.
bool EditProgramDate();

enum class EmptyDate { kRefused, kAllowed };
// Tells the user what is wrong with a text that is not acceptable.
bool DateCheckText(std::string_view text, EmptyDate empty);
// An exit hook for the date field under the cursor, which may be left empty.
Hook DateFieldExit(Form& form);
