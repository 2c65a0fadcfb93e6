#include "base/include/app_state.h"
#include "base/include/item_files.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/party_screens.h"
#include "base/include/product_services.h"
#include "base/include/program_date.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"
#include "base/include/screen.h"
#include "base/include/serial_numbers.h"
#include "base/include/transaction_lookups.h"
#include "keys/inventory.h"
#include "layouts/RSEditSerialNumbers.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "platform/framework/line_list.h"

namespace {

using namespace layouts::RSEditSerialNumbers;

struct TransactionType {
  SerialSource source;
  SerialClass sourceClass;
  SerialAction usualAction;
};

// In the order of the choice's items.
constexpr TransactionType kTypes[] = {
    {SerialSource::kPurchasing, SerialClass::kInvoice, SerialAction::kAdd},
    {SerialSource::kPurchasing, SerialClass::kReturn, SerialAction::kRemove},
    {SerialSource::kBilling, SerialClass::kInvoice, SerialAction::kRemove},
    {SerialSource::kBilling, SerialClass::kReturn, SerialAction::kAdd},
    {SerialSource::kAdjustmentIn, SerialClass::kIncrease, SerialAction::kAdd},
    {SerialSource::kAdjustmentOut, SerialClass::kDecrease, SerialAction::kRemove},
};

int TypeChoice(SerialSource source, SerialClass sourceClass) {
  for (int choice = 1; const TransactionType& type : kTypes) {
    if (type.source == source && type.sourceClass == sourceClass) return choice;
    ++choice;
  }
  return 1;
}

class SerialNumberScreen {
 public:
  SerialNumberScreen() {
    form_.onStart = [this] {
      Take({}, State::kUnread);
      form_.SetText(kWarehouse, "");
      return Hook::kContinue;
    };
    ConfirmExitOnEscape(form_);
    form_.OnExit(kProductServiceCode, [this] { return CheckItem(); });
    form_.OnExit(kSerialNumber, [this] { return GoesBack() ? Hook::kContinue : CheckSerial(); });
    for (const int field : {kProductServiceCode, kSerialNumber, kAvailable}) {
      form_.OnEnter(field, [this] { return OfferLineDelete(); });
    }

    lines_.onShowLine = [this](const StoredSerialDetail& line) { ShowLine(line.detail); };
    lines_.onEnterLine = [this] { return EnterLine(); };
    lines_.OnExit(kTransactionType, [this] { return FollowType(); });
    lines_.OnExit(kDate, [this] { return CheckDate(); });
    lines_.onLeaveLine = [this] { return StoreLine(); };

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kKeyDelete | kKeyLineDelete);
    keys.Bind(Key::kF5, [this] { return form_.inLines() ? LookUpInLine() : LookUp(); });
    keys.Bind(Key::kF6, [this] { return Delete(); });
    keys.Bind(Key::kShiftF6, [this] { return DeleteLine(); });
    for (const Key key : {Key::kF6, Key::kShiftF6}) keys.SetChecksField(key, false);
    keys.Bind(Key::kF10, [this] {
      const Hook saved = Save();
      return saved == Hook::kContinue ? Hook::kStartOver : saved;
    });
  }

  void Run() {
    if (files_.Open() && items_.Open() && FileOpenList(customers_, vendors_) == Status::kOk) {
      ZqFxFormRun(form_);
    }
  }

 private:
  enum ActionChoice { kAdd = 1, kRemove };
  enum class State { kUnread, kNew, kOnFile };

  bool GoesBack() const { return IsBackwardKey(form_.lastKey()); }
  const TransactionType& type() const { return kTypes[lines_.Choice(kTransactionType) - 1]; }

  Hook OfferLineDelete() {
    form_.keys().Enable(Key::kShiftF6, form_.inLines() && !lines_.onBlankLine());
    return Hook::kContinue;
  }

  void SetState(State state) {
    state_ = state;
    form_.keys().Enable(Key::kF6, state == State::kOnFile);
  }

  void Take(const TagSerialNumber& number, State state) {
    number_ = number;
    SetState(state);
    lines_.RemoveAll();
    form_.SetText(kProductServiceCode, number.item);
    form_.SetText(kSerialNumber, number.serial);
    form_.SetYes(kAvailable, static_cast<bool>(number.available));
  }

  TagSerialNumber TypedNumber() const {
    return {.item = Text<15>(form_.Text(kProductServiceCode)),
            .serial = Text<21>(form_.Text(kSerialNumber))};
  }

  Hook CheckItem() {
    const auto item = items_.RequireSerialized(form_.Text(kProductServiceCode));
    if (number_.item != form_.Text(kProductServiceCode)) Take(TypedNumber(), State::kUnread);
    form_.SetText(kWarehouse, item ? item->warehouse.view() : "");
    return item ? Hook::kContinue : form_.GoTo(kProductServiceCode);
  }

  // Reads the number that the two key fields name, unless it is the one on show.
  Hook CheckSerial() {
    for (const int field : {kProductServiceCode, kSerialNumber}) {
      if (form_.IsBlank(field)) return RefuseAt(form_, field, Msg::kFieldIsBlank);
    }
    const TagSerialNumber typed = TypedNumber();
    const bool onShow = typed.item == number_.item && typed.serial == number_.serial;
    if (onShow && state_ != State::kUnread) return Hook::kContinue;

    const auto found = files_.numbers.Find({typed.item, typed.serial});
    Take(found ? *found : typed, found ? State::kOnFile : State::kNew);
    if (Succeeded(found.failed() ? Outcome(found) : LoadLines())) return Hook::kContinue;
    SetState(State::kUnread);
    return form_.GoTo(kSerialNumber);
  }

  Outcome LoadLines() {
    files_.details.UseKey(SerialDetailKey::kItemSerial);
    auto walk = files_.details.Matching({number_.item, number_.serial});
    for (const TagSerialDetail& detail : walk) lines_.Append({files_.details.position(), detail});
    return walk.outcome();
  }

  Result<TagSerialNumber> Reread() { return files_.numbers.Find({number_.item, number_.serial}); }

  // The flag is all that can be typed, so the rest stays as the documents have left it.
  Hook Save() {
    if (const Hook checked = CheckSerial(); checked != Hook::kContinue) return checked;
    const bool isNew = state_ == State::kNew;
    const bool available = form_.IsYes(kAvailable);
    if (!isNew && available == static_cast<bool>(number_.available)) return Hook::kContinue;

    Result<TagSerialNumber> number = isNew ? number_ : Reread();
    number->available = available;
    Outcome written = number;
    if (written) written = isNew ? files_.numbers.Insert(*number) : files_.numbers.Update(*number);
    if (!Succeeded(written)) return form_.GoTo(kAvailable);
    number_ = *number;
    SetState(State::kOnFile);
    return Hook::kContinue;
  }

  Hook Delete() {
    if (const Hook checked = CheckSerial(); checked != Hook::kContinue) return checked;
    if (state_ != State::kOnFile || !MsgConfirm(Msg::kAskDeleteSerialNumber)) return Hook::kRefuse;
    return Succeeded(SerialDelete(files_, number_)) ? Hook::kStartOver : Hook::kRefuse;
  }

  Hook LookUp() {
    enum Button { kSerialNumbers = 1, kProducts, kServices };
    if (form_.field() == kSerialNumber) return LookUpSerial();
    if (form_.field() != kProductServiceCode) return Hook::kRefuse;
    switch (MsgAsk(Msg::kAskSerialLookup)) {
      case kSerialNumbers: return LookUpSerial();
      case kProducts: return LookUpItem(ItemKind::kProduct);
      case kServices: return LookUpItem(ItemKind::kService);
      default: return Hook::kRefuse;
    }
  }

  Hook LookUpSerial() {
    const auto chosen =
        LookupSerialNumber(form_.Text(kProductServiceCode), files_.numbers, SerialFilter::kAll);
    if (!chosen) return Hook::kRefuse;
    Take(*chosen, State::kUnread);
    Hook checked = CheckItem();
    if (checked == Hook::kContinue) checked = CheckSerial();
    return checked == Hook::kContinue ? Hook::kValueSet : checked;
  }

  Hook LookUpItem(ItemKind kind) {
    const auto code = items_.LookUp(kind, form_.Text(kProductServiceCode), ItemEditing::kOffered);
    if (!code || !items_.RequireSerialized(*code)) return Hook::kRefuse;
    if (number_.item != *code) Take({}, State::kUnread);
    form_.SetText(kProductServiceCode, *code);
    return CheckItem() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
  }

  void ShowLine(const TagSerialDetail& detail) {
    lines_.SetChoice(kTransactionType, TypeChoice(detail.source, detail.sourceClass));
    lines_.SetText(kNumber, detail.number);
    lines_.SetText(kCustomerVendor, detail.party);
    lines_.SetDate(kDate, detail.date);
    ShowAction(detail.action);
  }

  void ShowAction(SerialAction action) {
    lines_.SetChoice(kAction, action == SerialAction::kRemove ? kRemove : kAdd);
  }

  Hook EnterLine() {
    if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
    ShowLine(lines_.current() ? lines_.current()->detail
                              : TagSerialDetail{.date = AppGetState().programDate});
    return OfferLineDelete();
  }

  Hook FollowType() {
    if (form_.FieldChanged()) ShowAction(type().usualAction);
    return Hook::kContinue;
  }

  Hook CheckDate() {
    const bool valid =
        lines_.IsBlank(kDate) || DateCheckText(lines_.Text(kDate), EmptyDate::kAllowed);
    return valid ? Hook::kContinue : Hook::kRefuse;
  }

  void CollectLine(TagSerialDetail& detail) {
    detail.source = type().source;
    detail.sourceClass = type().sourceClass;
    detail.number = lines_.Text(kNumber);
    detail.party = lines_.Text(kCustomerVendor);
    detail.date = lines_.DateOf(kDate);
    detail.action = lines_.Choice(kAction) == kAdd ? SerialAction::kAdd : SerialAction::kRemove;
  }

  Hook StoreLine() {
    if (lines_.onBlankLine() && lines_.IsBlank(kNumber)) {
      return GoesBack() || form_.lastKey() == Key::kF10 ? Hook::kContinue : lines_.GoTo(kNumber);
    }
    if (!lines_.LineChanged()) return Hook::kContinue;
    if (!Succeeded(lines_.onBlankLine() ? AddLine() : UpdateLine())) return Hook::kRefuse;
    ShowAvailable();
    return Hook::kLineAccepted;
  }

  Outcome AddLine() {
    TagSerialDetail detail{.item = number_.item, .serial = number_.serial};
    CollectLine(detail);
    const auto written = SerialWriteDetail(files_, detail);
    if (written) lines_.Append(*written);
    return written;
  }

  // A correction may make the number's date later, but leaves it as available as it was.
  Outcome UpdateLine() {
    RecMgrTransaction transaction;
    auto detail = files_.details.At(lines_.current()->position);
    if (!detail) return detail;
    auto number = Reread();
    if (!number) return number;
    CollectLine(*detail);
    if (*detail->date > *number->date) number->date = detail->date;
    Outcome written = files_.details.Update(*detail);
    if (written) written = files_.numbers.Update(*number);
    if (!written) return written;
    transaction.Commit();
    lines_.current()->detail = *detail;
    return {};
  }

  void ShowAvailable() {
    if (const auto number = Reread(); Succeeded(number)) number_ = *number;
    form_.SetYes(kAvailable, static_cast<bool>(number_.available));
  }

  Hook DeleteLine() {
    if (lines_.onBlankLine() ||
        !Succeeded(SerialDeleteDetail(files_, lines_.current()->position, UnusedSerial::kKeep))) {
      return Hook::kRefuse;
    }
    ShowAvailable();
    lines_.RemoveCurrent();
    return Hook::kLinesChanged;
  }

  Hook LookUpInLine() {
    const bool billing = type().source == SerialSource::kBilling;
    if (lines_.field() == kCustomerVendor) {
      return billing ? LookupIntoField(form_, LookupCustomer, customers_, {.addEdit = EditCustomer})
                     : LookupIntoField(form_, LookupVendor, vendors_, {.addEdit = EditVendor});
    }
    if (lines_.field() != kNumber) return Hook::kRefuse;
    if (billing) return LookUpDocument(FileNo::kBillingLines);
    if (type().source == SerialSource::kPurchasing) return LookUpDocument(FileNo::kPurchasingLines);
    return LookUpAdjustment();
  }

  Hook LookUpDocument(FileNo file) {
    DataFile<TagDocLine> documentLines{file};
    if (FileOpenList(documentLines) != Status::kOk) return Hook::kRefuse;
    const std::string start = static_cast<char>(type().sourceClass) + lines_.Text(kNumber);
    const auto chosen = LookupInvoiceLine(start, documentLines);
    if (!chosen) return Hook::kRefuse;
    const auto sourceClass = static_cast<SerialClass>(chosen->key.docClass);
    lines_.SetChoice(kTransactionType, TypeChoice(type().source, sourceClass));
    return SetCursorField(form_, chosen->key.number);
  }

  Hook LookUpAdjustment() {
    DataFile<TagProdTran> history{FileNo::kProductActivity};
    if (FileOpenList(history) != Status::kOk) return Hook::kRefuse;
    const auto chosen = LookupProdTranHistory(lines_.Text(kNumber), history);
    return chosen ? SetCursorField(form_, chosen->number) : Hook::kRefuse;
  }

  SerialFiles files_;
  ItemFiles items_;
  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<StoredSerialDetail> lines_{form_};
  TagSerialNumber number_;
  State state_ = State::kUnread;
};

}  // namespace

void EditSerialNumbers() { SerialNumberScreen().Run(); }
