// Fields that the screens of products and services have in common.
#pragma once

#include <optional>

#include "base/include/data_file.h"
#include "platform/framework/form.h"
#include "platform/values/message_id.h"

struct TagAccount;

// A quantity, which is counted in parts and shown in fraction form by the field's picture.
void FieldSetQuantity(Fields& fields, int field, double parts, int fraction);
// Nothing, after a message, when the text is no quantity.
std::optional<double> FieldGetQuantity(const Fields& fields, int field, int fraction);

void FieldBindBlankWhenZero(Fields& fields, int field, Stored<int32_t>& number);

// The checks give Hook::kContinue when the field passes.

// Products and services share their codes. A code that is new to `items` and is in
// `otherItems` is refused and blanked.
Hook ItemCheckCodeIsFree(Form& form, int field, RawFile& items, RawFile& otherItems);

enum class BlankDepartment { kRefused, kAllowed };
// Only applies when sales are kept by the item's department. A refusal moves the cursor there.
Hook ItemCheckDepartment(Form& form, int field, DataFile<TagAccount>& accounts,
                         BlankDepartment blank = BlankDepartment::kRefused);
// A fraction is never zero. A refusal moves the cursor there.
Hook ItemCheckFraction(Form& form, int field);
// The field is blank, or else holds a code of the file. A refusal moves the cursor there.
Hook ItemCheckReference(Form& form, int field, RawFile& file, MessageId ifMissing);
