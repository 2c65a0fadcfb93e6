#include "menus/transactions/assembly/serial_entry.h"

#include <algorithm>
#include <cmath>

#include "base/include/item_files.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"
#include "base/include/screen.h"
#include "base/include/serial_numbers.h"
#include "keys/inventory.h"
#include "layouts/RSSerialNumEntry.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "messages/items.h"
#include "platform/framework/line_list.h"

namespace {

using namespace layouts::RSSerialNumEntry;

enum class Flow { kNone, kReceipt, kIssue };
enum class Linking { kOneIdForAll, kOneIdEach };
enum class Editing { kOpen, kLookOnly };

Flow FlowOf(DocKind kind) {
  switch (kind) {
    case DocKind::kMerchandiseReceived:
    case DocKind::kSalesReturn: return Flow::kReceipt;
    case DocKind::kPurchaseReturn:
    case DocKind::kInvoice: return Flow::kIssue;
    default: return Flow::kNone;
  }
}

SerialAction ActionOf(Flow flow, bool reversed) {
  if (flow == Flow::kNone) return SerialAction::kNone;
  return (flow == Flow::kReceipt) != reversed ? SerialAction::kAdd : SerialAction::kRemove;
}

// A row for each unit moved, from 2 to 10; more may be typed all the same.
int RowsShown(double units) { return std::clamp(static_cast<int>(std::fabs(units)), 2, 10); }

class SerialEntry {
 public:
  // `defaults` is what every new row starts from. Its link id is 0 until a row needs one.
  SerialEntry(const TagSerialDetail& defaults, double units, Flow flow, Linking linking,
              Editing editing = Editing::kOpen)
      : defaults_(defaults), flow_(flow), linking_(linking) {
    window_.SetRowsShown(RowsShown(units));
    form_.onStart = [] { return Hook::kEnterLines; };
    form_.onEscape = [] { return ScreenConfirmExit(); };
    rows_.onShowLine = [this](const StoredSerialDetail& row) {
      Show(&row - &rows_[0], row.detail);
    };
    rows_.onEnterLine = [this] {
      if (rows_.onBlankLine()) Show(rows_.size(), defaults_);
      return Hook::kContinue;
    };
    rows_.OnExit(kSerialNumber, [this] { return CheckSerial(); });
    rows_.OnExit(kProductService, [this] { return CheckItem(); });
    rows_.onLeaveLine = [this] { return StoreRow(); };

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kKeyDelete, Lines::kSerialEntryKeys);
    keys.Bind(Key::kF3, [this] { return RepeatLast(); });
    keys.Bind(Key::kF5,
              [this] { return rows_.field() == kSerialNumber ? LookUpSerial() : LookUpItem(); });
    keys.Enable(Key::kF5, flow != Flow::kReceipt);
    keys.Bind(Key::kF6, [this] { return DeleteRow(); });
    keys.SetChecksField(Key::kF6, false);
    keys.Bind(Key::kF10, [] { return Hook::kEndForm; });
    if (editing == Editing::kLookOnly) LookOnly();
  }

  bool Run() {
    if (!files_.Open() || !items_.Open() || !Succeeded(LoadRows())) return false;
    ZqFxFormRun(form_);
    return true;
  }

  bool accepted() const { return form_.lastKey() == Key::kF10; }
  int32_t linkId() const { return rows_.empty() ? 0 : *defaults_.linkId; }

 private:
  Outcome LoadRows() {
    if (*defaults_.linkId == 0) return {};
    files_.details.UseKey(SerialDetailKey::kLinkId);
    auto walk = files_.details.Matching(defaults_.linkId);
    for (const TagSerialDetail& detail : walk) rows_.Append({files_.details.position(), detail});
    return walk.outcome();
  }

  void Show(size_t index, const TagSerialDetail& detail) {
    rows_.SetNumber(kNo, index + 1);
    rows_.SetText(kSerialNumber, detail.serial);
    rows_.SetText(kProductService, detail.item);
  }

  // The rows are shown as they are on file: none is written, deleted or added.
  void LookOnly() {
    rows_.SetBlankLine(false);
    rows_.Protect({kSerialNumber, kProductService});
    rows_.onLeaveLine = [] { return Hook::kContinue; };
    for (const Key key : {Key::kF3, Key::kF5, Key::kF6}) form_.keys().Enable(key, false);
    form_.onEscape = [] { return Hook::kEndForm; };
  }

  const TagSerialDetail& current() { return rows_.current() ? rows_.current()->detail : defaults_; }

  Hook CheckSerial() {
    const Key key = form_.lastKey();
    if (rows_.IsBlank(kSerialNumber)) {
      const bool movesOn = key == Key::kDown || key == Key::kEnter || key == Key::kTab;
      return movesOn ? Refuse(Msg::kFieldIsBlank) : Hook::kContinue;
    }
    // The code seldom changes, so Enter (which a bar-code reader sends) goes straight down.
    if (key == Key::kEnter) form_.SetLastKey(Key::kDown);
    return Hook::kContinue;
  }

  Hook CheckItem() {
    if (current().item == rows_.Text(kProductService)) return Hook::kContinue;
    if (rows_.IsBlank(kProductService)) return Refuse(Msg::kProductIsBlank);
    if (items_.RequireSerialized(rows_.Text(kProductService))) return Hook::kContinue;
    rows_.SetText(kProductService, "");
    return Hook::kRefuse;
  }

  Hook StoreRow() {
    TagSerialDetail detail = current();
    if (detail.serial == rows_.Text(kSerialNumber) && detail.item == rows_.Text(kProductService)) {
      if (last_.serial.blank()) last_ = detail;
      return Hook::kContinue;
    }
    if (rows_.IsBlank(kSerialNumber)) {
      if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;
      MsgShow(Msg::kFieldIsBlank);
      return rows_.GoTo(kSerialNumber);
    }
    detail.serial = rows_.Text(kSerialNumber);
    detail.item = rows_.Text(kProductService);
    if (const Hook moved = CheckStock(detail); moved != Hook::kContinue) return moved;
    const auto written = Write(detail);
    if (!written) return Refuse(written.error());

    last_ = written->detail;
    if (linking_ == Linking::kOneIdForAll) defaults_.linkId = last_.linkId;
    if (rows_.onBlankLine()) {
      rows_.Append(*written);
    } else {
      *rows_.current() = *written;
    }
    return Hook::kLineAccepted;
  }

  // A unit cannot leave the stock twice, nor come into it twice. One never seen may do either.
  Hook CheckStock(const TagSerialDetail& detail) {
    const auto number = files_.numbers.Peek({detail.item, detail.serial});
    if (number.failed()) return Refuse(number.error());
    if (!number) return Hook::kContinue;
    if (detail.action == SerialAction::kRemove && !number->available) {
      return Refuse(Msg::kSerialNotInStock);
    }
    if (detail.action == SerialAction::kAdd && number->available) {
      return Refuse(Msg::kSerialAlreadyInStock);
    }
    return Hook::kContinue;
  }

  // In place of the current row's detail, if it has one.
  Result<StoredSerialDetail> Write(TagSerialDetail detail) {
    RecMgrTransaction transaction;
    if (!rows_.onBlankLine()) {
      if (const Outcome deleted = DeleteDetail(); !deleted) return deleted.error();
    }
    if (*detail.linkId == 0) {
      const auto linkId = SerialNextLinkId(files_);
      if (!linkId) return linkId.error();
      detail.linkId = *linkId;
    }
    const auto written = SerialWriteDetail(files_, detail);
    if (written) transaction.Commit();
    return written;
  }

  Outcome DeleteDetail() {
    return SerialDeleteDetail(files_, rows_.current()->position, UnusedSerial::kDelete);
  }

  Hook DeleteRow() {
    if (!rows_.onBlankLine() && !Succeeded(DeleteDetail())) return Hook::kRefuse;
    rows_.RemoveCurrent();
    // An id that nothing carries may be given to another station's line at any time.
    if (rows_.empty()) defaults_.linkId = 0;
    return Hook::kLinesChanged;
  }

  Hook RepeatLast() {
    if (!rows_.onBlankLine() || last_.serial.blank()) return Hook::kRefuse;
    Show(rows_.size(), last_);
    return rows_.GoTo(kSerialNumber);
  }

  Hook LookUpSerial() {
    const auto filter = flow_ == Flow::kIssue ? SerialFilter::kAvailable : SerialFilter::kAll;
    const auto chosen = LookupSerialNumber(rows_.Text(kProductService), files_.numbers, filter);
    if (!chosen) return Hook::kRefuse;
    rows_.SetText(kSerialNumber, chosen->serial);
    rows_.SetText(kProductService, chosen->item);
    return Hook::kSetAndMoveOn;
  }

  Hook LookUpItem() {
    const auto code = items_.LookUp(rows_.Text(kProductService), ItemEditing::kOffered);
    if (!code) return Hook::kRefuse;
    const auto product = items_.products.Peek(*code);
    if (product && !product->serialNumbers) return Refuse(Msg::kProductHasNoSerialNumbers);
    return items_.RequireSerialized(*code) ? SetCursorField(form_, *code) : Hook::kRefuse;
  }

  SerialFiles files_;
  ItemFiles items_;
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<StoredSerialDetail> rows_{form_};
  TagSerialDetail defaults_;
  TagSerialDetail last_;
  const Flow flow_;
  const Linking linking_;
};

}  // namespace

bool SerialNumberEntry(DocKind kind, const TagDocHdr& header, TagDocLine& line) {
  const TagSerialDetail defaults{
      .item = line.item,
      .source = IsBilling(kind) ? SerialSource::kBilling : SerialSource::kPurchasing,
      .sourceClass = static_cast<SerialClass>(DocKindOf(kind).docClass),
      .number = header.key.number,
      .party = header.party,
      .action = ActionOf(FlowOf(kind), *line.shipped < 0),
      .date = header.date,
      .linkId = line.serialLinkId};
  // The units of a posted document have left or entered the stock for good.
  if (header.posted) {
    return SerialEntry(defaults, line.shipped, FlowOf(kind), Linking::kOneIdForAll,
                       Editing::kLookOnly)
        .Run();
  }
  SerialEntry entry(defaults, line.shipped, FlowOf(kind), Linking::kOneIdForAll);
  if (!entry.Run()) return false;

  const bool abandoned = !entry.accepted() && *line.serialLinkId == 0;
  const bool takenBack = abandoned && SerialDeleteDocLines(entry.linkId()) == Status::kOk;
  line.serialLinkId = takenBack ? 0 : entry.linkId();
  return true;
}

bool SerialNumberEntry(const TagProdTran& adjustment) {
  const bool comesIn = adjustment.kind == ProdTranKind::kIncreaseQuantity ||
                       adjustment.kind == ProdTranKind::kTransferIn;
  const TagSerialDetail defaults{
      .item = adjustment.product,
      .source = comesIn ? SerialSource::kAdjustmentIn : SerialSource::kAdjustmentOut,
      .sourceClass = comesIn ? SerialClass::kIncrease : SerialClass::kDecrease,
      .number = adjustment.number,
      .party = adjustment.reference,
      .action = comesIn ? SerialAction::kAdd : SerialAction::kRemove,
      .date = adjustment.date};
  return SerialEntry(defaults, adjustment.quantity, comesIn ? Flow::kReceipt : Flow::kIssue,
                     Linking::kOneIdEach)
      .Run();
}
