#pragma once

#include "base/include/status_window.h"
#include "platform/framework/fields.h"

// Laid out by the field's picture, without the blanks around it.
std::string StatusValueText(const Fields& fields, int field, const StatusValue& value);
