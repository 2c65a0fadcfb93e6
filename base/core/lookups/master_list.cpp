#include "base/core/lookups/master_list.h"

#include <cstring>

#include "base/include/dictionary.h"
#include "base/include/messages.h"

namespace {

void BindAddEdit(TagLookUp& lookup, const std::function<Hook(EditAction)>& addEdit) {
  lookup.keys.Bind(Key::kF8, [&] { return addEdit(EditAction::kAdd); });
  lookup.keys.Bind(Key::kF9,
                   [&] { return addEdit(lookup.empty ? EditAction::kAdd : EditAction::kEdit); });
}

}  // namespace

bool RunMasterList(const MasterList& list, std::string_view start, FileNo file, TagLookUpFile& rows,
                   bool keepPosition, const std::function<Hook(EditAction)>& addEdit) {
  const LookupDefaults defaults = list.type ? LookupMasterDefaults(*list.type) : LookupDefaults{};
  std::vector<int> fields = list.fields;
  if (list.type) fields.insert(fields.begin(), {defaults.firstField, defaults.secondField});
  const auto columns = DictReadColumns(DictTwinTable(file), fields);
  if (!columns) return false;

  TagLookUp lookup(rows);
  lookup.title = ZqFxResString(list.title);
  lookup.columns = *columns;
  lookup.start = defaults.Start(start);
  KeyBarSetup(lookup.keys, list.keys | (addEdit ? kAddEditKeys : 0), list.extraKeys);
  if (addEdit) BindAddEdit(lookup, addEdit);
  if (list.keys & kKeySwitchSort) LookupOfferSwitch(lookup);
  if (list.adapt) list.adapt(lookup);

  LookState state(rows.file(), list.key.value_or(defaults.key));
  if (!LookupShow(lookup)) return false;
  if (list.type) LookupRemember(*list.type, LookupCodeOf(rows.record()));
  if (!keepPosition || !list.keepsPositionAfterChoice) state.KeepCurrentRecord();
  return true;
}

std::string LookupCodeOf(ConstBytes record) {
  const auto* text = reinterpret_cast<const char*>(record.data());
  return std::string(TrimRight({text, strnlen(text, record.size())}));
}

std::string CursorFieldText(Form& form) { return form.cursorFields().Text(form.cursorField()); }

Hook SetCursorField(Form& form, std::string_view text) {
  form.cursorFields().SetText(form.cursorField(), text);
  return Hook::kValueSet;
}
