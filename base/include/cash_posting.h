// Posting receipts, payments and cash adjustments: the run that posts a period's transactions, the
// posting of one transaction right after it is saved, and the steps that both share.
//
// A transaction pays open invoices (application 'R' or 'P') or goes straight to accounts ('G'). It
// is posted by one generated transaction of journal "CH": the bank line, and either the
// distribution lines or the receivable or payable line with its discount line. An adjustment only
// marks its open-invoice lines posted.
//
// Each step shows its own failures and messages, and answers with what the run does next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/ledger_posting.h"
#include "base/include/open_invoice_header.h"
#include "base/include/periods.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/history.h"
#include "base/include/records/interface_accounts.h"

inline constexpr std::string_view kCashJournal = "CH";
// The progress window of a posting run's walk through the period's transactions.
inline constexpr std::string_view kCashWalkProgress = "Reading Cash Transactions";
inline constexpr std::string_view kSummaryCashLine = "Summary Cash Post";

struct CashFiles {
  // All or none; a failure is shown.
  Status Open();

  DataFile<TagCashTranHdr> headers{FileNo::kCashTranHeaders};
  DataFile<TagCashTranLine> lines{FileNo::kCashTranLines};
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  DataFile<TagOpenInvoice> receivables{FileNo::kReceivablesOpenInvoices};
  DataFile<TagCustVend> vendors{FileNo::kVendors};
  DataFile<TagOpenInvoice> payables{FileNo::kPayablesOpenInvoices};
  LedgerFiles ledger;
  DataFile<TagCheckRegister> checks{FileNo::kCheckRegister};
  DataFile<TagOpenInvoiceHdr> payableHeaders{FileNo::kPayablesOpenHeaders};
  DataFile<TagOpenInvoiceHdr> receivableHeaders{FileNo::kReceivablesOpenHeaders};
};

// The open invoices of both ledgers, with their header objects, over open CashFiles.
class CashOpenItems {
 public:
  explicit CashOpenItems(CashFiles& files);
  // False after a failure, which has been shown.
  [[nodiscard]] bool Init();

  ZqOIHeader& header(CashApplication application) {
    return application == CashApplication::kReceivables ? receivables_ : payables_;
  }
  RecordFile<TagOpenInvoice>& lines(CashApplication application) {
    return application == CashApplication::kReceivables ? files_.receivables : files_.payables;
  }

 private:
  CashFiles& files_;
  ZqOIHeader payables_;
  ZqOIHeader receivables_;
};

// The three line counters of a generated transaction: the bank and distribution debits, the
// receivable, payable and discount debits, and all credits.
struct CashLineCounters {
  int16_t bankDebit = 10;
  int16_t partyDebit = 1;
  int16_t credit = 10000;
};

// What one posting carries from step to step.
struct CashPostWork {
  CashFiles* files = nullptr;
  CashOpenItems* openItems = nullptr;
  bool detail = false;
  CashLineCounters counters;
  HistorySlot slot = HistorySlot::kThisYear;  // kNextYear when the date lies in the next year
  std::string reference;
  Date date;
  TagCashTranHdr cash;
  TagGLTranHdr transaction;  // the generated one; journal blank until it is started
  TagPeriodBlock period;
  TagInterface interface;
  GLTotals totals;

  bool started() const { return !transaction.journal.blank(); }
};

// The bank is debited by a deposit, and credited by any other check.
Side CashBankSide(const TagCashTranHdr& header);
// Whether the cash changes what its customer or vendor owes: only cash of a named customer or
// vendor that goes to their open invoices does. Cash straight to ledger accounts pays nothing that
// is owed, so it leaves the balance as the open items, the aging and the control account have it.
bool CashChangesBalance(const TagCashTranHdr& header);
// The type's name in messages: "Receipt", "Payment" or "Adjustment".
std::string_view CashTypeName(CashType type);

// The shared steps.

// Checks the payee, the lines and their total. kSkip when the transaction cannot be posted.
PostOutcome CashPostValidate(CashPostWork& work);
PostOutcome CashPostCheckCustVend(CashPostWork& work);
TagGLTranHdr CashPostGLHeader(std::string_view reference, Date date);
// Starts the generated transaction: takes its number and stores its header.
PostOutcome CashPostStartTransaction(CashPostWork& work);
// A void of a receipt writes nothing.
Outcome CashPostCheckRegister(bool isVoid, RecordFile<TagCheckRegister>& checks,
                              const TagCashTranHdr& header);
// The other side of a transfer: the line names the other bank account and its amount.
Outcome CashPostCheckRegister(RecordFile<TagCheckRegister>& checks, const TagCashTranHdr& header,
                              const TagCashTranLine& transfer);
PostOutcome CashPostDistribution(CashPostWork& work);
PostOutcome CashPostApplyOpenInvoices(CashPostWork& work);
// Lines of the generated transaction, not yet written; the number is the caller's.
TagGLTranLine CashPostCVLine(CashPostWork& work);
TagGLTranLine CashPostDiscountLine(const CashPostWork& work);
TagGLTranLine CashPostBankLine(const CashPostWork& work);
std::string CashPostDescription(bool detail, const TagCashTranHdr& header);
PostOutcome CashPostUpdateCustVend(CashPostWork& work);
// The receivable or payable line, the discount line and the bank line, each when not zero.
PostOutcome CashPostPartyLines(CashPostWork& work);
PostOutcome CashPostBankLines(CashPostWork& work);

// Which counter numbers a line.
enum class CashLineRole { kBank, kParty };
PostOutcome CashPostAddLine(CashPostWork& work, CashLineRole role, LineMode mode,
                            const TagGLTranLine& line);

// Whether the customer or vendor has its own receivables or payables account, and which.
std::optional<std::string> PostCashLineCVAccount(const TagCashTranHdr& header,
                                                 RecordFile<TagCustVend>& parties);

// The run of Posting > Cash.

// The command: the screen that asks for the date, and the run.
void PostCashLedger();

struct CashRunOptions {
  Date date;
  std::string reference;
  bool purge = false;
  bool validate = false;
  bool requireJournal = false;
  bool detail = false;
  // Told of each transaction that was posted, once the run stands: one that is undone tells none.
  std::function<void(const TagCashTranHdr&)> onPosted;
};
struct CashRunResult {
  int seen = 0;
  int posted = 0;
  bool aborted = false;
  bool nothingToPost = false;
  TagGLTranHdr transaction;  // the generated one, when there is one
  GLTotals totals;
};
// Posts the transactions of the date's period. Each transaction is posted whole or not at all;
// after an abort the generated transaction still reaches the accounts for those that were done.
// Whatever stops a transaction is shown on the way.
CashRunResult CashPostRun(CashFiles& files, const CashRunOptions& options);
// Message 197 when there was nothing to post, and the result box after success.
void CashPostShowResult(const CashRunResult& result);

// On-line posting of one saved transaction, in three steps. A caller that wants all or nothing
// runs the last two in one RecMgrTransaction, as PostCashTranNow does.

struct CashOnlinePost {
  CashPostWork work;
  PostOutcome outcome = PostOutcome::kContinue;
};
// False when there is nothing to post, or after a failure, which has been shown.
bool PostCashTranOnlineInit(CashOnlinePost& post, CashFiles& files, CashOpenItems& openItems,
                            Date date, std::string_view reference, std::string_view number);
// True also when the transaction had been posted before.
bool PostCashTranOnline(CashOnlinePost& post);
// Marks the transaction posted and posts its generated transaction to the accounts.
bool PostCashTranOnlineEnd(CashOnlinePost& post);
// All three; the whole posting stays or none of it.
bool PostCashTranNow(CashFiles& files, Date date, std::string_view reference,
                     std::string_view number);
