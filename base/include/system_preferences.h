// The open company's system preferences, as they were when the running command began.
//
//   if (SettingsSystemYes(&TagSystemPref::trackBackOrders)) ...
//   switch (SettingsSystemChar(&TagSystemPref::costingMethod)) ...
#pragma once

#include "base/include/records/system_preferences.h"
#include "platform/recmgr/status.h"

TagSystemPref SettingsSystemDefaults();

// Reads the record and refreshes the cache. When the record cannot be read, the error box is shown
// and the defaults take its place. When the file cannot be opened the cache stays as it was; only
// a missing file goes without the box.
Status SettingsSystemLoad();
// The same, and gives the record as loaded, or the defaults, in `record` too; when the file cannot
// be opened, `record` also stays as it was.
Status SettingsSystemLoad(TagSystemPref& record);

// The options as last loaded, with nothing put right; all zero before the first load.
TagSystemPref& SettingsSystemCache();

template <class Choice>
bool SettingsSystemIs(Choice TagSystemPref::*option, Choice value) {
  return SettingsSystemCache().*option == value;
}
bool SettingsSystemYes(YesNo TagSystemPref::*option);

template <class Choice>
Choice SettingsSystemChar(Choice TagSystemPref::*option) {
  return SettingsSystemCache().*option;
}
// Average cost, unless the record names another method.
CostingMethod SettingsSystemChar(CostingMethod TagSystemPref::*option);
// The stored letter; updatePriceAtTransfer gives 'N' for anything but 'Y'.
char SettingsSystemChar(YesNo TagSystemPref::*option);

// Changes the cache alone, so the change lasts until the next command.
template <class Option, class Value>
void SettingsSystemSet(Option TagSystemPref::*option, Value value) {
  SettingsSystemCache().*option = value;
}

bool PostOptionDetail(PostingLedger ledger);
bool PostOptionPurge(PostingLedger ledger);
bool PostOptionRequireJournal(PostingLedger ledger);
bool PostOptionRequireForm(PostingLedger ledger);
bool PostOptionValidate(PostingLedger ledger);
