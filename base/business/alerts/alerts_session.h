// The session through which the alert program checks its rules against the open company.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "base/include/account_table.h"
#include "base/include/alerts.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "base/include/records/back_order.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/product.h"
#include "base/include/records/salesperson.h"

using AlertItemKey = std::array<char, kAlertItemKeyLength>;

// The balances of distinct accounts: one that several records name counts once.
class AlertAccountSum {
 public:
  void Add(const TagAccount& account);
  double Total() const { return total_; }

 private:
  std::set<std::string> numbers_;
  double total_ = 0;
};

// Which index a rule's range walks, and the field that it tests.
template <class Record>
struct AlertRange {
  int32_t selector;
  KeyNumber key;
  std::string_view (*field)(const Record&);
};

class BooksAlertsSession final : public AlertsSession {
 public:
  ~BooksAlertsSession() override;

  void Release() override { delete this; }
  int SetOption(int16_t handle, int32_t date) override;
  int Clear() override;
  bool Evaluate(TagAlertRule* rule, int unused) override;

 private:
  template <class Record>
  using File = DataFile<Record>;

  // Opens what is not open yet, read-only. The first failure is shown.
  template <class... Record>
  bool Open(File<Record>&... files) {
    return (OpenForAlerts(files) && ...);
  }
  template <class Record>
  static bool OpenForAlerts(File<Record>& file) {
    if (file.isOpen()) return true;
    return Succeeded(file.Open());
  }

  template <class Record, class Visit>
  void ForEachInRange(RecordFile<Record>& file, std::span<const AlertRange<Record>> ranges,
                      const TagAlertRule& rule, Visit visit);

  template <class Detail>
  void Found(const TagAlertRule& rule, const AlertItemKey& item, const Detail& detail) {
    (void)hits_.WriteHit(rule, item, BytesOf(detail));
  }
  // The day number of `days` after `date`, and whether that day is before the check date.
  static int64_t DaysAfter(Date date, int days);
  bool DaysPassed(Date date, int days) const;

  // Accounts.
  bool EvaluateAccounts(TagAlertRule& rule);
  bool PrepareAccounts();
  void BuildAccountTable();
  void CheckAccounts(const TagAlertRule& rule);
  std::optional<TagAccount> ReadAlertAccount(std::string_view number, bool throughTable);
  void CheckControl(const TagAlertRule& rule, RecordFile<TagCustVend>& parties, bool receivables);
  bool CheckInventory(const TagAlertRule& rule);
  void CheckTrialBalance(TagAlertRule& rule);

  // Customers and vendors.
  bool EvaluateCustomers(const TagAlertRule& rule);
  bool EvaluateVendors(const TagAlertRule& rule);
  TagAlertCustomerDetail CustomerDetail(const TagCustVend& customer);
  TagAlertVendorDetail VendorDetail(const TagCustVend& vendor);
  template <class Detail>
  void CheckOverdueInvoices(const TagAlertRule& rule, RecordFile<TagOpenInvoiceHdr>& headers,
                            Detail detail);
  void CheckBackOrderedLines(const TagAlertRule& rule, const TagAlertCustomerDetail& detail);
  void CheckOrderedFromVendor(const TagAlertRule& rule, const TagAlertVendorDetail& detail);

  // Products.
  bool EvaluateProducts(const TagAlertRule& rule);
  TagAlertProductDetail ProductDetail(const TagProduct& product);
  void CheckOrderedProduct(const TagAlertRule& rule, const TagAlertProductDetail& detail);
  std::optional<TagDocHdr> OrderOf(const TagDocLine& line);

  File<TagAccount> accounts_{FileNo::kAccounts, OpenMode::kReadOnly};
  File<TagCustVend> customers_{FileNo::kCustomers, OpenMode::kReadOnly};
  File<TagSalesperson> salespeople_{FileNo::kSalespeople, OpenMode::kReadOnly};
  File<TagOpenInvoiceHdr> receivableHeaders_{FileNo::kReceivablesOpenHeaders, OpenMode::kReadOnly};
  File<TagOpenInvoice> receivables_{FileNo::kReceivablesOpenInvoices, OpenMode::kReadOnly};
  File<TagDocHdr> billingHeaders_{FileNo::kBillingHeaders, OpenMode::kReadOnly};
  File<TagDocLine> billingLines_{FileNo::kBillingLines, OpenMode::kReadOnly};
  File<TagBackOrder> backOrders_{FileNo::kBackOrders, OpenMode::kReadOnly};
  File<TagCustVend> vendors_{FileNo::kVendors, OpenMode::kReadOnly};
  File<TagOpenInvoiceHdr> payableHeaders_{FileNo::kPayablesOpenHeaders, OpenMode::kReadOnly};
  File<TagOpenInvoice> payables_{FileNo::kPayablesOpenInvoices, OpenMode::kReadOnly};
  File<TagDocHdr> orderHeaders_{FileNo::kPurchaseOrderHeaders, OpenMode::kReadOnly};
  File<TagDocLine> orderLines_{FileNo::kPurchaseOrderLines, OpenMode::kReadOnly};
  File<TagProduct> products_{FileNo::kProducts, OpenMode::kReadOnly};
  AlertHitTable hits_;
  Date checkDate_;
  int period_ = 0;
  AcctTable table_;
  bool tableBuilt_ = false;
};

// What a rule's value text gives: an amount, or a number of days; never below 0.
double AlertAmount(const TagAlertRule& rule);
int AlertDays(const TagAlertRule& rule);

// The code as the item key of a finding, or pieces of fixed width one after another.
AlertItemKey AlertKeyOf(std::string_view code);
// Each piece is blank-padded to its whole width: a zero inside would end the key's text.
template <size_t... N>
AlertItemKey AlertKeyOf(const Text<N>&... pieces) {
  static_assert((N + ...) < kAlertItemKeyLength, "the pieces and the key's zero must fit");
  AlertItemKey key{};
  key.fill(' ');
  size_t at = 0;
  ((pieces.view().copy(key.data() + at, N), at += N), ...);
  key[at] = 0;
  return key;
}

// The records from `start` on while `belongs` says so; a failed read ends them.
template <class Record, class Belongs, class Visit>
void AlertForEachFrom(RecordFile<Record>& file, const KeyValue& start, Belongs belongs,
                      Visit visit) {
  for (auto record = file.AtOrAfter(start); record && belongs(*record); record = file.Next()) {
    visit(*record);
  }
}

// A quantity in parts as whole measures, to the parts that the fraction can show.
double AlertMeasures(double parts, int fraction);

template <class Record, class Visit>
void BooksAlertsSession::ForEachInRange(RecordFile<Record>& file,
                                        std::span<const AlertRange<Record>> ranges,
                                        const TagAlertRule& rule, Visit visit) {
  const auto range = std::ranges::find(ranges, *rule.rangeSelector, &AlertRange<Record>::selector);
  if (range == ranges.end()) return;
  const std::string_view start = rule.rangeStart.view();
  const std::string_view end = rule.rangeEnd.view();
  file.UseKey(range->key);
  for (auto record = file.AtOrAfter({start}); record; record = file.Next()) {
    const std::string_view field = TrimRight(range->field(*record));
    if (!start.empty() && field < start) return;
    if (!end.empty() && field > end) return;
    visit(*record);
  }
}
