#include <utility>
#include <vector>

#include "base/include/dictionary.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/trans_info.h"
#include "base/include/report.h"
#include "base/include/transaction_lookups.h"
#include "dictionary/labels.h"
#include "layouts/RSBIPOProdLabels.h"
#include "layouts/RSProdLabels.h"
#include "menus/reports/labels/product_labels.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"

namespace {

constexpr std::string_view kProductWorkFile = "LBL";
constexpr std::string_view kLineWorkFile = "TEMPPROD.DB";
constexpr std::string_view kByNumberTitle = " - LabelPRS1";
constexpr std::string_view kByProductTitle = " - LabelPRS2";

const KeySegment kNumberSegment{offsetof(TagProdLabelWork, number),
                                sizeof(TagProdLabelWork::number)};
const KeySegment kProductSegment{offsetof(TagProdLabelWork, product),
                                 sizeof(TagProdLabelWork::product)};
const KeySegment kDescriptionSegment{offsetof(TagProdLabelWork, description),
                                     sizeof(TagProdLabelWork::description)};
const KeySegment kPrintSegment{offsetof(TagProdLabelWork, print), 1};

FileSpec WorkSpec(KeySegment first, KeySegment last) {
  return {.recordLength = sizeof(TagProdLabelWork),
          .pageSize = 1024,
          .keys = {{{first, kPrintSegment, last}}}};
}

LookUpColumns WorkColumns(std::initializer_list<int> fields) {
  return DictReadColumns(DictTable(kLineWorkFile), DictFields(fields)).value_or(LookUpColumns{});
}

// A product to label, read only when its labels are about to print.
struct ProductToLabel {
  Text<15> code;
  int count = 0;
};

// Shows the read that ended a walk early, if one did, once the run has come to it; then nothing
// is left.
std::optional<ProductLabelItem> EndOfRun(std::optional<FileError>& stop) {
  if (stop) MsgFileError(*std::exchange(stop, std::nullopt));
  return std::nullopt;
}

// The products of a walk in turn.
LabelSource<TagProduct> InTurn(LabelGathering<ProductLabelItem> gathered) {
  return [gathered = std::move(gathered),
          next = size_t{0}]() mutable -> std::optional<ProductLabelItem> {
    if (next == gathered.items.size()) return EndOfRun(gathered.stop);
    return gathered.items[next++];
  };
}

// Each product read in turn, as the run comes to it; one that cannot be read is shown, and ends
// the run after the labels before it. After the last one comes the read that stopped their walk.
LabelSource<TagProduct> AsTheyPrint(DataFile<TagProduct>& products,
                                    std::vector<ProductToLabel> wanted,
                                    std::optional<FileError> stop = std::nullopt) {
  return [&products, wanted = std::move(wanted), stop = std::move(stop),
          next = size_t{0}]() mutable -> std::optional<ProductLabelItem> {
    if (next == wanted.size()) return EndOfRun(stop);
    const ProductToLabel& one = wanted[next++];
    const auto product = products.Find(one.code);
    if (!Succeeded(product)) return std::nullopt;
    return ProductLabelItem{*product, one.count};
  };
}

// A list to pick from holds every record that qualifies, or none: a walk that ended early is said
// and picks nothing.
template <class Item>
bool Whole(const LabelGathering<Item>& gathered) {
  if (gathered.stop) MsgFileError(*gathered.stop);
  return !gathered.stop;
}

// The rows picked in the list, in its order. Nothing when the list cannot be read, which has been
// shown.
std::optional<std::vector<ProductToLabel>> ReadPicked(WorkFile<TagProdLabelWork>& work) {
  std::vector<ProductToLabel> picked;
  auto walk = work.All();
  for (const TagProdLabelWork& row : walk) {
    if (row.print) picked.push_back({row.product, row.count});
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  return picked;
}

// Writes the rows of the list while the progress window shows. False when the user stopped.
template <class Source, class MakeRow>
bool FillWork(WorkFile<TagProdLabelWork>& work, const std::vector<Source>& sources,
              MakeRow makeRow) {
  ProgressWindow progress("RSMsgCreateFile", static_cast<int64_t>(sources.size()));
  for (const Source& source : sources) {
    if (ReportCheckBreak()) return false;
    if (!Succeeded(work.Insert(makeRow(source)))) return false;
    progress.Step();
  }
  return true;
}

namespace products {

using namespace layouts::RSProdLabels;

class ProductLabelScreen {
 public:
  ProductLabelScreen();
  void Run();

 private:
  LabelScope Scope() const { return static_cast<LabelScope>(form_.Choice(kScope)); }
  Hook CheckScope();
  Hook LookUp();
  Hook Print();
  std::optional<std::vector<ProductToLabel>> Pick(const std::vector<ProductLabelItem>& items);

  DataFile<TagProduct> products_{FileNo::kProducts};
  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  LabelStockFields stock_{form_, LabelKind::kProduct, kLabelType, kPrintMode};
};

ProductLabelScreen::ProductLabelScreen() {
  form_.OnExit(kScope, [this] { return CheckScope(); });
  form_.OnExit(kTo, [this] { return LabelCheckRange(form_, kFrom, kTo); });
  LabelBindKeys(form_, stock_, general_,
                {.slot = FormatSlot::kProductLabel,
                 .context = MergeContext::kProductLabels,
                 .lookUp = [this] { return LookUp(); },
                 .print = [this] { return Print(); }});
}

void ProductLabelScreen::Run() {
  if (FileOpenList(products_, general_) != Status::kOk || !stock_.Read(general_)) return;
  form_.SetNumber(kNumberOfCopies, 1);
  stock_.Show();
  CheckScope();
  ZqFxFormRun(form_);
}

Hook ProductLabelScreen::CheckScope() {
  const bool all = Scope() == LabelScope::kAll;
  if (all) {
    form_.SetText(kFrom, "");
    form_.SetText(kTo, "");
  }
  form_.Protect({kFrom, kTo}, all);
  return Hook::kContinue;
}

Hook ProductLabelScreen::LookUp() {
  const int field = form_.field();
  if (field != kFrom && field != kTo) return Hook::kRefuse;
  const auto product = LookupProduct(form_.Text(field), products_);
  if (!product) return Hook::kRefuse;
  form_.SetText(field, product->code);
  return Hook::kSetAndMoveOn;
}

Hook ProductLabelScreen::Print() {
  if (const auto failed = stock_.SaveMode(general_)) return *failed;
  const auto file = LabelTemplateFile(FormatSlot::kProductLabel);
  if (!file) return Hook::kRefuse;
  const LabelRun run{
      .command = CommandId::kProductLabels, .templateFile = *file, .stock = stock_.stock()};
  const auto labels = LabelRunPrepare(run);
  if (!labels) return Hook::kRefuse;

  const int copies = form_.Integer(kNumberOfCopies);
  const LabelRange range =
      Scope() == LabelScope::kAll
          ? LabelRange{}
          : LabelRange{LabelRangeText(form_, kFrom, false), LabelRangeText(form_, kTo, false)};
  auto gathered = ProductLabelsGather(products_, range, copies);
  if (!gathered) return Hook::kEndForm;
  if (Scope() != LabelScope::kSelect) {
    LabelsPrint(run, *labels, InTurn(std::move(*gathered)));
    return Hook::kEndForm;
  }
  if (!Whole(*gathered)) return Hook::kEndForm;
  if (auto picked = Pick(gathered->items)) {
    LabelsPrint(run, *labels, AsTheyPrint(products_, std::move(*picked)));
  }
  return Hook::kEndForm;
}

std::optional<std::vector<ProductToLabel>> ProductLabelScreen::Pick(
    const std::vector<ProductLabelItem>& items) {
  WorkFile<TagProdLabelWork> work;
  if (FileCreateTemp(work, kProductWorkFile, WorkSpec(kProductSegment, kDescriptionSegment),
                     OpenMode::kAccelerated) != Status::kOk) {
    return std::nullopt;
  }
  const bool filled = FillWork(work, items, [](const ProductLabelItem& item) {
    TagProdLabelWork row;
    row.product = item.record.code;
    row.description = item.record.description;
    row.print = true;
    row.count = static_cast<int16_t>(item.count);
    return row;
  });
  using namespace ProdLabelWorkField;
  const LookUpColumns columns = WorkColumns({kProduct, kDescription, kPrint, kCount});
  if (!filled || columns.empty()) return std::nullopt;
  if (!LabelPickList(work, ZqFxResString(Res::kProductLabelListTitle), columns)) {
    return std::nullopt;
  }
  return ReadPicked(work);
}

}  // namespace products

namespace lines {

using namespace layouts::RSBIPOProdLabels;

constexpr int kSalesUnits = 1;
constexpr int kPurchaseUnits = 2;
constexpr int kByNumber = 1;

struct Files {
  FileNo lines;
  FileNo headers;
  TransKind numbering;
};
Files FilesOf(CommandId command) {
  if (command == CommandId::kBillingProductLabels) {
    return {FileNo::kBillingLines, FileNo::kBillingHeaders, TransKind::kInvoice};
  }
  return {FileNo::kPurchasingLines, FileNo::kPurchasingHeaders, TransKind::kPurchaseReturn};
}

class DocProductLabelScreen {
 public:
  explicit DocProductLabelScreen(CommandId command);
  void Run();

 private:
  LabelScope Scope() const { return static_cast<LabelScope>(form_.Choice(kScope)); }
  bool ByNumber() const { return form_.Choice(kPrintBy) == kByNumber; }
  int From() const { return ByNumber() ? kFromNumber : kFromProduct; }
  int To() const { return ByNumber() ? kToNumber : kToProduct; }
  void ShowRangePair();
  Hook CheckScope();
  Hook CheckPrintBy();
  Hook CheckEnd(int field);
  Hook LookUp();
  Hook Print();
  std::optional<std::vector<ProductToLabel>> Pick(const std::vector<DocLabelLine>& found);

  CommandId command_;
  Files files_;
  DataFile<TagDocLine> lines_{files_.lines};
  DataFile<TagDocHdr> headers_{files_.headers};
  DataFile<TagProduct> products_{FileNo::kProducts};
  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  LabelStockFields stock_{form_, LabelKind::kDocumentProduct, kLabelType, kPrintMode};
  bool zeroFill_ = false;
};

DocProductLabelScreen::DocProductLabelScreen(CommandId command)
    : command_(command), files_(FilesOf(command)) {
  form_.OnExit(kScope, [this] { return CheckScope(); });
  form_.OnExit(kPrintBy, [this] { return CheckPrintBy(); });
  for (const int field : {kFromNumber, kToNumber, kFromProduct, kToProduct}) {
    form_.OnExit(field, [this, field] { return CheckEnd(field); });
  }
  LabelBindKeys(form_, stock_, general_,
                {.slot = FormatSlot::kDocumentProductLabel,
                 .context = MergeContext::kProductLabels,
                 .lookUp = [this] { return LookUp(); },
                 .print = [this] { return Print(); }});
}

void DocProductLabelScreen::Run() {
  if (FileOpenList(lines_, headers_, products_, general_) != Status::kOk ||
      !stock_.Read(general_)) {
    return;
  }
  const auto info = SettingsRead<TagTransInfo>(general_);
  zeroFill_ = info && !info->forms[files_.numbering].assignOwnNumber;
  stock_.Show();
  if (command_ == CommandId::kBillingProductLabels) {
    form_.SetChoice(kNumberOfCopiesBasedOn, kSalesUnits);
    form_.Protect(kNumberOfCopiesBasedOn);
  }
  ShowRangePair();
  CheckScope();
  ZqFxFormRun(form_);
}

void DocProductLabelScreen::ShowRangePair() {
  form_.Hide({kFromNumber, kToNumber}, !ByNumber());
  form_.Hide({kFromProduct, kToProduct}, ByNumber());
  form_.Protect({From(), To()}, Scope() == LabelScope::kAll);
}

Hook DocProductLabelScreen::CheckScope() {
  const bool all = Scope() == LabelScope::kAll;
  if (all) {
    form_.SetText(From(), "");
    form_.SetText(To(), "");
  }
  form_.Protect({From(), To()}, all);
  form_.SetYes(kIncludePostedTransactions, !all);
  return Hook::kContinue;
}

Hook DocProductLabelScreen::CheckPrintBy() {
  ShowRangePair();
  if (form_.FieldChanged()) {
    form_.SetText(From(), "");
    form_.SetText(To(), "");
  }
  return Hook::kContinue;
}

Hook DocProductLabelScreen::CheckEnd(int field) {
  LabelZeroFillField(form_, field, zeroFill_ && ByNumber());
  if (field == kToNumber || field == kToProduct) return LabelCheckRange(form_, From(), To());
  return Hook::kContinue;
}

Hook DocProductLabelScreen::LookUp() {
  const int field = form_.field();
  if (field != From() && field != To()) return Hook::kRefuse;
  const auto line = LookupInvoiceLine(ByNumber() ? form_.Text(field) : std::string(), lines_);
  if (!line) return Hook::kRefuse;
  form_.SetText(field, ByNumber() ? line->key.number.str() : line->item.str());
  return Hook::kSetAndMoveOn;
}

Hook DocProductLabelScreen::Print() {
  if (const auto failed = stock_.SaveMode(general_)) return *failed;
  const auto file = LabelTemplateFile(FormatSlot::kDocumentProductLabel);
  if (!file) return Hook::kRefuse;
  const LabelRun run{.command = command_, .templateFile = *file, .stock = stock_.stock()};
  const auto labels = LabelRunPrepare(run);
  if (!labels) return Hook::kRefuse;

  DocLabelOptions options{.byProductCode = !ByNumber(),
                          .purchaseUnits = command_ != CommandId::kBillingProductLabels &&
                                           form_.Choice(kNumberOfCopiesBasedOn) == kPurchaseUnits,
                          .includePosted = form_.IsYes(kIncludePostedTransactions)};
  if (Scope() != LabelScope::kAll) {
    options.range = {LabelRangeText(form_, From(), zeroFill_ && ByNumber()),
                     LabelRangeText(form_, To(), zeroFill_ && ByNumber())};
  }
  auto found = DocProductLabelsGather(lines_, headers_, options);
  if (!found) return Hook::kEndForm;
  if (Scope() == LabelScope::kSelect) {
    if (!Whole(*found)) return Hook::kEndForm;
    if (auto picked = Pick(found->items)) {
      LabelsPrint(run, *labels, AsTheyPrint(products_, std::move(*picked)));
    }
    return Hook::kEndForm;
  }
  std::vector<ProductToLabel> wanted;
  for (const DocLabelLine& one : found->items) wanted.push_back({one.line.item, one.count});
  LabelsPrint(run, *labels, AsTheyPrint(products_, std::move(wanted), std::move(found->stop)));
  return Hook::kEndForm;
}

// A row keeps its own count: one lowered to 0 in the list, or of a line without quantity, prints
// no labels, since the row does not say which line it came from.
std::optional<std::vector<ProductToLabel>> DocProductLabelScreen::Pick(
    const std::vector<DocLabelLine>& found) {
  WorkFile<TagProdLabelWork> work;
  const FileSpec spec = ByNumber() ? WorkSpec(kNumberSegment, kProductSegment)
                                   : WorkSpec(kProductSegment, kNumberSegment);
  if (FileCreateTemp(work, kLineWorkFile, spec, OpenMode::kAccelerated) != Status::kOk) {
    return std::nullopt;
  }
  const bool filled = FillWork(work, found, [](const DocLabelLine& one) {
    TagProdLabelWork row;
    row.number = one.line.key.number;
    row.product = one.line.item;
    row.description = one.line.description.view();
    row.print = true;
    row.count = static_cast<int16_t>(one.count);
    return row;
  });
  using namespace ProdLabelWorkField;
  const LookUpColumns columns = ByNumber() ? WorkColumns({kNumber, kProduct, kPrint, kCount})
                                           : WorkColumns({kProduct, kNumber, kPrint, kCount});
  if (!filled || columns.empty()) return std::nullopt;
  const std::string title = ZqFxResString(Res::kProductLabelListTitle) +
                            std::string(ByNumber() ? kByNumberTitle : kByProductTitle);
  if (!LabelPickList(work, title, columns)) return std::nullopt;
  return ReadPicked(work);
}

}  // namespace lines

}  // namespace

void ProductLabels() { products::ProductLabelScreen().Run(); }

void DocProductLabels(CommandId command) { lines::DocProductLabelScreen(command).Run(); }
