#include "base/core/settings/ledger_options_page.h"

#include <algorithm>

namespace {

enum Field {
  kNoField = 0,
  kLedger = 25,
  kPurge,
  kDetail,
  kProcessing,
  kJournal,
  kForm,
  kShortNumber,
  kLongNumber,
};

constexpr std::pair<Field, YesNo PostingOptions::*> kOptions[] = {
    {kPurge, &PostingOptions::purge},         {kDetail, &PostingOptions::detail},
    {kProcessing, &PostingOptions::validate}, {kJournal, &PostingOptions::requireJournal},
    {kForm, &PostingOptions::requireForm},
};

struct LedgerFields {
  std::initializer_list<Field> options;
  Field number = kNoField;
  TransKind counter{};

  bool Has(Field option) const { return std::ranges::count(options, option) > 0; }
};

// In the order of PostingLedger.
const EnumArray<PostingLedger, LedgerFields, 9> kLedgers = {{
    {{kPurge, kProcessing, kJournal}},
    {{kPurge, kDetail, kProcessing, kJournal}, kShortNumber, TransKind::kReceivables},
    {{kPurge, kDetail, kProcessing, kJournal}, kShortNumber, TransKind::kPayables},
    {{kPurge, kDetail, kProcessing, kJournal}, kShortNumber, TransKind::kCash},
    {{kPurge, kProcessing, kJournal, kForm}, kLongNumber, TransKind::kRecurringInvoice},
    {{kPurge, kProcessing, kJournal, kForm}},
    {{kPurge, kProcessing, kJournal}, kShortNumber, TransKind::kAssembly},
    {{kProcessing, kJournal}},
    {{kProcessing}, kLongNumber, TransKind::kInventoryAdjustment},
}};

// Ten digits can say more than a counter holds, and it must have room for the next number.
constexpr double kHighestNumber = INT32_MAX - 1;

}  // namespace

LedgerOptionsPage::LedgerOptionsPage(Fields& fields, TagSystemPref& preferences,
                                     TagTransInfo& counters)
    : fields_(fields), preferences_(preferences), counters_(counters) {
  fields_.OnChoose(kLedger, [this] { FollowChoice(); });
}

void LedgerOptionsPage::Show(PostingLedger ledger) {
  ledger_ = ledger;
  fields_.SetChoice(kLedger, static_cast<int>(ledger) + 1);

  const LedgerFields& shown = kLedgers[ledger];
  for (const auto& [field, option] : kOptions) {
    fields_.Hide(field, !shown.Has(field));
    fields_.SetYes(field, static_cast<bool>(preferences_.posting[ledger].*option));
  }
  for (const Field field : {kShortNumber, kLongNumber}) fields_.Hide(field, field != shown.number);
  if (shown.number == kNoField) return;

  fields_.SetLabel(shown.number, ledger == PostingLedger::kBilling
                                     ? "Last used recurring invoice number:"
                                     : "Last used transaction number:");
  fields_.SetNumber(shown.number, counters_.lastNumber[shown.counter]);
}

void LedgerOptionsPage::Collect() {
  const LedgerFields& shown = kLedgers[ledger_];
  for (const auto& [field, option] : kOptions) {
    if (shown.Has(field)) preferences_.posting[ledger_].*option = fields_.IsYes(field);
  }
  if (shown.number == kNoField) return;
  counters_.lastNumber[shown.counter] =
      static_cast<uint32_t>(std::clamp(fields_.Number(shown.number), 0.0, kHighestNumber));
}

void LedgerOptionsPage::FollowChoice() {
  Collect();
  Show(static_cast<PostingLedger>(fields_.Choice(kLedger) - 1));
}
