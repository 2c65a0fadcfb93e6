// The screen on which a product of an invoice line is assembled at once from its components.
#include "menus/transactions/assembly/fly_screen.h"

#include <algorithm>
#include <cmath>

#include "base/include/item_files.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/status_window.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "layouts/RSAMFlyTran.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "menus/transactions/assembly/assembly_entry_rules.h"
#include "menus/transactions/assembly/bill_of_materials.h"
#include "menus/transactions/assembly/immediate_posting.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "platform/framework/line_list.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSAMFlyTran;

// A stored line of the transaction, as it was when the cursor came to it.
struct FlyRow {
  std::optional<Position> position;
  TagAsmTranLine line;
};

class FlyScreen {
 public:
  FlyScreen(const TagProduct& product, Date date)
      : assembly_(AsmFlyPrepare(product, date)),
        method_(SettingsSystemChar(&TagSystemPref::costingMethod)) {
    form_.onEscape = [this] {
      if (form_.inLines()) return Refuse(Msg::kFinishEntryFirst);
      return ScreenConfirmExit(form_);
    };
    form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
    form_.OnExit(kQuantity, [this] { return Build(); });
    rows_.onShowLine = [this](const FlyRow& row) { ShowRow(row.line); };
    rows_.onEnterLine = [this] {
      if (rows_.onBlankLine()) ShowRow({});
      return Hook::kContinue;
    };
    rows_.onLeaveLine = [this] { return StoreRow(); };
    KeyBarSetup(form_.keys(), kKeyLookUp | kKeyDelete | kKeyLineDelete, Lines::kFlyAssemblyKeys);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kShiftF7, [this] { return PostAndPrint(); });
    form_.keys().Bind(Key::kF6, [this] { return Delete(); });
    form_.keys().Bind(Key::kShiftF6, [this] { return DeleteRow(); });
    form_.keys().Bind(Key::kF10, [this] { return Post(); });
    form_.keys().SetChecksField(Key::kF6, false);
    form_.keys().SetChecksField(Key::kShiftF6, false);
    EnableBuilt(false);
  }

  // The number of the posted transaction, or empty.
  std::string Run() {
    if (books_.Open() != Status::kOk || !items_.Open()) return {};
    form_.Show();
    form_.SetText(kProductCode, assembly_.header.product);
    if (const auto product = books_.products.Peek(assembly_.header.product)) {
      form_.SetText(kProductDescription, product->description);
    }
    ZqFxFormRun(form_);
    // Nothing is left behind by a transaction that was built and not posted.
    if (built_ && !posted_) (void)AsmFlyDeleteTransaction(books_, assembly_.header);
    books_.products.Unlock();
    return posted_ ? assembly_.header.number.str() : std::string();
  }

 private:
  // Posts, then prints what was built.
  Hook PostAndPrint() {
    if (assembly_.header.number.blank()) return Refuse(Msg::kNoComponentRecords);
    std::vector<TagAsmTranLine> lines;
    for (const FlyRow& row : rows_) {
      if (row.position) lines.push_back(row.line);
    }
    const Hook posted = Post();
    if (posted == Hook::kEndForm) AsmPrintBOM(assembly_.header, lines);
    return posted;
  }

  void EnableBuilt(bool built) {
    for (const Key key : {Key::kF6, Key::kF10, Key::kShiftF6, Key::kShiftF7}) {
      form_.keys().Enable(key, built);
    }
  }

  Hook Build() {
    if (built_ || IsBackwardKey(form_.lastKey())) return Hook::kContinue;
    const double quantity = std::floor(LeadingNumber(form_.Text(kQuantity)));
    if (quantity < 1) return Refuse(Msg::kQuantityBelowOne);
    assembly_.header.reference = form_.Text(kReference);
    assembly_.header.quantity = quantity;
    if (!AsmFlyBuild(books_, assembly_, method_)) return Hook::kRefuse;
    built_ = true;
    for (const Position position : assembly_.rows) {
      const auto line = books_.lines.At(position);
      if (line) rows_.Append({position, *line});
    }
    form_.Protect({kReference, kQuantity}, true);
    EnableBuilt(true);
    return Hook::kContinue;
  }

  void ShowRow(const TagAsmTranLine& line) {
    const int fraction = line.fraction;
    const bool blank = line.component.blank();
    rows_.SetText(kLineComponent, line.component);
    rows_.SetText(kLineAvailable, blank ? "" : QuantityToText(line.available, fraction));
    rows_.SetText(kLineNeeded, blank ? "" : QuantityToText(line.needed, fraction));
    rows_.SetText(kLineShort, blank ? "" : QuantityToText(line.shortage, fraction));
    rows_.SetText(kLineNewOnHand, blank ? "" : QuantityToText(line.newOnHand, fraction));
    rows_.SetText(kLineOverride, blank ? "" : line.overridden ? "Y" : "N");
  }

  // A changed or new row goes to the file at once, with its commitment and the total.
  Hook StoreRow() {
    FlyRow* row = rows_.current();
    const std::string code = ZqFxStrTrim(rows_.Text(kLineComponent));
    if (code.empty()) {
      if (!row && (IsBackwardKey(form_.lastKey()) || form_.lastKey() == Key::kF10)) {
        return Hook::kContinue;
      }
      return row ? Hook::kContinue : Refuse(Msg::kProductIsBlank);
    }
    if (code == assembly_.header.product) return Refuse(Msg::kProductInOwnList);
    if (!rows_.LineChanged() && row) return Hook::kContinue;
    auto component = AsmReadComponent(books_, code);
    if (!component) return Hook::kRefuse;
    const int fraction = std::holds_alternative<TagProduct>(*component)
                             ? std::get<TagProduct>(*component).purchaseFraction
                             : std::get<TagService>(*component).fraction;
    const auto needed = ZqFxTextToNumber(rows_.Text(kLineNeeded), fraction);
    if (!needed || *needed < 0) return Refuse(Msg::kQuantityIsInvalid);
    const std::string overridden = ZqFxStrTrim(rows_.Text(kLineOverride));
    if (!overridden.empty() && overridden != "Y" && overridden != "N") return Hook::kRefuse;

    if (row && std::holds_alternative<TagProduct>(*component)) {
      // What the row committed already is there for it.
      auto& product = std::get<TagProduct>(*component);
      if (row->line.component == product.code) product.committed -= row->line.needed;
    }
    TagAsmTranLine line = AsmLineFor(*component, AssemblyKind::kAssemble, *needed, method_);
    line.overridden = overridden == "Y";
    if (!AsmFlyWriteLine(books_, assembly_, row ? row->position : std::nullopt, line)) {
      return Hook::kRefuse;
    }
    if (row) {
      row->line = *books_.lines.At(*row->position);
    } else {
      rows_.Append({assembly_.rows.back(), *books_.lines.At(assembly_.rows.back())});
    }
    return Hook::kLineAccepted;
  }

  // Before the build, another product to build.
  Hook LookUpProduct() {
    if (built_) return Hook::kRefuse;
    const auto chosen = LookupProduct(assembly_.header.product.str(), books_.products);
    if (!chosen) return Hook::kRefuse;
    const auto product = AsmEntryCheckProduct(books_, chosen->code);
    if (!product) return Hook::kRefuse;
    assembly_.header.product = product->code;
    assembly_.header.purchaseFraction = product->purchaseFraction;
    form_.SetText(kProductCode, product->code);
    form_.SetText(kProductDescription, product->description);
    return Hook::kRefuse;
  }

  // A product or a service for the component column.
  Hook LookUp() {
    if (!form_.inLines()) return LookUpProduct();
    if (rows_.field() != kLineComponent) return Hook::kRefuse;
    const auto code = items_.LookUp(rows_.Text(kLineComponent), ItemEditing::kBarred);
    if (!code) return Hook::kRefuse;
    rows_.SetText(kLineComponent, *code);
    return Hook::kValueSet;
  }

  Hook DeleteRow() {
    const FlyRow* row = rows_.current();
    if (!row) return Refuse(Msg::kLineIsEmpty);
    const auto index = std::find(assembly_.rows.begin(), assembly_.rows.end(), *row->position);
    if (index == assembly_.rows.end()) return Hook::kRefuse;
    if (!AsmFlyDeleteLine(books_, assembly_, index - assembly_.rows.begin())) return Hook::kRefuse;
    rows_.RemoveCurrent();
    return Hook::kLinesChanged;
  }

  Hook Delete() {
    if (!MsgConfirm(Msg::kAskDeleteAssembly)) return Hook::kRefuse;
    if (!AsmFlyDeleteTransaction(books_, assembly_.header)) return Hook::kRefuse;
    built_ = false;
    return Hook::kEndForm;
  }

  Hook Post() {
    if (rows_.empty()) return Hook::kRefuse;
    if (!AssemblyPostImmediate(books_, assembly_.header.number)) return Hook::kRefuse;
    posted_ = true;
    const double built = books_.headers.Peek(assembly_.header.number)->totalCost;
    StatusShowResult(StatusTemplate::kPosted, 1, built, built);
    return Hook::kEndForm;
  }

  AssemblyBooks books_;
  ItemFiles items_;
  FlyAssembly assembly_;
  CostingMethod method_;
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<FlyRow> rows_{form_};
  bool built_ = false;
  bool posted_ = false;
};

}  // namespace

std::string AssemblyOnTheFly(const TagProduct& product, Date date) {
  if (!UserMayRunCommand(CommandId::kAssemblyEntry)) return {};
  return FlyScreen(product, date).Run();
}
