#include "base/include/address_block.h"
#include "base/include/code_fields.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/party_screens.h"
#include "base/include/records/alt_address.h"
#include "base/include/screen.h"
#include "dictionary/cust_vend.h"
#include "keys/cust_vend.h"
#include "layouts/RSEditAlternative.h"
#include "messages/parties.h"
#include "messages/party_screens.h"
#include "platform/framework/events.h"

namespace {

using namespace layouts::RSEditAlternative;

class AddressScreen {
 public:
  AddressScreen(DataFile<TagAltAddress>& file, std::string_view owner) : file_(file) {
    record_.owner = owner;
    record_.isDefault = false;
    BindFields();
    codeFields_.Add(CodeKind::kShipVia, kShipVia);
    // Any carrier may be typed; the list is only an offer.
    form_.OnExit(kShipVia, [] { return Hook::kContinue; });
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return codeFields_.LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }
  ~AddressScreen() { file_.Unlock(); }

  // Makes the screen change the file's current record, in place of adding one.
  bool LockCurrent() {
    const auto stored = file_.At(file_.position(), Lock::kMultiple);
    record_ = *stored;
    wasDefault_ = static_cast<bool>(record_.isDefault);
    isNew_ = false;
    return Succeeded(stored);
  }

  // Whether the address was saved; it is then the file's current record.
  bool Run() {
    form_.Show();
    return codeFields_.Open() && !ZqFxEventIsCancel(ZqFxFormRun(form_));
  }

 private:
  void BindFields() {
    BindAddress(form_,
                {.name = kName,
                 .contact = kContact,
                 .address1 = kAddress,
                 .address2 = kAddressLine2,
                 .city = kCity,
                 .state = kState,
                 .zip = kZip,
                 .phone1 = kPhone1,
                 .phone2 = kPhone2,
                 .fax = kFax,
                 .email = kEMail,
                 .country = kCountry},
                record_.address);
    form_.Bind(kShipVia, record_.shipVia);
    form_.Bind(kShipFOB, record_.shipFob);
    form_.Bind(kDefault, record_.isDefault);
  }

  Hook Save() {
    form_.Collect();
    if (record_.isDefault && !wasDefault_) {
      const LookState state(file_, AltAddressKey::kOwnerDefault);
      const auto other = file_.Peek({record_.owner, record_.isDefault});
      if (other.failed()) return Refuse(other.error());
      if (other) return Refuse(Msg::kDefaultAddressExists);
    }
    const Outcome written = isNew_ ? file_.Insert(record_) : file_.Update(record_);
    return written ? Hook::kEndForm : Refuse(written.error());
  }

  DataFile<TagAltAddress>& file_;
  Window window_{kLayoutName};
  Form form_{window_};
  CodeFields codeFields_{form_};
  TagAltAddress record_;
  bool isNew_ = true;
  bool wasDefault_ = false;
};

Hook EditAltAddress(DataFile<TagAltAddress>& file, std::string_view owner, EditAction action) {
  AddressScreen screen(file, owner);
  if (action == EditAction::kEdit && !screen.LockCurrent()) return Hook::kRefuse;
  return screen.Run() ? Hook::kCursorMoved : Hook::kRefuse;
}

Hook DeleteAddress(const TagLookUp& lookup, RawFile& file) {
  if (lookup.empty) ZqFxBeep();
  const bool deleted =
      !lookup.empty && MsgConfirm(Msg::kAskDeleteAddress) && Succeeded(file.Delete());
  return deleted ? Hook::kContinue : Hook::kRefuse;
}

}  // namespace

std::optional<TagAltAddress> LookupAltAddress(std::string_view owner, DataFile<TagAltAddress>& file,
                                              AltAddressOptions options) {
  const auto columns = DictReadColumns(FileNo::kCustomerAddresses,
                                       {AltAddressField::kOwner, AltAddressField::kName,
                                        AltAddressField::kIsDefault, AltAddressField::kContact});
  if (!columns) return std::nullopt;

  const LookState state(file, AltAddressKey::kOwnerName);
  FileRows rows(file);
  TagLookUp lookup(rows);
  if (options.ownerOnly) {
    rows.LimitTo(owner);
  } else {
    lookup.start = owner;
  }
  lookup.title = ZqFxResString(Res::kAddressListTitle);
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys,
              (options.mayDelete ? kKeyDelete : 0u) | (options.mayEdit ? kKeyAdd | kKeyEdit : 0u));
  if (options.mayDelete) lookup.keys.Bind(Key::kF6, [&] { return DeleteAddress(lookup, file); });
  if (options.mayEdit) {
    lookup.keys.Bind(Key::kF8, [&] { return EditAltAddress(file, owner, EditAction::kAdd); });
    lookup.keys.Bind(Key::kF9, [&] {
      const bool own = !lookup.empty && rows.current().owner == owner;
      return EditAltAddress(file, owner, own ? EditAction::kEdit : EditAction::kAdd);
    });
  }
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}
