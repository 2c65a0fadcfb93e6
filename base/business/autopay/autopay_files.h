// The files of an AutoPay run, and the keys of its selection table.
#pragma once

#include "base/include/autopay.h"
#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"
#include "base/include/settings.h"
#include "base/include/work_file.h"

enum class AutoPayKey : int {
  kRecordNumber,
  kVendorDue,
  kVendorDiscount,
  kDueDate,
  kDiscountDate,
};

struct AutoPayFiles {
  explicit AutoPayFiles(OpenMode mode)
      : general(mode),
        accounts(FileNo::kAccounts, mode),
        vendors(FileNo::kVendors, mode),
        headers(FileNo::kPayablesOpenHeaders, mode) {}

  // Those that selection reads.
  Status OpenReading() { return FileOpenList(general, accounts, vendors, headers, details); }
  void CloseReading() { FileCloseList(general, accounts, vendors, headers, details); }
  // And those that the payments write.
  Status OpenAll() {
    return FileOpenList(general, accounts, vendors, headers, details, cashHeaders, cashLines);
  }

  SettingsFile general;
  DataFile<TagAccount> accounts;
  DataFile<TagCustVend> vendors;
  DataFile<TagOpenInvoiceHdr> headers;
  DataFile<TagOpenInvoice> details{FileNo::kPayablesOpenInvoices};
  DataFile<TagCashTranHdr> cashHeaders{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> cashLines{FileNo::kCashTranLines};
  WorkFile<TagAutoPayInvoice> table;
};

// In the per-call mode, the reading files are open for as long as this lives.
class AutoPayCall {
 public:
  explicit AutoPayCall(TagAutoPay& run);
  ~AutoPayCall();
  AutoPayCall(const AutoPayCall&) = delete;
  AutoPayCall& operator=(const AutoPayCall&) = delete;

  Status status() const { return status_; }

 private:
  TagAutoPay& run_;
  bool opened_ = false;
  Status status_ = Status::kOk;
};

void AutoPayNotifyStart(const AutoPayProgress& progress, int total, std::string_view text);
void AutoPayNotifyStep(const AutoPayProgress& progress, int done);
void AutoPayNotifyEnd(const AutoPayProgress& progress);
