// The small window in which a long operation says what it is working on. For a mere bar or
// "please wait", with or without a Cancel button, see ProgressWindow.
//
//   StatusWindow status(StatusTemplate::kPostAssemblies);
//   for (const auto& header : headers.All()) status.SetLine(0, header.number);
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "layouts/RSGENERICMESSAGE.h"
#include "platform/values/date.h"

// What a line shows. The picture of its field in the layout says how.
using StatusValue = std::variant<std::string_view, int, double, Date>;

enum class StatusTemplate {
  kLedgerPosted = 209,
  kReceivablesPosted = 210,
  kPayablesPosted = 211,
  kCashPosted = 212,
  kDropIndexes = 506,
  kRecoverFile = 507,
  kVerifyFile = 508,
  kPostLedger = 510,
  kPosted = 511,
  kYearEndAccounts = 513,
  kYearEndTaxes = 514,
  kPostPhysicalInventory = 517,
  kPostAssemblies = 518,
  kAssembliesPosted = 519,
  kPostReceivables = 520,
  kPostPayables = 521,
  kUpdateBalances = 527,
  kFinanceCharges = 528,
  kFinanceChargeSelection = 529,
  kYearEnd = 530,
  kCloseReceivables = 531,
  kClosePayables = 532,
  kPostCash = 536,
  kPostBilling = 538,
  kPostPurchasing = 539,
  kYearEndSalespeople = 547,
  kFinancialReport = 553,
  kChangeCode = 560,
  kProductHistory = 606,
  kQueryIndex = 648,
  kQueryProcess = 649,
  kPostInventory = 685,
};

// Line n, counted from 0, is field n + 1 of the layout; a line that the layout lacks is not shown.
// Status windows nest five deep. A sixth beeps, and its owner runs without a window.
class StatusWindow {
 public:
  static constexpr int kLineCount = 8;

  // Without a name: "Please wait", with plain lines.
  explicit StatusWindow(std::string_view layoutName = layouts::RSGENERICMESSAGE::kLayoutName);
  explicit StatusWindow(StatusTemplate which);
  StatusWindow(const StatusWindow&) = delete;
  StatusWindow& operator=(const StatusWindow&) = delete;
  ~StatusWindow();

  // Cheap enough to call per record. None of these waits or commits.
  void SetLine(int line, const StatusValue& value);
  void SetLines(std::initializer_list<StatusValue> values);
  void ClearLine(int line) { SetLine(line, ""); }

 private:
  struct Shown;
  std::unique_ptr<Shown> shown_;
};

// For a routine that runs under its caller's window: the innermost one, if there is any.
void StatusSetLine(int line, const StatusValue& value);

// While one is set, it gets the lines (by field number) and no status window appears.
using StatusCallback = std::function<void(int field, std::string_view text)>;
void StatusSetCallback(StatusCallback callback);
bool StatusHasCallback();

// Says how many transactions were posted, and their totals, and waits for the user.
void StatusShowResult(StatusTemplate which, int count, double debits, double credits);

struct PurgeAnswer {
  bool cancelled = false;
  bool doNotShowAgain = false;
};
PurgeAnswer WarningPurgingPurchTran(int helpId);
