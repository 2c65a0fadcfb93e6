#include "base/include/system_preferences.h"

#include "base/include/data_file.h"
#include "base/include/messages.h"

namespace {

bool PostOption(PostingLedger ledger, YesNo PostingOptions::*option) {
  return static_cast<bool>(SettingsSystemCache().posting[ledger].*option);
}

}  // namespace

Status SettingsSystemLoad(RawFile* general, TagSystemPref* record) {
  RawDataFile own(FileNo::kGeneral);
  if (general == nullptr) {
    const Outcome opened = own.Open();
    if (opened.status() == Status::kFileNotFound || !Succeeded(opened)) return opened.status();
    general = &own;
  }

  TagSystemPref loaded;
  const Outcome read = general->Get(Operation::kGetEqual, TagSystemPref::kKey, BytesOf(loaded));
  if (!Succeeded(read)) loaded = SettingsSystemDefaults();
  SettingsSystemCache() = loaded;
  if (record != nullptr) *record = loaded;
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
