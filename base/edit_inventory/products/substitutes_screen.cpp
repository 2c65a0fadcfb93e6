#include "base/edit_inventory/products/sub_screens.h"
#include "base/include/delete_matching.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/substitute_product.h"
#include "base/include/screen.h"
#include "layouts/RSEditAltProduct.h"
#include "messages/inventory.h"
#include "platform/framework/line_list.h"
#include "platform/framework/progress.h"

namespace {

using namespace layouts::RSEditAltProduct;

class SubstitutesScreen {
 public:
  SubstitutesScreen(DataFile<TagProduct>& products, const TagProduct& product)
      : products_(products), product_(product.code) {
    form_.SetText(kProduct, product.code);
    form_.SetText(kProductDescription, product.description);
    form_.onStart = [] { return Hook::kEnterLines; };
    ConfirmExitOnEscape(form_);
    lines_.onShowLine = [this](const TagAltProduct& line) {
      lines_.SetText(kProduct, line.substitute);
      lines_.SetText(kProductDescription, line.description);
    };
    lines_.OnExit(kProduct, [this] { return CheckCode(); });
    lines_.onLeaveLine = [this] { return StoreLine(); };

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kKeyDelete | kKeyLineDelete);
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF6, [this] { return DeleteList(); });
    keys.Bind(Key::kShiftF6, [this] {
      lines_.RemoveCurrent();
      return Hook::kLinesChanged;
    });
    keys.SetChecksField(Key::kShiftF6, false);
    keys.Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(substitutes_) != Status::kOk) return;
    auto walk = substitutes_.Matching(product_);
    for (const TagAltProduct& line : walk) lines_.Append(line);
    if (Succeeded(walk.outcome())) ZqFxFormRun(form_);
  }

 private:
  // Of the product above the lines, and of a line.

  Hook CheckCode() {
    const std::string code = lines_.Text(kProduct);
    if (code.empty()) {
      const bool passing = lines_.onBlankLine() && form_.lastKey() != Key::kEnter;
      return passing ? Hook::kContinue : Refuse(Msg::kProductIsBlank);
    }
    if (lines_.current() && lines_.current()->substitute == code) {
      lines_.SetText(kProductDescription, lines_.current()->description);
      return Hook::kContinue;
    }

    if (product_ == code) return RefuseCode(Msg::kProductInOwnList);
    const auto substitute = products_.Peek(code);
    if (substitute.failed()) return Refuse(substitute.error());
    if (!substitute) return RefuseCode(Msg::kProductNotFound);
    if (substitute->tracking == InventoryTracking::kNonInventory) {
      return RefuseCode(Msg::kProductMustBeStocked);
    }
    for (const TagAltProduct& line : lines_) {
      if (line.substitute == code) return RefuseCode(Msg::kSubstituteAlreadyListed);
    }
    lines_.SetText(kProductDescription, substitute->description);
    return Hook::kContinue;
  }

  Hook RefuseCode(MessageId message) {
    MsgShow(message);
    lines_.SetText(kProduct, "");
    return Hook::kRefuse;
  }

  Hook StoreLine() {
    if (lines_.IsBlank(kProduct)) return Hook::kContinue;
    TagAltProduct line;
    line.product = product_;
    line.substitute = lines_.Text(kProduct);
    line.description = lines_.Text(kProductDescription);
    if (lines_.onBlankLine()) {
      lines_.Append(line);
    } else {
      *lines_.current() = line;
    }
    return Hook::kLineAccepted;
  }

  Hook LookUp() {
    if (LookupIntoField(form_, LookupProduct, products_) == Hook::kRefuse) return Hook::kRefuse;
    return CheckCode() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
  }

  Hook DeleteList() {
    if (!MsgConfirm(Msg::kAskDeleteWholeList)) return Hook::kRefuse;
    const ProgressWindow progress("RSMsgDeletingAssembly");
    return Succeeded(Rewrite({})) ? Hook::kEndForm : Hook::kRefuse;
  }

  Hook Save() {
    const ProgressWindow progress("RSMsgWritingAltProd");
    return Succeeded(Rewrite({lines_.begin(), lines_.end()})) ? Hook::kEndForm : Hook::kRefuse;
  }

  Outcome Rewrite(std::vector<TagAltProduct> list) {
    RecMgrTransaction transaction;
    Outcome written = DeleteMatching(substitutes_, product_);
    for (int16_t sequence = 0; TagAltProduct & line : list) {
      line.sequence = sequence++;
      if (written) written = substitutes_.Insert(line);
    }
    if (written) transaction.Commit();
    return written;
  }

  DataFile<TagProduct>& products_;
  DataFile<TagAltProduct> substitutes_{FileNo::kSubstitutes};
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<TagAltProduct> lines_{form_};
  const Text<15> product_;
};

}  // namespace

void EditAltProduct(DataFile<TagProduct>& products, std::string_view code) {
  const auto product = products.Find(code, Lock::kMultiple);
  if (Succeeded(product)) SubstitutesScreen(products, *product).Run();
  products.Unlock();
}
