#include "menus/transactions/chronotab/allocation_screen.h"

#include <algorithm>

#include "base/include/chronotab_link.h"
#include "base/include/messages.h"
#include "layouts/RSCTAllocate.h"
#include "menus/transactions/chronotab/chronotab_allocation.h"
#include "menus/transactions/chronotab/company_selection.h"
#include "messages/chronotab.h"
#include "messages/common.h"
#include "platform/framework/message_box.h"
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
constexpr int kNoMoreDetails = 9;
constexpr size_t kNumberDigits = 5;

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

}  // namespace

AllocationScreen::AllocationScreen() {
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

void AllocationScreen::Run() {
  if (FileOpenList(customers_, vendors_, payablesLines_, cashLines_) != Status::kOk) return;
  ZqFxFormRun(form_);
  if (chronotabOpen_) LinkCTDbClose();
}

void AllocationScreen::EnableEditing(bool enabled) {
  for (const Key key :
       {Key::kF6, Key::kF7, Key::kShiftF7, Key::kF10, Key::kShiftF6, kDescriptionKey}) {
    form_.keys().Enable(key, enabled);
  }
  form_.keys().Enable(Key::kF3, !enabled);
}

Hook AllocationScreen::Start() {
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

Hook AllocationScreen::Escape() {
  if (!form_.inLines()) return ScreenConfirmExit(form_);
  // Leaving the lines drops their changes and goes back to the choice of a transaction.
  return MsgConfirm(Msg::kAskLeaveAllocations) ? Hook::kStartOver : Hook::kRefuse;
}

// The header.

Hook AllocationScreen::CheckNumber() {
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

void AllocationScreen::ShowChit() {
  const TagLinkChit& shown = chit();
  form_.SetText(kTransaction, shown.number);
  form_.SetText(kCode, shown.party);
  form_.SetText(kReference, shown.reference);
  form_.SetText(kName, PartyName(shown));
  form_.SetDate(kDate, shown.date);
  Totals();
}

// The vendor's name, or the customer's when there is no such vendor.
std::string AllocationScreen::PartyName(const TagLinkChit& shown) {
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

Hook AllocationScreen::LockChit() {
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

bool AllocationScreen::LoadLines() {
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
void AllocationScreen::Totals() {
  double applied = 0;
  for (size_t index = 0; index < rows_.size(); ++index) {
    if (!form_.inLines() || index != rows_.currentIndex()) applied += rows_[index].amount;
  }
  if (form_.inLines()) applied += rows_.Number(kLineAmount);
  form_.SetNumber(kAmount, chit().amount);
  form_.SetNumber(kTotalApplied, ZqFxNumRound(applied));
  form_.SetNumber(kToApply, ZqFxNumRound(chit().amount - applied));
}

TagLinkChit& AllocationScreen::chit() {
  return *static_cast<TagLinkChit*>(LinkQSDbGetSlipHeader());
}

std::string AllocationScreen::JournalCode() const {
  return form_.Choice(kJournal) == kPayables ? "AP" : "CH";
}

bool AllocationScreen::isExpense() const { return rows_.Choice(kLineType) != kWithdrawal; }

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
