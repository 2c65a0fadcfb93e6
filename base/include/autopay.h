// AutoPay: pays vendors' invoices in one run. It selects the payables invoices that are due, lets
// the user review them, applies the money available (taking discounts while they are open, using
// credits and paying the last invoice in part where asked), groups the paid invoices into one
// check per vendor, and generates the cash payments.
//
//   TagAutoPay run;
//   AutoPayInitialize(run, AutoPayFileMode::kKeepOpen, arguments);
//   ... change the choices, AutoPaySetCheckAcct ...
//   AutoPaySelectInvoices(run); AutoPayApplyPayments(run);
//   ... review: AutoPayClearPayment or AutoPayApplyPayment, then AutoPayUpdateInvoice ...
//   if (AutoPayVerifyPayments(run) == 0) AutoPayGeneratePayments(run);
//   AutoPayFinalize(run);
//
// Record-file failures are shown in the error box where they happen, and returned.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/records/autopay.h"
#include "base/include/records/interface_accounts.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/date.h"

enum class AutoPaySelectBy { kDueDate, kDiscountDate };
// Any other number ranks by an empty text.
enum class AutoPayRankBy : int {
  kVendorCode,
  kName,
  kTerritory,
  kType,
  kZip,
  kPayablesAccount,
};
enum class AutoPayLimit { kAccountBalance, kFixedLimit, kNoLimit };
enum class AutoPayCheckKind { kComputer, kManual };
// Whether the run's files stay open, or are opened read-only for each call.
enum class AutoPayFileMode { kKeepOpen, kPerCall };
enum class AutoPayOrder { kVendor, kDueDate, kDiscountDate };

// What the operations that walk the table tell their caller.
struct AutoPayProgress {
  std::function<void(int total, std::string_view text)> start;
  std::function<void(int done)> step;
  std::function<void()> end;
};

struct AutoPayFiles;

// The run, owned by the calling screen.
struct TagAutoPay {
  TagAutoPay();
  ~TagAutoPay();
  TagAutoPay(TagAutoPay&&) noexcept;
  TagAutoPay& operator=(TagAutoPay&&) noexcept;

  Date paymentDate;  // also the day against which discount dates are tested
  AutoPaySelectBy selectBy = AutoPaySelectBy::kDueDate;
  Date throughDate;
  AutoPayRankBy rankBy = AutoPayRankBy::kVendorCode;
  std::string rankFrom;
  std::string rankTo;
  AutoPayCheckKind checkKind = AutoPayCheckKind::kComputer;
  std::string bankAccount;
  double accountBalance = 0;
  AutoPayLimit limit = AutoPayLimit::kAccountBalance;
  double maximumPayment = 0;
  bool partial = false;       // the last invoice that does not fit is paid in part
  bool applyCredits = false;  // vendors' credits are used
  std::string preselectPath;  // the table of an earlier run, or empty
  AutoPayFileMode fileMode = AutoPayFileMode::kKeepOpen;

  std::unique_ptr<AutoPayFiles> files;
  TagInterface interface;
  std::map<std::string, std::string> checkNumbers;  // by the identity of a payment
};

// Arguments: selectby, throughdate, rankby, rankbeg, rankend, preselect. A failure finalises.
Status AutoPayInitialize(TagAutoPay& run, AutoPayFileMode mode, std::string_view arguments = {});
void AutoPayFinalize(TagAutoPay& run);
// kKeyNotFound, after its message, for an account that is missing or no bank account.
Status AutoPaySetCheckAcct(TagAutoPay& run, std::string_view account);

Status AutoPaySelectInvoices(TagAutoPay& run, const AutoPayProgress& progress = {});
int AutoPayCountInvoices(TagAutoPay& run);
// Where the selection lies, for a later run to take as its preselection.
std::string AutoPayTablePath(const TagAutoPay& run);
// kInvalidKeyNumber for an order that is none of the three.
Status AutoPaySortInvoices(TagAutoPay& run, int order);
Status AutoPayGetFirstInvoice(TagAutoPay& run, TagAutoPayInvoice& invoice);
Status AutoPayGetNextInvoice(TagAutoPay& run, TagAutoPayInvoice& invoice);
// Stores the record's payment; the table keeps its order and place.
Status AutoPayUpdateInvoice(TagAutoPay& run, const TagAutoPayInvoice& invoice);
void AutoPayClearPayment(TagAutoPayInvoice& invoice);
// Pays as much of the invoice as `available` allows; the caller then updates it.
void AutoPayApplyPayment(const TagAutoPay& run, TagAutoPayInvoice& invoice, double available);
Status AutoPayApplyPayments(TagAutoPay& run, const AutoPayProgress& progress = {});

// One check: the paid records of one vendor that follow each other in the table.
struct TagAutoPayment {
  std::string vendor;
  std::string vendorName;
  double discountTotal = 0;
  double checkAmount = 0;
  AutoPayCheckKind checkKind = AutoPayCheckKind::kComputer;
  std::string checkNumber;
  Position firstPosition = Position::kNone;
  Position lastPosition = Position::kNone;
  std::vector<TagAutoPayInvoice> invoices;
};
inline constexpr int kInvoicesPerComputerCheck = 14;

// kEndOfFile when there is none, or no more.
Status AutoPayGetFirstPayment(TagAutoPay& run, TagAutoPayment& payment);
Status AutoPayGetNextPayment(TagAutoPay& run, TagAutoPayment& payment);
// Keeps the payment's check number for it, as long as its invoices and amount stay the same.
void AutoPayUpdatePayment(TagAutoPay& run, const TagAutoPayment& payment);
// A check that is not positive is refused with a message: -1.
int AutoPayVerifyPayment(TagAutoPay& run, const TagAutoPayment& payment);
int AutoPayVerifyPayments(TagAutoPay& run, const AutoPayProgress& progress = {});
// The cash payment with its lines and the payment lines of its invoices, whole or not at all.
Status AutoPayGeneratePayment(TagAutoPay& run, const TagAutoPayment& payment);
// Every payment is tried; the first failure is returned.
Status AutoPayGeneratePayments(TagAutoPay& run, const AutoPayProgress& progress = {});
