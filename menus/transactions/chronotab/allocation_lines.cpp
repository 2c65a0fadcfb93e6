// The lines of the screen "Chronotab Allocation": each is checked against the link as it is left.
#include "base/include/chronotab_link.h"
#include "base/include/messages.h"
#include "layouts/RSCTAllocate.h"
#include "menus/transactions/chronotab/allocation_screen.h"
#include "messages/chronotab.h"
#include "messages/common.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

using namespace layouts::RSCTAllocate;

void AllocationScreen::ShowRow(const TagChitDetail& line) {
  rows_.SetChoice(kLineType, line.kind == ChitKind::kWithdrawal ? kWithdrawal : kExpense);
  rows_.SetText(kLineClient, line.client);
  rows_.SetText(kLineAccount, line.account);
  rows_.SetText(kLineUser, line.user);
  rows_.SetDate(kLineDate, Date(line.date).number() == 0 ? Date(chit().date) : Date(line.date));
  rows_.SetNumber(kLineAmount, line.amount);
}

Hook AllocationScreen::EnterRow() {
  if (rows_.current()) {
    work_ = *rows_.current();
  } else {
    work_ = {};
    work_.kind = ChitKind::kExpense;
    rows_.SetChoice(kLineType, kExpense);
    rows_.SetDate(kLineDate, chit().date);
    rows_.SetNumber(kLineAmount, 0);
  }
  if (work_.kind != ChitKind::kWithdrawal) work_.kind = ChitKind::kExpense;
  rowChanged_ = false;
  rows_.Protect(kLineUser, work_.kind == ChitKind::kWithdrawal);
  Totals();
  return Hook::kContinue;
}

void AllocationScreen::TypeChanged() {
  const ChitKind kind = isExpense() ? ChitKind::kExpense : ChitKind::kWithdrawal;
  if (kind != work_.kind) {
    work_.client = work_.account = work_.user = "";
    for (const int field : {kLineClient, kLineAccount, kLineUser}) rows_.SetText(field, "");
    rows_.SetNumber(kLineAmount, 0);
    Totals();
  }
  rows_.Protect(kLineUser, kind == ChitKind::kWithdrawal);
  work_.kind = kind;
}

// A blank line that the user only passes through, untouched, is no entry.
bool AllocationScreen::PassingBlankLine() const {
  if (!rows_.onBlankLine() || rows_.LineChanged() || rowChanged_) return false;
  const Key key = form_.lastKey();
  return key != Key::kEnter && key != Key::kTab;
}

// Going back to an earlier column checks nothing; leaving the line checks it all.
bool AllocationScreen::MovingBack() const { return IsBackwardKey(form_.lastKey()); }

Hook AllocationScreen::RefuseAtColumn(int column, MessageId message) {
  MsgShow(message);
  return rows_.GoTo(column);
}

Hook AllocationScreen::CheckClient() {
  if (MovingBack() && !leaving_) return Hook::kContinue;
  const std::string client = rows_.Text(kLineClient);
  if (client.empty()) return PassingBlankLine() ? Hook::kContinue : Refuse(Msg::kFieldIsBlank);
  work_.client = client;
  if (LinkQltSlipsClientExists(work_.client.bytes) == 0) {
    return RefuseAtColumn(kLineClient, Msg::kChronotabClientNotFound);
  }
  return Hook::kContinue;
}

Hook AllocationScreen::CheckAccount() {
  if (MovingBack() && !leaving_) return Hook::kContinue;
  const std::string account = rows_.Text(kLineAccount);
  if (account.empty()) return PassingBlankLine() ? Hook::kContinue : Refuse(Msg::kFieldIsBlank);
  work_.account = account;
  if (isExpense()) {
    if (LinkQltSlipsActivityExists(work_.account.bytes) == 0) {
      return RefuseAtColumn(kLineAccount, Msg::kChronotabActivityNotFound);
    }
  } else if (LinkQltSlipsFundAcctExists(LinkQltSlipsGetClientID(work_.client.bytes),
                                        work_.account.bytes) == 0) {
    return RefuseAtColumn(kLineAccount, Msg::kFundAccountNotFound);
  }
  return Hook::kContinue;
}

Hook AllocationScreen::CheckUser() {
  if (MovingBack() && !leaving_) return Hook::kContinue;
  if (!isExpense()) return Hook::kContinue;
  const std::string user = rows_.Text(kLineUser);
  if (user.empty()) return PassingBlankLine() ? Hook::kContinue : Refuse(Msg::kFieldIsBlank);
  work_.user = user;
  if (LinkQltSlipsUserExists(work_.user.bytes) == 0) {
    return RefuseAtColumn(kLineUser, Msg::kChronotabUserNotFound);
  }
  return Hook::kContinue;
}

Hook AllocationScreen::CheckDate() {
  if (rows_.IsBlank(kLineDate)) return Hook::kContinue;
  return ZqFxDateIsValid(rows_.DateOf(kLineDate)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
}

Hook AllocationScreen::CheckAmount() {
  if (PassingBlankLine()) return Hook::kContinue;
  if (rows_.Number(kLineAmount) <= 0) return Refuse(Msg::kMustBeAboveZero);
  Totals();
  return Hook::kContinue;
}

Hook AllocationScreen::CheckWholeLine() {
  leaving_ = true;
  Hook check = CheckClient();
  if (check == Hook::kContinue) check = CheckAccount();
  if (check == Hook::kContinue) check = CheckUser();
  if (check == Hook::kContinue) check = CheckAmount();
  leaving_ = false;
  return check;
}

Hook AllocationScreen::LeaveRow() {
  const bool changed = rows_.LineChanged() || rowChanged_;
  if (!changed || form_.lastKey() == Key::kF6) return Hook::kContinue;
  if (const Hook check = CheckWholeLine(); check != Hook::kContinue) {
    refuseUpdate_ = true;
    return check;
  }
  TagChitDetail line = work_;
  line.journal = chit().journal.view();
  line.number = chit().number.view();
  line.kind = isExpense() ? ChitKind::kExpense : ChitKind::kWithdrawal;
  if (line.kind == ChitKind::kWithdrawal) line.user = "";
  line.date = rows_.IsBlank(kLineDate) ? Date(chit().date) : rows_.DateOf(kLineDate);
  line.amount = ZqFxNumRound(rows_.Number(kLineAmount));
  if (rows_.onBlankLine()) {
    line.line = nextLine_;
    nextLine_ = static_cast<int16_t>(nextLine_ + kLineStep);
    rows_.Append(line);
  } else {
    line.line = rows_.current()->line;
    *rows_.current() = line;
  }
  work_ = {};
  rowChanged_ = false;
  return Hook::kLineAccepted;
}
