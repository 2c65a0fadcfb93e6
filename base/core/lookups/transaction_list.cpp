#include "base/core/lookups/transaction_list.h"

#include "base/include/dictionary.h"
#include "base/include/messages.h"
#include "platform/values/strings.h"

std::string TitleWith(ResourceId text, std::string_view name) {
  constexpr std::string_view kSlot = "%s";
  std::string title = ZqFxResString(text);
  if (const size_t slot = title.find(kSlot); slot != std::string::npos) {
    title.replace(slot, kSlot.size(), TrimView(name));
  }
  return ZqFxStrTrim(title);
}

bool RunTranList(const TranList& list, RawFile& file, LookUpRows& rows) {
  const auto columns = DictReadColumns(list.table, list.fields);
  if (!columns) return false;

  TagLookUp lookup(rows);
  lookup.title = list.title;
  lookup.columns = *columns;
  lookup.start = list.start;
  KeyBarSetup(lookup.keys, list.keys, list.extraKeys);
  if (list.keys & kKeySwitchSort) LookupOfferSwitch(lookup);
  if (list.adapt) list.adapt(lookup);

  LookState state(file, list.key);
  if (!LookupShow(lookup)) return false;
  if (!list.keepsPosition) state.KeepCurrentRecord();
  return true;
}
