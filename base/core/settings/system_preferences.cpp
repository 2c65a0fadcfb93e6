#include "base/include/system_preferences.h"

#include "base/include/data_file.h"
#include "base/include/messages.h"

namespace {

bool PostOption(PostingLedger ledger, YesNo PostingOptions::*option) {
  return static_cast<bool>(SettingsSystemCache().posting[ledger].*option);
}

}  // namespace

Status SettingsSystemLoad() {
  TagSystemPref record;
  return SettingsSystemLoad(record);
}

Status SettingsSystemLoad(TagSystemPref& record) {
  RawDataFile general(FileNo::kGeneral);
  const Outcome opened = general.Open();
  if (opened.status() == Status::kFileNotFound || !Succeeded(opened)) return opened.status();

  TagSystemPref loaded;
  const Outcome read = general.Get(Operation::kGetEqual, TagSystemPref::kKey, BytesOf(loaded));
  if (!Succeeded(read)) loaded = SettingsSystemDefaults();
  SettingsSystemCache() = record = loaded;
  return read.status();
}

TagSystemPref& SettingsSystemCache() {
  static TagSystemPref cache;
  return cache;
}

bool SettingsSystemYes(YesNo TagSystemPref::*option) {
  return static_cast<bool>(SettingsSystemCache().*option);
}

CostingMethod SettingsSystemChar(CostingMethod TagSystemPref::*option) {
  const CostingMethod method = SettingsSystemCache().*option;
  const bool known =
      method == CostingMethod::kStandard || method == CostingMethod::kLastPurchasePrice;
  return known ? method : CostingMethod::kAverage;
}

char SettingsSystemChar(YesNo TagSystemPref::*option) {
  const char letter = (SettingsSystemCache().*option).letter;
  return option == &TagSystemPref::updatePriceAtTransfer && letter != 'Y' ? 'N' : letter;
}

bool PostOptionDetail(PostingLedger ledger) { return PostOption(ledger, &PostingOptions::detail); }

bool PostOptionPurge(PostingLedger ledger) { return PostOption(ledger, &PostingOptions::purge); }

bool PostOptionRequireJournal(PostingLedger ledger) {
  return PostOption(ledger, &PostingOptions::requireJournal);
}

bool PostOptionRequireForm(PostingLedger ledger) {
  return PostOption(ledger, &PostingOptions::requireForm);
}

bool PostOptionValidate(PostingLedger ledger) {
  return PostOption(ledger, &PostingOptions::validate);
}
