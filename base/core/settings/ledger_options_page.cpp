#include "base/core/settings/ledger_options_page.h"
#include "layouts/RSEDITSYSTEMPREF.h"

#include <algorithm>

namespace {

using namespace layouts::RSEDITSYSTEMPREF;

constexpr int kNoField = 0;  // of a ledger without a counter

constexpr std::pair<int, YesNo PostingOptions::*> kOptions[] = {
    {kPurgeTransactionsAtPostTime, &PostingOptions::purge},
    {kPostToTheGeneralLedgerInDetail, &PostingOptions::detail},
    {kEnableTransactionProcessing, &PostingOptions::validate},
    {kRequireJournalBeforePosting, &PostingOptions::requireJournal},
    {kRequireFormBeforePosting, &PostingOptions::requireForm},
};

struct LedgerFields {
  std::initializer_list<int> options;
  int number = kNoField;
  TransKind counter{};

  bool Has(int option) const { return std::ranges::count(options, option) > 0; }
};

// In the order of PostingLedger.
const EnumArray<PostingLedger, LedgerFields, 9> kLedgers = {{
    {{kPurgeTransactionsAtPostTime, kEnableTransactionProcessing, kRequireJournalBeforePosting}},
    {{kPurgeTransactionsAtPostTime, kPostToTheGeneralLedgerInDetail, kEnableTransactionProcessing,
      kRequireJournalBeforePosting},
     kLastUsedTransactionNumber,
     TransKind::kReceivables},
    {{kPurgeTransactionsAtPostTime, kPostToTheGeneralLedgerInDetail, kEnableTransactionProcessing,
      kRequireJournalBeforePosting},
     kLastUsedTransactionNumber,
     TransKind::kPayables},
    {{kPurgeTransactionsAtPostTime, kPostToTheGeneralLedgerInDetail, kEnableTransactionProcessing,
      kRequireJournalBeforePosting},
     kLastUsedTransactionNumber,
     TransKind::kCash},
    {{kPurgeTransactionsAtPostTime, kEnableTransactionProcessing, kRequireJournalBeforePosting,
      kRequireFormBeforePosting},
     kLastUsedRecurringInvoiceNumber,
     TransKind::kRecurringInvoice},
    {{kPurgeTransactionsAtPostTime, kEnableTransactionProcessing, kRequireJournalBeforePosting,
      kRequireFormBeforePosting}},
    {{kPurgeTransactionsAtPostTime, kEnableTransactionProcessing, kRequireJournalBeforePosting},
     kLastUsedTransactionNumber,
     TransKind::kAssembly},
    {{kEnableTransactionProcessing, kRequireJournalBeforePosting}},
    {{kEnableTransactionProcessing},
     kLastUsedRecurringInvoiceNumber,
     TransKind::kInventoryAdjustment},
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
  for (const int field : {kLastUsedTransactionNumber, kLastUsedRecurringInvoiceNumber})
    fields_.Hide(field, field != shown.number);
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
