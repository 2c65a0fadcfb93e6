// Posts the opening balance of one customer or vendor. Its record and the difference account stay
// locked for as long as the object lives. Failures are shown.
#pragma once

#include "base/include/ledger_posting.h"
#include "base/include/open_item_history.h"
#include "base/include/parties.h"
#include "base/include/settings.h"

class OpeningItemPoster {
 public:
  explicit OpeningItemPoster(PartyKind kind);

  // These three are called in this order, and the last at most once.
  bool LockParty(std::string_view code);
  bool Prepare(Date date);
  bool Post(const TagTerms& terms, std::span<const OpeningItem> items);

  const TagCustVend& party() const { return party_; }

 private:
  bool isCustomer() const { return kind_ == PartyKind::kCustomer; }
  TagOpenInvoice LineOf(const OpeningItem& item, const TagTerms& terms) const;
  double TotalOf(std::span<const OpeningItem> items) const;
  bool WriteItems(const TagTerms& terms, std::span<const OpeningItem> items);
  bool PostToLedger(double total);
  bool PostToParty(double total, int invoiceCount);

  PartyKind kind_;
  const PartyLedger& ledger_;
  DataFile<TagCustVend> parties_;
  DataFile<TagOpenInvoice> openInvoices_;
  LedgerFiles ledgerFiles_;
  SettingsFile general_;
  OpenItemHistory history_;
  TagCustVend party_;
  std::string controlAccount_;
  Date date_;
  Period period_;
  std::string entry_;
};
