#include <algorithm>

#include "base/edit_inventory/components/component_lists.h"
#include "base/include/item_fields.h"
#include "base/include/messages.h"
#include "base/include/product_screens.h"
#include "base/include/screen.h"
#include "layouts/RSEditProdAssm.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "platform/framework/line_list.h"
#include "platform/framework/progress.h"

namespace {

using namespace layouts::RSEditProdAssm;

struct ComponentLine {
  Text<15> code;
  Text<31> description;
  double quantity = 0;
  int fraction = 1;
};

// An item that is not on file is blank.
ComponentLine LineOf(const Text<15>& code, const TagProduct& item, double quantity) {
  return {code, item.description, quantity, std::max<int>(*item.purchaseFraction, 1)};
}

class ComponentEntryScreen {
 public:
  ComponentEntryScreen(ComponentFiles& files, const TagProduct& product)
      : files_(files), product_(product.code) {
    form_.SetText(kCode, product.code);
    form_.SetText(kDescription, product.description);
    form_.onStart = [] { return Hook::kEnterLines; };
    ConfirmExitOnEscape(form_);
    lines_.onShowLine = [this](const ComponentLine& line) {
      lines_.SetText(kCode, line.code);
      lines_.SetText(kDescription, line.description);
      FieldSetQuantity(lines_, kUnits, line.quantity, line.fraction);
    };
    lines_.onEnterLine = [this] {
      edited_ = lines_.current() ? *lines_.current() : ComponentLine();
      return Hook::kContinue;
    };
    lines_.OnExit(kCode, [this] { return CheckCode(); });
    lines_.onLeaveLine = [this] { return StoreLine(); };

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kKeyDelete | kKeyLineDelete);
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF6, [this] {
      return MsgConfirm(Msg::kAskDeleteWholeList) ? Finish("RSMsgDeletingAssembly", {})
                                                  : Hook::kRefuse;
    });
    keys.Bind(Key::kShiftF6, [this] { return RemoveLine(); });
    for (const Key key : {Key::kF6, Key::kShiftF6}) keys.SetChecksField(key, false);
    keys.Bind(Key::kF10, [this] { return Finish("RSMsgWritingAssembly", NumberedList()); });
  }

  void Run() {
    if (Succeeded(Load())) ZqFxFormRun(form_);
  }

 private:
  // The first two also name the product above the lines.

  Outcome Load() {
    const auto list = files_.ReadList(product_);
    if (!list) return list;
    for (const TagAssemblyComponent& line : *list) {
      const auto item = files_.Peek(line.component);
      if (item.failed()) return item;
      lines_.Append(LineOf(line.component, *item, line.quantity));
    }
    return files_.SetHasComponents(product_, !list->empty());
  }

  bool IsOnAnotherLine(std::string_view code) {
    return std::any_of(lines_.begin(), lines_.end(), [&](const ComponentLine& line) {
      return &line != lines_.current() && line.code == code;
    });
  }

  Hook CheckCode() {
    const std::string code = lines_.Text(kCode);
    if (code.empty()) {
      const bool movesOn = form_.lastKey() == Key::kEnter || form_.lastKey() == Key::kTab;
      return lines_.onBlankLine() && !movesOn ? Hook::kContinue : Refuse(Msg::kProductIsBlank);
    }
    if (edited_.code == code) return Hook::kContinue;
    if (product_ == code) return RefuseCode(Msg::kProductInOwnList);

    const auto item = files_.Peek(code);
    if (item.failed()) return Refuse(item.error());
    if (!item) return RefuseCode(Msg::kProductNotFound);
    if (item->tracking == InventoryTracking::kNonInventory) {
      return RefuseCode(Msg::kProductMustBeStocked);
    }
    if (item->tracking != InventoryTracking::kService && IsOnAnotherLine(code)) {
      return RefuseCode(Msg::kComponentAlreadyListed);
    }
    edited_ = LineOf(item->code, *item, 0);
    lines_.SetText(kDescription, edited_.description);
    lines_.SetText(kUnits, "");
    return Hook::kContinue;
  }

  Hook RefuseCode(MessageId message) {
    MsgShow(message);
    lines_.SetText(kCode, "");
    return Hook::kRefuse;
  }

  Hook StoreLine() {
    if (lines_.IsBlank(kCode) || !lines_.LineChanged()) return Hook::kContinue;
    const auto quantity = FieldGetQuantity(lines_, kUnits, edited_.fraction);
    if (!quantity) return lines_.GoTo(kUnits);
    edited_.quantity = *quantity;
    if (lines_.onBlankLine()) {
      lines_.Append(edited_);
    } else {
      *lines_.current() = edited_;
    }
    return Hook::kLineAccepted;
  }

  Hook RemoveLine() {
    if (lines_.onBlankLine()) return Refuse(Msg::kLineIsEmpty);
    lines_.RemoveCurrent();
    return Hook::kLinesChanged;
  }

  Hook LookUp() {
    const auto code = files_.LookUp(lines_.Text(kCode), ItemEditing::kBarred);
    if (!code) return Hook::kRefuse;
    lines_.SetText(kCode, *code);
    return CheckCode() == Hook::kContinue ? Hook::kValueSet : lines_.GoTo(kCode);
  }

  ComponentList NumberedList() {
    ComponentList list;
    for (const ComponentLine& line : lines_) {
      list.push_back({product_, static_cast<int16_t>(list.size()), line.code, line.quantity});
    }
    return list;
  }

  Hook Finish(std::string_view notice, const ComponentList& list) {
    // Another station may have stored an assembly of the product since the list was opened.
    const auto pending = files_.HasPendingAssembly(product_);
    if (!Succeeded(pending)) return Hook::kRefuse;
    if (*pending) return Refuse(Msg::kProductAssemblyPending);
    const ProgressWindow progress(notice);
    return Succeeded(files_.WriteList(product_, list)) ? Hook::kEndForm : Hook::kRefuse;
  }

  ComponentFiles& files_;
  Window window_{layouts::RSEditProdAssm::kLayoutName};
  Form form_{window_};
  LineList<ComponentLine> lines_{form_};
  const Text<15> product_;
  ComponentLine edited_;  // the current line, with the code that was last accepted
};

}  // namespace

void EditProdAssm(std::string_view product) {
  ComponentFiles files;
  if (!files.Open()) return;
  const auto pending = files.HasPendingAssembly(product);
  if (!Succeeded(pending)) return;
  if (*pending) return MsgShow(Msg::kProductAssemblyPending);
  const auto locked = files.products.Find(product, Lock::kMultiple);
  if (Succeeded(locked)) ComponentEntryScreen(files, *locked).Run();
}
