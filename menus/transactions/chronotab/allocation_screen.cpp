// The screen "Chronotab Allocation". The transactions and their allocations are the link's; this
// program's own files are only read.
#include <algorithm>

#include "base/include/catalogue.h"
#include "base/include/chronotab_link.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/chronotab.h"
#include "base/include/records/cust_vend.h"
#include "base/include/screen.h"
#include "layouts/RSCTAllocate.h"
#include "menus/transactions/chronotab/allocation_dialogs.h"
#include "menus/transactions/chronotab/chronotab_allocation.h"
#include "menus/transactions/chronotab/chronotab_lookups.h"
#include "menus/transactions/chronotab/company_selection.h"
#include "messages/cash.h"
#include "messages/chronotab.h"
#include "messages/common.h"
#include "platform/framework/line_list.h"
#include "platform/framework/message_box.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSCTAllocate;

// How the screen reaches the link database.
constexpr int kLinkDatabase = 3;
constexpr int16_t kGetEqual = 5;
constexpr int16_t kGetEqualLocked = 205;
constexpr int16_t kGetFirst = 12;
constexpr int16_t kGetNext = 6;
constexpr int16_t kInsert = 2;
constexpr int kNoMoreDetails = 9;
constexpr int kWriteBack = 3;
constexpr int16_t kUpdate = 3;
constexpr int kAllocationsRemoved = 1;
constexpr int16_t kRemoval = 4;

constexpr int kPayables = 1;  // the choices of the journal, from 1
constexpr int kExpense = 1;   // and of a line's type
constexpr int kWithdrawal = 2;
constexpr int16_t kFirstLine = 10;
constexpr int16_t kLineStep = 5;
constexpr size_t kNumberDigits = 5;
constexpr int kNoRightHelp = 6;

// The Chronotab rights of adding a record.
constexpr int16_t kRightToAddUsers = 21;
constexpr int16_t kRightToAddClients = 22;
constexpr int16_t kRightToAddActivities = 23;

const Key kDescriptionKey = AltKey('D');

void SayNothingToAllocate() {
  ZqFxMessageBox(ZqFxResString(Res::kNoChronotabTransactions), BoxIcon::kError);
}

// Connected for as long as it lives.
class LinkSession {
 public:
  LinkSession() {
    const std::string data = FilesGetDataFolder();
    const std::string base = FilesGetBaseFolder();
    if (LinkQSDbConnect(kLinkDatabase, data.c_str(), base.c_str(), 0) != 0) return;
    connected_ = true;
    if (LinkDB_HeaderRecords() != 0) waiting_ = true;
  }
  ~LinkSession() {
    if (connected_) LinkQSDbDisconnect(kLinkDatabase, 0);
  }
  bool ready() const { return connected_ && waiting_; }

 private:
  bool connected_ = false;
  bool waiting_ = false;
};

class AllocationScreen {
 public:
  AllocationScreen() {
    form_.onStart = [this] { return Start(); };
    form_.onEscape = [this] { return Escape(); };
    form_.OnExit(kTransaction, [this] { return CheckNumber(); });
    rows_.onShowLine = [this](const TagChitDetail& line) { ShowRow(line); };
    rows_.onEnterLine = [this] { return EnterRow(); };
    rows_.onLeaveLine = [this] { return LeaveRow(); };
    rows_.OnChoose(kLineType, [this] { TypeChanged(); });
    rows_.OnExit(kLineClient, [this] { return CheckClient(); });
    rows_.OnExit(kLineAccount, [this] { return CheckAccount(); });
    rows_.OnExit(kLineUser, [this] { return CheckUser(); });
    rows_.OnExit(kLineDate, [this] { return CheckDate(); });
    rows_.OnExit(kLineAmount, [this] { return CheckAmount(); });

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kCaptionSave, Lines::kAllocationKeys);
    keys.Bind(Key::kF3, [this] { return ChangeCompany(); });
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF6, [this] { return RemoveAll(); });
    keys.Bind(Key::kF7, [this] { return ApplyRest(); });
    keys.Bind(Key::kShiftF7, [this] { return Reload(); });
    keys.Bind(Key::kF8, [this] { return AddId(); });
    keys.Bind(Key::kF10, [this] { return Update(); });
    keys.Bind(Key::kShiftF6, [this] { return DeleteLine(); });
    keys.Bind(kDescriptionKey, [this] { return EditDescription(); });
  }

  void Run() {
    if (FileOpenList(customers_, vendors_, payablesLines_, cashLines_) != Status::kOk) return;
    ZqFxFormRun(form_);
    if (chronotabOpen_) LinkCTDbClose();
  }

 private:
  TagLinkChit& chit() { return *static_cast<TagLinkChit*>(LinkQSDbGetSlipHeader()); }
  bool loaded() { return !chit().number.blank(); }
  std::string JournalCode() const { return form_.Choice(kJournal) == kPayables ? "AP" : "CH"; }
  bool isExpense() const { return rows_.Choice(kLineType) != kWithdrawal; }

  void EnableEditing(bool enabled) {
    for (const Key key :
         {Key::kF6, Key::kF7, Key::kShiftF7, Key::kF10, Key::kShiftF6, kDescriptionKey}) {
      form_.keys().Enable(key, enabled);
    }
    form_.keys().Enable(Key::kF3, !enabled);
  }

  Hook Start() {
    EnableEditing(false);
    LinkQSDbInitSlipHeader();
    rows_.RemoveAll();
    ShowChit();
    if (!chronotabOpen_) {
      if (LinkQSDbIsEmptyCID() != 0 && !CTSelectCompany(true)) return Hook::kEndForm;
      if (LinkCTDbOpen(LinkQSDbGetCIDPath(), nullptr) == 0) return Hook::kEndForm;
      chronotabOpen_ = true;
    }
    return form_.GoTo(kJournal);
  }

  Hook Escape() {
    if (!form_.inLines()) return ScreenConfirmExit(form_);
    // Leaving the lines drops their changes and goes back to the choice of a transaction.
    return MsgConfirm(Msg::kAskLeaveAllocations) ? Hook::kStartOver : Hook::kRefuse;
  }

  // The header.

  Hook CheckNumber() {
    if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;
    std::string typed = ZqFxStrTrim(form_.Text(kTransaction));
    if (typed.empty()) return Refuse(Msg::kFieldIsBlank);
    if (std::ranges::all_of(typed, [](char letter) { return letter >= '0' && letter <= '9'; })) {
      typed = ZqFxStrZeroFill(typed, kNumberDigits);
      form_.SetText(kTransaction, typed);
    }
    if (typed != chit().number.view() || JournalCode() != chit().journal.view()) {
      TagLinkChitKey key;
      LinkQSDbCreatePrimaryIndex(&key, JournalCode().c_str(), typed.c_str());
      if (LinkQSDbReadSlip(kLinkDatabase, kGetEqual, nullptr, &key) != 0) {
        return Refuse(Msg::kChitNotFound);
      }
      ShowChit();
    }
    return LockChit();
  }

  void ShowChit() {
    const TagLinkChit& shown = chit();
    form_.SetText(kTransaction, shown.number);
    form_.SetText(kCode, shown.party);
    form_.SetText(kReference, shown.reference);
    form_.SetText(kName, PartyName(shown));
    form_.SetDate(kDate, shown.date);
    Totals();
  }

  // The vendor's name, or the customer's when there is no such vendor.
  std::string PartyName(const TagLinkChit& shown) {
    if (shown.party.blank()) return {};
    for (DataFile<TagCustVend>* file : {&vendors_, &customers_}) {
      const auto party = file->Peek({shown.party});
      if (party) return party->address.name.str();
      if (party.failed()) {
        MsgFileError(party.error());
        return {};
      }
    }
    return {};
  }

  Hook LockChit() {
    TagLinkChitKey key;
    LinkQSDbCreatePrimaryIndex(&key, chit().journal.str().c_str(), chit().number.str().c_str());
    const int status = LinkQSDbReadSlip(kLinkDatabase, kGetEqualLocked, nullptr, &key);
    if (IsLocked(Status(status)) || Status(status) == Status::kChangedByOtherStation) {
      MsgShow(MsgStatusMessage(Status(status)));
      return form_.GoTo(kJournal);
    }
    if (status != 0)
      return Refuse(FileError{.status = Status(status), .operation = Operation(kGetEqual)});
    if (!LoadLines()) return Hook::kEndForm;
    ShowChit();  // as read under the lock
    EnableEditing(true);
    return Hook::kEnterLines;
  }

  bool LoadLines() {
    rows_.RemoveAll();
    nextLine_ = kFirstLine;
    auto& detail = *static_cast<TagChitDetail*>(LinkQSDbGetSlipDetail());
    int status = LinkQSDbReadSlipDetail(kGetFirst, &chit(), &detail);
    if (status == kNoMoreDetails) return true;
    for (; status == 0; status = LinkQSDbReadSlipDetail(kGetNext, &chit(), &detail)) {
      nextLine_ = detail.line;
      rows_.Append(detail);
    }
    nextLine_ = static_cast<int16_t>(nextLine_ + kLineStep);
    if (status == kNoMoreDetails) return true;
    MsgFileError({.status = Status(status), .operation = Operation(kGetNext)});
    return false;
  }

  // What the lines apply of the transaction, the line being edited with its amount on show.
  void Totals() {
    double applied = 0;
    for (size_t index = 0; index < rows_.size(); ++index) {
      if (!form_.inLines() || index != rows_.currentIndex()) applied += rows_[index].amount;
    }
    if (form_.inLines()) applied += rows_.Number(kLineAmount);
    form_.SetNumber(kAmount, chit().amount);
    form_.SetNumber(kTotalApplied, ZqFxNumRound(applied));
    form_.SetNumber(kToApply, ZqFxNumRound(chit().amount - applied));
  }

  // The lines.

  void ShowRow(const TagChitDetail& line) {
    rows_.SetChoice(kLineType, line.kind == ChitKind::kWithdrawal ? kWithdrawal : kExpense);
    rows_.SetText(kLineClient, line.client);
    rows_.SetText(kLineAccount, line.account);
    rows_.SetText(kLineUser, line.user);
    rows_.SetDate(kLineDate, Date(line.date).number() == 0 ? Date(chit().date) : Date(line.date));
    rows_.SetNumber(kLineAmount, line.amount);
  }

  Hook EnterRow() {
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

  void TypeChanged() {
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
  bool PassingBlankLine() const {
    if (!rows_.onBlankLine() || rows_.LineChanged() || rowChanged_) return false;
    const Key key = form_.lastKey();
    return key != Key::kEnter && key != Key::kTab;
  }

  // Going back to an earlier column checks nothing; leaving the line checks it all.
  bool MovingBack() const { return IsBackwardKey(form_.lastKey()); }

  Hook RefuseAtColumn(int column, MessageId message) {
    MsgShow(message);
    return rows_.GoTo(column);
  }

  Hook CheckClient() {
    if (MovingBack() && !leaving_) return Hook::kContinue;
    const std::string client = rows_.Text(kLineClient);
    if (client.empty()) return PassingBlankLine() ? Hook::kContinue : Refuse(Msg::kFieldIsBlank);
    work_.client = client;
    if (LinkQltSlipsClientExists(work_.client.bytes) == 0) {
      return RefuseAtColumn(kLineClient, Msg::kChronotabClientNotFound);
    }
    return Hook::kContinue;
  }

  Hook CheckAccount() {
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

  Hook CheckUser() {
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

  Hook CheckDate() {
    if (rows_.IsBlank(kLineDate)) return Hook::kContinue;
    return ZqFxDateIsValid(rows_.DateOf(kLineDate)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
  }

  Hook CheckAmount() {
    if (PassingBlankLine()) return Hook::kContinue;
    if (rows_.Number(kLineAmount) <= 0) return Refuse(Msg::kMustBeAboveZero);
    Totals();
    return Hook::kContinue;
  }

  Hook CheckWholeLine() {
    leaving_ = true;
    Hook check = CheckClient();
    if (check == Hook::kContinue) check = CheckAccount();
    if (check == Hook::kContinue) check = CheckUser();
    if (check == Hook::kContinue) check = CheckAmount();
    leaving_ = false;
    return check;
  }

  Hook LeaveRow() {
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

  // The keys.

  Hook LookUp() {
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
      picked = CTLookupClients(rows_.Text(column), chosen);
    } else if (column == kLineAccount) {
      picked = isExpense()
                   ? CTLookupActivities(rows_.Text(column), chosen)
                   : CTLookupFundAccounts(rows_.Text(column),
                                          LinkQltSlipsGetClientID(work_.client.bytes), chosen);
    } else if (column == kLineUser) {
      picked = CTLookupUsers(rows_.Text(column), chosen);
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

  Hook LookUpAmount() {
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
  Hook ApplyRest() {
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

  Hook Reload() {
    if (!LoadLines()) return Hook::kEndForm;
    Totals();
    return Hook::kEnterLines;
  }

  Hook DeleteLine() {
    if (!form_.inLines() || rows_.onBlankLine()) return Refuse(Msg::kLineIsEmpty);
    rows_.RemoveCurrent();
    work_ = {};
    rowChanged_ = false;
    return Hook::kLinesChanged;
  }

  Hook EditDescription() {
    if (!form_.inLines()) return Hook::kRefuse;
    if (CTAllocEditDesc(work_)) rowChanged_ = true;
    return Hook::kRefuse;
  }

  Hook AddId() {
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

  Hook RemoveAll() {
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

  Hook ChangeCompany() {
    if (!CTSelectCompany(false)) return Hook::kRefuse;
    LinkCTDbClose();
    chronotabOpen_ = LinkCTDbOpen(LinkQSDbGetCIDPath(), nullptr) != 0;
    return chronotabOpen_ ? Hook::kRefuse : Hook::kEndForm;
  }

  // Replaces the transaction's allocations with the lines, all or none. Lines of no amount are
  // left out; the transaction is marked allocated all the same.
  Hook Update() {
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
  static Hook FailedWrite(int status, Operation operation) {
    MsgFileError({.status = Status(status), .operation = operation});
    return Hook::kEndForm;
  }

  DataFile<TagCustVend> customers_{FileNo::kCustomers, OpenMode::kReadOnly};
  DataFile<TagCustVend> vendors_{FileNo::kVendors, OpenMode::kReadOnly};
  DataFile<TagARAPTranLine> payablesLines_{FileNo::kPayablesTranLines, OpenMode::kReadOnly};
  DataFile<TagCashTranLine> cashLines_{FileNo::kCashTranLines, OpenMode::kReadOnly};
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<TagChitDetail> rows_{form_};
  TagChitDetail work_;  // the line being edited
  int16_t nextLine_ = kFirstLine;
  bool rowChanged_ = false;  // by a key, beyond what the fields show
  bool refuseUpdate_ = false;
  bool leaving_ = false;  // while the whole line is checked
  bool chronotabOpen_ = false;
};

}  // namespace

void ChronotabAllocate() {
  if (LinkQltSlipsInit() == 0) return;
  {
    LinkSession link;
    if (link.ready()) {
      AllocationScreen().Run();
    } else {
      SayNothingToAllocate();
    }
  }
  LinkQltSlipsRelease();
}
