// The screen on which assemblies are entered, to be posted later: command 204.
#include "menus/transactions/assembly/assembly_entry_screen.h"

#include <algorithm>
#include <cmath>

#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/screen.h"
#include "base/include/system_preferences.h"
#include "base/include/transaction_lookups.h"
#include "layouts/RSAMTran.h"
#include "menus/transactions/assembly/assembly_entry_rules.h"
#include "menus/transactions/assembly/bill_of_materials.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "platform/framework/line_list.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSAMTran;

constexpr size_t kNumberDigits = 5;
constexpr int kAssemble = 1;  // the choices of the action, from 1
constexpr int kDisassemble = 2;

class AssemblyEntryScreen {
 public:
  AssemblyEntryScreen() {
    form_.onStart = [this] { return Start(); };
    form_.onEscape = [this] {
      if (form_.inLines()) return Refuse(Msg::kFinishEntryFirst);
      return ScreenConfirmExit(form_);
    };
    form_.OnExit(kNumber, [this] { return CheckNumber(); });
    form_.OnExit(kDate, [this] { return CheckDate(); });
    form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
    form_.OnExit(kProductCode, [this] { return CheckProduct(); });
    form_.OnExit(kQuantity, [this] { return CheckQuantity(); });
    rows_.SetBlankLine(false);
    rows_.onShowLine = [this](const AsmEntryLine& line) { ShowLine(line); };
    rows_.onLeaveLine = [this] { return TakeOverride(); };
    KeyBarSetup(form_.keys(), kKeyLookUp | kKeyDelete, Lines::kAssemblyKeys);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kShiftF7, [this] { return SaveAndPrint(); });
    form_.keys().Bind(Key::kF6, [this] { return Delete(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (!AsmEntryAllowed() || books_.Open() != Status::kOk) return;
    method_ = SettingsSystemChar(&TagSystemPref::costingMethod);
    ZqFxFormRun(form_);
  }

 private:
  TagAsmTranHdr& header() { return entry_.header; }

  // Saves, then prints what was saved.
  Hook SaveAndPrint() {
    if (header().number.blank()) return Refuse(Msg::kNoComponentRecords);
    const Hook result = Save();
    if (result == Hook::kRefuse) return result;
    std::vector<TagAsmTranLine> lines;
    for (const AsmEntryLine& line : entry_.lines) lines.push_back(line.line);
    AsmPrintBOM(header(), lines);
    return result;
  }

  void EnableSaving(bool enabled) {
    for (const Key key : {Key::kF6, Key::kF10, Key::kShiftF7}) form_.keys().Enable(key, enabled);
  }

  Hook Start() {
    rows_.RemoveAll();
    form_.SetDate(kDate, ZqFxDateCurrent());
    StartNew();
    form_.SetText(kNumber, "");
    form_.Protect({kNumber, kReference, kDate, kAction, kProductCode, kQuantity}, false);
    EnableSaving(false);
    return form_.GoTo(kNumber);
  }

  Hook CheckNumber() {
    std::string typed = ZqFxStrTrim(form_.Text(kNumber));
    if (typed.empty()) return ProposeNumber();
    typed = ZqFxStrZeroFill(typed, kNumberDigits);
    form_.SetText(kNumber, typed);
    if (typed == proposed_) return entry_.stored ? ProposeNumber() : Hook::kContinue;
    // A stored assembly keeps its product, which must still be one that can be built.
    auto opened = AsmEntryOpen(books_, typed);
    const auto product =
        opened ? AsmEntryCheckProduct(books_, opened->header.product) : std::nullopt;
    if (!product) {
      form_.SetText(kNumber, "");
      return Hook::kRefuse;
    }
    entry_ = *opened;
    product_ = *product;
    ShowStored();
    return Hook::kContinue;
  }

  // The number that the counter would give now, for a new assembly; without one nothing can be
  // entered.
  Hook ProposeNumber() {
    if (StartNew()) return Hook::kContinue;
    MsgShow(Msg::kNoNextNumber);
    return Hook::kEndForm;
  }

  // Leaves whatever was loaded for a new assembly, under the number proposed now if there is one.
  bool StartNew() {
    entry_ = AsmEntryStart(form_.DateOf(kDate));
    proposed_ = header().number.str();
    product_ = TagProduct();
    form_.SetText(kNumber, proposed_);
    for (const int field : {kReference, kProductCode, kProductDescription, kQuantity}) {
      form_.SetText(field, "");
    }
    form_.SetChoice(kAction, kAssemble);
    form_.Protect({kAction, kProductCode}, false);
    return !proposed_.empty();
  }

  // The kind and product of a stored assembly cannot change.
  void ShowStored() {
    form_.SetText(kReference, header().reference);
    form_.SetDate(kDate, header().date);
    form_.SetChoice(kAction, header().kind == AssemblyKind::kAssemble ? kAssemble : kDisassemble);
    form_.SetText(kProductCode, header().product);
    form_.SetText(kProductDescription, product_.description);
    form_.SetNumber(kQuantity, header().quantity);
    form_.Protect({kAction, kProductCode}, true);
  }

  Hook CheckDate() {
    if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;
    const Date date = form_.DateOf(kDate);
    if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);
    return PeriodOfDate(kCheckForEntry, date) ? Hook::kContinue : Hook::kRefuse;
  }

  Hook CheckProduct() {
    if (IsBackwardKey(form_.lastKey()) && form_.IsBlank(kProductCode)) return Hook::kContinue;
    const auto product = AsmEntryCheckProduct(books_, form_.Text(kProductCode));
    if (!product) return Hook::kRefuse;
    form_.SetText(kProductDescription, product->description);
    product_ = *product;
    return Hook::kContinue;
  }

  // The whole number of assemblies, and then the lines that it takes.
  Hook CheckQuantity() {
    if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;
    const double quantity = std::floor(LeadingNumber(form_.Text(kQuantity)));
    if (!entry_.stored) {
      const bool disassembles = form_.Choice(kAction) == kDisassemble;
      header().kind = disassembles ? AssemblyKind::kDisassemble : AssemblyKind::kAssemble;
    }
    if (header().kind == AssemblyKind::kDisassemble) {
      const auto limit = AsmEntryDisassemblyLimit(entry_, product_);
      if (limit && quantity > *limit) return Refuse(Msg::kDisassembleTooMany);
    }
    if (quantity < 1) return Refuse(Msg::kQuantityBelowOne);
    TakeHeader();
    header().quantity = quantity;
    if (!AsmEntryBuildLines(books_, entry_, method_)) return Hook::kRefuse;
    form_.SetText(kNumber, header().number);
    rows_.RemoveAll();
    for (const AsmEntryLine& line : entry_.lines) rows_.Append(line);
    form_.Protect({kNumber, kReference, kDate, kAction, kProductCode, kQuantity}, true);
    EnableSaving(true);
    return Hook::kContinue;
  }

  void TakeHeader() {
    header().reference = form_.Text(kReference);
    header().date = form_.DateOf(kDate);
    header().periodStamp = PeriodStampOfDate(header().date);
    header().product = form_.Text(kProductCode);
    header().purchaseFraction = product_.purchaseFraction;
  }

  void ShowLine(const AsmEntryLine& entryLine) {
    const TagAsmTranLine& line = entryLine.line;
    const int fraction = line.fraction;
    rows_.SetText(kLineComponent, line.component);
    rows_.SetText(kLineAvailable, QuantityToText(line.available, fraction));
    rows_.SetText(kLineNeeded, QuantityToText(line.needed, fraction));
    rows_.SetText(kLineShort, QuantityToText(line.shortage, fraction));
    rows_.SetText(kLineNewOnHand, QuantityToText(line.newOnHand, fraction));
    rows_.SetText(kLineOverride, line.overridden && !entryLine.isService ? "Yes" : "No");
  }

  Hook TakeOverride() {
    AsmEntryLine* line = rows_.current();
    if (!line) return Hook::kContinue;
    const std::string typed = ZqFxStrTrim(rows_.Text(kLineOverride));
    const bool yes = !typed.empty() && (typed[0] == 'Y' || typed[0] == 'y');
    AsmEntrySetOverride(*line, yes);
    const size_t index = rows_.currentIndex();
    if (index < entry_.lines.size()) entry_.lines[index] = *line;
    ShowLine(*line);
    return StaysOnLine() ? Hook::kRefuse : Hook::kContinue;
  }

  // Nothing lies above the first line or below the last, and only Up leaves the last one; the
  // keys of the key bar are not held.
  bool StaysOnLine() const {
    const Key key = form_.lastKey();
    const bool moves =
        IsForwardKey(key) || IsBackwardKey(key) || key == Key::kHome || key == Key::kEnd;
    if (!moves) return false;
    if (rows_.currentIndex() + 1 == rows_.size() && key != Key::kUp) return true;
    return rows_.currentIndex() == 0 && key == Key::kUp;
  }

  Hook LookUp() {
    if (form_.field() == kNumber) {
      const auto chosen = LookupAssemblyHistory(form_.Text(kNumber), books_.headers);
      if (!chosen) return Hook::kRefuse;
      if (chosen->reference == kDeletedReference) return Refuse(Msg::kTransactionDeleted);
      form_.SetText(kNumber, chosen->number);
      return Hook::kSetAndMoveOn;
    }
    if (form_.field() == kProductCode) {
      return LookupIntoField(form_, LookupProduct, books_.products);
    }
    return Hook::kRefuse;
  }

  Hook Save() {
    if (entry_.lines.empty()) return Hook::kRefuse;
    for (size_t index = 0; index < entry_.lines.size(); ++index) entry_.lines[index] = rows_[index];
    return AsmEntrySave(books_, entry_) ? Hook::kStartOver : Hook::kRefuse;
  }

  Hook Delete() {
    if (!MsgConfirm(Msg::kAskDeleteAssembly)) return Hook::kRefuse;
    return AsmEntryDelete(books_, entry_) ? Hook::kStartOver : Hook::kRefuse;
  }

  AssemblyBooks books_;
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<AsmEntryLine> rows_{form_};
  AsmEntry entry_;
  TagProduct product_;
  std::string proposed_;  // the number a new transaction would take
  CostingMethod method_ = CostingMethod::kAverage;
};

}  // namespace

void AssemblyTransactionEntry() { AssemblyEntryScreen().Run(); }
