#include "base/include/item_fields.h"

#include "base/include/interface_accounts.h"
#include "base/include/messages.h"
#include "base/include/records/product.h"
#include "base/include/screen.h"
#include "messages/inventory.h"
#include "messages/ledger.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

Outcome PeekCode(RawFile& file, std::string_view code) {
  TagProduct longestRecord;
  return file.Get(Operation::kPeekEqual, code, BytesOf(longestRecord));
}

}  // namespace

void FieldSetQuantity(Fields& fields, int field, double parts, int fraction) {
  const std::string text =
      ZqFxFormatNumber(fields.PictureOf(field), QuantityForm::kFraction, fraction, parts);
  fields.SetText(field, TrimView(text));
}

std::optional<double> FieldGetQuantity(const Fields& fields, int field, int fraction) {
  const auto parts = ZqFxTextToNumber(fields.Text(field), fraction);
  if (!parts) MsgShow(Msg::kQuantityIsInvalid);
  return parts;
}

void FieldBindBlankWhenZero(Fields& fields, int field, Stored<int32_t>& number) {
  fields.Bind(
      field, [&, field] { fields.SetText(field, number ? std::to_string(*number) : ""); },
      [&, field] { number = fields.Integer(field); });
}

Hook ItemCheckCodeIsFree(Form& form, int field, RawFile& items, RawFile& otherItems) {
  if (form.IsBlank(field) || !PeekCode(items, form.Text(field)).missing()) return Hook::kContinue;
  const Outcome read = PeekCode(otherItems, form.Text(field));
  if (read.missing()) return Hook::kContinue;
  const Hook refusal = read ? Refuse(Msg::kItemCodeInUse) : Refuse(read.error());
  form.SetText(field, "");
  return refusal;
}

Hook ItemCheckDepartment(Form& form, int field, DataFile<TagAccount>& accounts,
                         BlankDepartment blank) {
  if (InterfaceDeptMethod() != Departmentalization::kByInventory) return Hook::kContinue;
  if (form.IsBlank(field)) {
    if (blank == BlankDepartment::kAllowed) return Hook::kContinue;
    return RefuseAt(form, field, Msg::kDepartmentIsBlank);
  }
  return InterfaceCheckDepartment(accounts, form.Text(field)) ? Hook::kContinue : form.GoTo(field);
}

Hook ItemCheckFraction(Form& form, int field) {
  return form.Integer(field) > 0 ? Hook::kContinue : RefuseAt(form, field, Msg::kFractionIsZero);
}

Hook ItemCheckReference(Form& form, int field, RawFile& file, MessageId ifMissing) {
  if (form.IsBlank(field)) return Hook::kContinue;
  const Outcome read = PeekCode(file, form.Text(field));
  if (read.missing()) return RefuseAt(form, field, ifMissing);
  return Succeeded(read) ? Hook::kContinue : form.GoTo(field);
}
