// The keys of the screen "Chronotab Allocation": look-ups, the Chronotab IDs that may be added, and
// the update that replaces a transaction's allocations.
#include "base/include/chronotab_link.h"
#include "base/include/messages.h"
#include "layouts/RSCTAllocate.h"
#include "menus/transactions/chronotab/allocation_dialogs.h"
#include "menus/transactions/chronotab/allocation_screen.h"
#include "menus/transactions/chronotab/chronotab_lookups.h"
#include "menus/transactions/chronotab/company_selection.h"
#include "messages/cash.h"
#include "messages/chronotab.h"
#include "messages/common.h"
#include "platform/framework/message_box.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSCTAllocate;

constexpr int16_t kInsert = 2;
constexpr int kWriteBack = 3;
constexpr int16_t kUpdate = 3;
constexpr int kAllocationsRemoved = 1;
constexpr int16_t kRemoval = 4;
constexpr int kNoRightHelp = 6;

// The Chronotab rights of adding a record.
constexpr int16_t kRightToAddUsers = 21;
constexpr int16_t kRightToAddClients = 22;
constexpr int16_t kRightToAddActivities = 23;

}  // namespace

Hook AllocationScreen::LookUp() {
  if (!form_.inLines()) {
    if (form_.field() != kTransaction) return Hook::kRefuse;
    const auto chosen = CTLookupTransactions(JournalCode(), false);
    if (!chosen) return Hook::kRefuse;
    LinkQSDbSetSlipHeader(&*chosen);
    form_.SetChoice(kJournal, chosen->journal == "AP" ? kPayables : kPayables + 1);
    ShowChit();
    return Hook::kSetAndMoveOn;
  }
  const int column = rows_.field();
  TagChitDetail chosen = work_;
  bool picked = false;
  if (column == kLineClient) {
    picked = CTLookupClients(chosen);
  } else if (column == kLineAccount) {
    picked = isExpense()
                 ? CTLookupActivities(chosen)
                 : CTLookupFundAccounts(LinkQltSlipsGetClientID(work_.client.bytes), chosen);
  } else if (column == kLineUser) {
    picked = CTLookupUsers(chosen);
  } else if (column == kLineAmount) {
    return LookUpAmount();
  } else {
    return Hook::kRefuse;
  }
  if (!picked) return Hook::kRefuse;
  const Text<31>& code = column == kLineClient    ? chosen.client
                         : column == kLineAccount ? chosen.account
                                                  : chosen.user;
  rows_.SetText(column, code);
  rowChanged_ = true;
  const Hook check = column == kLineClient    ? CheckClient()
                     : column == kLineAccount ? CheckAccount()
                                              : CheckUser();
  return check == Hook::kContinue ? Hook::kValueSet : check;
}

Hook AllocationScreen::LookUpAmount() {
  const std::string number = chit().number.str();
  std::optional<double> amount;
  if (chit().journal == "AP") {
    if (const auto line = CTLookupPayablesDetails(payablesLines_, number)) amount = line->amount;
  } else if (const auto line = CTLookupCashDetails(cashLines_, number)) {
    amount = line->amount;
  }
  if (!amount) return Hook::kRefuse;
  rows_.SetNumber(kLineAmount, *amount);
  rowChanged_ = true;
  Totals();
  return Hook::kSetAndMoveOn;
}

// The line takes what is left of the transaction.
Hook AllocationScreen::ApplyRest() {
  if (!form_.inLines()) return Hook::kRefuse;
  if (rows_.field() == kLineAmount) return Refuse(Msg::kApplyRestElsewhere);
  double others = 0;
  for (size_t index = 0; index < rows_.size(); ++index) {
    if (index != rows_.currentIndex()) others += rows_[index].amount;
  }
  rows_.SetNumber(kLineAmount, ZqFxNumRound(chit().amount - others));
  rowChanged_ = true;
  Totals();
  return Hook::kRefuse;
}

Hook AllocationScreen::Reload() {
  if (!LoadLines()) return Hook::kEndForm;
  Totals();
  return Hook::kEnterLines;
}

Hook AllocationScreen::DeleteLine() {
  if (!form_.inLines() || rows_.onBlankLine()) return Refuse(Msg::kLineIsEmpty);
  rows_.RemoveCurrent();
  work_ = {};
  rowChanged_ = false;
  return Hook::kLinesChanged;
}

Hook AllocationScreen::EditDescription() {
  if (!form_.inLines()) return Hook::kRefuse;
  if (CTAllocEditDesc(work_)) rowChanged_ = true;
  return Hook::kRefuse;
}

Hook AllocationScreen::AddId() {
  if (!form_.inLines()) return Hook::kContinue;
  const int column = rows_.field();
  ChronotabIdKind kind;
  int16_t right;
  if (column == kLineClient) {
    kind = ChronotabIdKind::kClient;
    right = kRightToAddClients;
  } else if (column == kLineAccount && isExpense()) {
    kind = ChronotabIdKind::kActivity;
    right = kRightToAddActivities;
  } else if (column == kLineUser) {
    kind = ChronotabIdKind::kUser;
    right = kRightToAddUsers;
  } else {
    return Hook::kContinue;
  }
  if (LinkDB_CTTestSecurity(LinkQltSlipsGetCurrentDatabase(), right, 1) == 0) {
    MsgBoxLines({ZqFxResString(Res::kNoChronotabRight)}, kNoRightHelp, BoxIcon::kInformation);
    return Hook::kContinue;
  }
  const auto created = CTAllocEditId(kind);
  if (!created) return Hook::kRefuse;
  rows_.SetText(column, *created);
  Text<31>& member = column == kLineClient    ? work_.client
                     : column == kLineAccount ? work_.account
                                              : work_.user;
  member = *created;
  rowChanged_ = true;
  return Hook::kRefuse;
}

Hook AllocationScreen::RemoveAll() {
  if (!MsgConfirm(Msg::kAskRemoveAllocations)) return Hook::kRefuse;
  RecMgrTransaction transaction;
  if (const int removed = LinkQSDbDeleteSlipDetail(&chit()); removed != 0) {
    return FailedWrite(removed, Operation::kDelete);
  }
  if (const int written = LinkQSDbModifySlip(kAllocationsRemoved, kRemoval, nullptr);
      written != 0) {
    return FailedWrite(written, Operation::kUpdate);
  }
  transaction.Commit();
  return Hook::kStartOver;
}

Hook AllocationScreen::ChangeCompany() {
  if (!CTSelectCompany(false)) return Hook::kRefuse;
  LinkCTDbClose();
  chronotabOpen_ = LinkCTDbOpen(LinkQSDbGetCIDPath(), nullptr) != 0;
  return chronotabOpen_ ? Hook::kRefuse : Hook::kEndForm;
}

// Replaces the transaction's allocations with the lines, all or none. Lines of no amount are
// left out; the transaction is marked allocated all the same.
Hook AllocationScreen::Update() {
  if (std::exchange(refuseUpdate_, false)) return Hook::kRefuse;
  if (form_.inLines() && (rows_.LineChanged() || rowChanged_)) {
    if (LeaveRow() != Hook::kLineAccepted) return Hook::kRefuse;
  }
  if (rows_.empty()) return Hook::kStartOver;
  ProgressWindow progress("RSMsgUpdatingCTAlloc", static_cast<int64_t>(rows_.size()));
  RecMgrTransaction transaction;
  if (const int removed = LinkQSDbDeleteSlipDetail(&chit()); removed != 0) {
    return FailedWrite(removed, Operation::kDelete);
  }
  for (TagChitDetail line : rows_) {
    progress.Step();
    if (ZqFxNumEqual(line.amount, 0)) continue;
    // A line without a date takes the transaction's, as it is shown.
    if (Date(line.date).number() == 0) line.date = chit().date;
    if (const int inserted = LinkQSDbModifySlipDetail(kInsert, &chit(), &line); inserted != 0) {
      return FailedWrite(inserted, Operation::kInsert);
    }
  }
  chit().allocated = kChitAllocated;
  if (const int written = LinkQSDbModifySlip(kWriteBack, kUpdate, nullptr); written != 0) {
    return FailedWrite(written, Operation::kUpdate);
  }
  transaction.Commit();
  return Hook::kStartOver;
}

// The transaction keeps the allocations that it had.
Hook AllocationScreen::FailedWrite(int status, Operation operation) {
  MsgFileError({.status = Status(status), .operation = operation});
  return Hook::kEndForm;
}
