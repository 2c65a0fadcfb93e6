#include "base/include/lookup_list.h"

#include "base/include/messages.h"
#include "messages/common.h"
#include "platform/framework/events.h"

bool LookupShow(TagLookUp& lookup) {
  lookup.onError = MsgFileError;
  return ZqFxLookUpProcess(lookup);
}

Hook LookupSwitch(TagLookUp& lookup) {
  lookup.rows.SwitchSort(lookup.columns);
  return Hook::kContinue;
}

Hook LookupDeleteRecord(TagLookUp& lookup, RawFile& file) {
  if (!lookup.mayDelete || lookup.empty) {
    ZqFxBeep();
    return Hook::kRefuse;
  }
  if (!MsgConfirm(Msg::kAskDeleteListEntry)) return Hook::kRefuse;
  return Succeeded(file.Delete()) ? Hook::kContinue : Hook::kRefuse;
}

void LookupOfferSwitch(TagLookUp& lookup) {
  lookup.keys.Bind(Key::kShiftF9, [&lookup] { return LookupSwitch(lookup); });
}

void LookupOfferPrint(TagLookUp& lookup) {
  lookup.keys.Add({.key = Key::kF7, .caption = "Print", .handler = [&lookup] {
                     return LookupPrintList(lookup);
                   }});
}
