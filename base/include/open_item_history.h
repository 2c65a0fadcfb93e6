// The history of customers and vendors: a copy of every open-invoice line, and a summary of each
// invoice. It is kept for open-item accounts, where the system preferences ask for it; otherwise
// every call succeeds and writes nothing. Only HistOpen shows its failure.
//
//   if (history_.HistOpen(HistKind::kBilling) != Status::kOk) return;
//   if (!Succeeded(history_.HistWriteOpenInvoice(Operation::kInsert, line, customer, document)))
#pragma once

#include <string>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend_history.h"

struct TagARAPTranHdr;
struct TagCustVend;
struct TagDocHdr;

// The transactions that a run works on.
enum class HistKind { kReceivables = 1, kPayables, kCash, kBilling, kPurchasing };

// What a line came from. Pass the transaction's header itself, or {} for none.
struct HistSource {
  HistSource() = default;
  HistSource(const TagARAPTranHdr& transaction);
  HistSource(const TagCashTranHdr& transaction);
  HistSource(const TagCashTranLine& line);
  HistSource(const TagDocHdr& document);
  // An entry of some other journal than the run's own, such as an opening balance.
  HistSource(std::string_view journalCode, std::string_view entry);

  bool given = false;
  std::string journal;
  std::string number;
  CashApplication cashApplication{};  // tells customers from vendors in a cash run
  double tax1 = 0;
  double tax2 = 0;
};

class OpenItemHistory {
 public:
  Status HistOpen(HistKind kind);
  // For closing early; the files otherwise close with this object.
  void HistClose();

  // kInsert, kUpdate or kDelete. Updating a line without history inserts it, and deleting one is no
  // failure.
  Outcome HistWriteOpenInvoice(Operation operation, const TagOpenInvoice& line,
                               const TagCustVend& party, const HistSource& source = {});
  // Takes the line out of the history of `from` and puts it into that of `to`, whose code and
  // salesperson it gets. Either may be null.
  Outcome HistReplaceOpenInvoice(TagOpenInvoice& line, const TagCustVend* from,
                                 const TagCustVend* to, const HistSource& source = {});
  // Whatever the account's type is now.
  Outcome HistDeleteOpenInvoice(const TagOpenInvoice& line, const HistSource& source = {});
  Outcome HistMarkOpenInvoicePosted(const TagOpenInvoice& line, const TagCustVend& party,
                                    const HistSource& source = {});

 private:
  struct Files {
    FileNo ledger;  // its open-invoice lines
    DataFile<TagHistDetail> details;
    DataFile<TagHistSummary> summaries;
    bool tracked = false;
  };

  Files* TrackedFiles(const HistSource& source);
  Files* TrackedFiles(const TagCustVend& party, const HistSource& source);
  TagHistDetail DetailOf(const TagOpenInvoice& line, const HistSource& source) const;

  HistKind kind_{};
  Files customers_{FileNo::kReceivablesOpenInvoices,
                   DataFile<TagHistDetail>{FileNo::kCustomerHistoryDetail},
                   DataFile<TagHistSummary>{FileNo::kCustomerHistorySummary}};
  Files vendors_{FileNo::kPayablesOpenInvoices,
                 DataFile<TagHistDetail>{FileNo::kVendorHistoryDetail},
                 DataFile<TagHistSummary>{FileNo::kVendorHistorySummary}};
};
