// The lines of the journal's documents, summed by department and item, with the average amount
// for a measure against the item's price.
#include <algorithm>
#include <array>
#include <optional>

#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/service_as_product.h"
#include "keys/documents.h"
#include "menus/journals/documents/journal_run.h"
#include "messages/document_journals.h"
#include "messages/posting_errors.h"
#include "platform/values/numbers.h"

namespace {

// The places in Lines::kItemDistributionTexts.
enum TextLine : size_t {
  kDepartmentTotal,
  kGrandTotal,
  kProductTotal,
  kServiceTotal,
  kNonInventoryTotal,
  kNegativeTotal,
  kCodeTotal,
  kCodeType,
  kProductType,
  kServiceType,
  kNonInventoryType,
  kNegativeType,
  kMissingItem,
  kMissingCode,
  kBillingWord,
  kPurchasingWord,
  kTextCount,
};

struct KindTexts {
  DocLineKind kind;
  TextLine type;
  TextLine total;
};
constexpr KindTexts kKindTexts[] = {
    {DocLineKind::kProduct, kProductType, kProductTotal},
    {DocLineKind::kNonInventoryProduct, kNonInventoryType, kNonInventoryTotal},
    {DocLineKind::kNegativeProduct, kNegativeType, kNegativeTotal},
    {DocLineKind::kCode, kCodeType, kCodeTotal},
    {DocLineKind::kService, kServiceType, kServiceTotal},
};

// Null for the kinds of line that hold only text.
const KindTexts* TextsOf(const TagDocLine& line) {
  for (const KindTexts& texts : kKindTexts) {
    if (texts.kind == line.kind) return &texts;
  }
  return nullptr;
}

constexpr auto Headings(std::string_view priceHeading) {
  return std::to_array<TagRepColumn>({
      {.heading = "Dept.", .column = 0, .format = "%-5s"},
      {.heading = "Type", .column = 6, .format = "%-8s"},
      {.heading = "WHC", .column = 15, .format = "%-5s"},
      {.heading = "Item Number", .column = 21, .format = "%-20s"},
      {.heading = "Description", .column = 42, .format = "%-38s"},
      {.heading = "Units", .column = 81, .format = "%-7s"},
      {.heading = "Amount", .column = 89, .format = "%11s"},
      {.heading = "Avg./Unit", .column = 101, .format = "%11s"},
      {.heading = priceHeading, .column = 113, .format = "%11s"},
      {.heading = "% Variance", .column = 125, .format = "%11s"},
  });
}
constexpr auto kBillingHeadings = Headings("Sales Price");
constexpr auto kPurchasingHeadings = Headings("Last P.Price");

// The units are the text of the quantity, without blanks.
constexpr TagRepColumn kItemColumns[] = {
    {.column = 0, .format = "%-5s"},     {.column = 6, .format = "%-10s"},
    {.column = 15, .format = "%-5s"},    {.column = 21, .format = "%-20s"},
    {.column = 42, .format = "%-38s"},   {.column = 81, .format = "%5s", .align = Align::kRight},
    {.column = 89, .format = "%11.2f"},  {.column = 101, .format = "%11.2f"},
    {.column = 113, .format = "%11.2f"}, {.column = 125, .format = "%11.2f"},
};
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 42, .format = "%-14s"},
    {.column = 89, .format = "%11.2f"},
};

struct Item {
  bool onFile = false;
  std::string description;
  std::string warehouse;
  double price = 0;
  int fraction = 1;
};

class ItemDistribution {
 public:
  explicit ItemDistribution(DocJournalRun& run) : run_(run) {}
  void Print();

 private:
  Walk<TagDocLine> LinesInOrder();
  bool Includes(const TagDocLine& line);
  void Add(const TagDocLine& line);
  Item ReadItem(const TagDocLine& line);
  Item ItemOf(const TagProduct& product) const;
  Item MissingItem(const TagDocLine& line, const Outcome& read, MessageId message);
  void PrintBreaks(const TagDocLine* next);
  void PrintItem();
  void PrintAndClear(TextLine label, double& sum);
  void PrintHeading();
  void MakeRoom();

  DocJournalRun& run_;
  const TagJournalContext& context_ = run_.context;
  const std::vector<std::string> texts_ = ZqFxMsgLoadLines(Lines::kItemDistributionTexts);
  const ReportColumns headings_ =
      run_.billing ? ReportColumns(kBillingHeadings) : ReportColumns(kPurchasingHeadings);
  std::optional<TagDocHdr> header_;  // the one read last
  std::optional<TagDocLine> last_;   // the line added last
  Item item_;
  double quantity_ = 0;
  double itemSum_ = 0;
  double kindSum_ = 0;
  double departmentSum_ = 0;
  double grandSum_ = 0;
};

void ItemDistribution::Print() {
  if (texts_.size() < kTextCount) return;
  run_.headers.UseKey(DocHdrKey::kDocument);
  auto walk = LinesInOrder();
  for (const TagDocLine& line : walk) {
    if (ReportCheckBreak() || run_.report.stopped) return;
    if (!Includes(line)) continue;
    if (last_) {
      PrintBreaks(&line);
    } else {
      ReportNewPage(run_.report);
      PrintHeading();
    }
    MakeRoom();
    Add(line);
  }
  if (walk.failed()) MsgFileError(walk.error());
  if (!last_) return;
  PrintBreaks(nullptr);
  PrintAndClear(kGrandTotal, grandSum_);
}

Walk<TagDocLine> ItemDistribution::LinesInOrder() {
  if (context_.listing) {
    run_.lines.UseKey(run_.billing ? KeyNumber(BillingLineKey::kDepartment)
                                   : PurchasingLineKey::kDepartment);
    return run_.lines.All();
  }
  run_.lines.UseKey(run_.billing ? KeyNumber(BillingLineKey::kPeriodStamp)
                                 : PurchasingLineKey::kPeriodStamp);
  return run_.lines.Matching(context_.periodStamp);
}

bool ItemDistribution::Includes(const TagDocLine& line) {
  if (!TextsOf(line)) return false;
  if (!header_ || header_->key != line.key) {
    const auto header = run_.headers.Find({line.key.docClass, line.key.number, line.key.sequence});
    if (header.missing() || !Succeeded(header)) return false;
    header_ = *header;
  }
  return context_.listing ? JournalListingContains(context_, BytesOf(*header_)) : !header_->posted;
}

// A missing item is looked for at every line, so that each document that has it is named.
void ItemDistribution::Add(const TagDocLine& line) {
  if (!item_.onFile) item_ = ReadItem(line);
  const int sign = line.key.docClass == DocClass::kReturn ? -1 : 1;
  quantity_ += sign * line.shipped;
  for (double* sum : {&itemSum_, &kindSum_, &departmentSum_, &grandSum_}) {
    *sum += sign * line.extendedAmount;
  }
  last_ = line;
}

Item ItemDistribution::ReadItem(const TagDocLine& line) {
  if (line.kind == DocLineKind::kCode) {
    const auto code = run_.codes.Find(line.Code());
    if (code) return {.onFile = true, .description = code->description.str()};
    return MissingItem(
        line, code, run_.billing ? Msg::kPostBillingCodeMissing : Msg::kPostPurchasingCodeMissing);
  }
  if (line.kind == DocLineKind::kService) {
    const auto service = run_.services.Find(line.item);
    if (service) return ItemOf(ProdFromServiceRecord(*service));
    return MissingItem(line, service, Msg::kPostDocumentServiceMissing);
  }
  const auto product = run_.products.Find(line.item);
  if (!product) return MissingItem(line, product, Msg::kPostDocumentProductMissing);
  Item item = ItemOf(*product);
  item.warehouse = product->warehouse.str();
  return item;
}

Item ItemDistribution::ItemOf(const TagProduct& product) const {
  return {.onFile = true,
          .description = product.description.str(),
          .price = run_.billing ? product.salesPrice : product.lastPurchasePrice,
          .fraction = run_.billing ? product.salesFraction : product.purchaseFraction};
}

Item ItemDistribution::MissingItem(const TagDocLine& line, const Outcome& read, MessageId message) {
  const bool isCode = line.kind == DocLineKind::kCode;
  if (read.failed()) {
    MsgFileError(read.error());
  } else if (!context_.listing) {
    MsgErrorDialog(message, kButtonContinue, Logged::kYes,
                   {isCode ? line.Code() : line.item.view(),
                    texts_[run_.billing ? kBillingWord : kPurchasingWord], line.key.number});
  }
  return {.description = texts_[isCode ? kMissingCode : kMissingItem],
          .fraction = run_.billing ? line.salesFraction : line.purchaseFraction};
}

// Prints what ends before `next`; without one, everything ends. The page was checked before the
// last line was added, and is again before each total.
void ItemDistribution::PrintBreaks(const TagDocLine* next) {
  const bool departmentEnds = !next || next->department != last_->department;
  const bool kindEnds = departmentEnds || next->kind != last_->kind;
  if (kindEnds || next->item != last_->item) PrintItem();
  if (kindEnds) PrintAndClear(TextsOf(*last_)->total, kindSum_);
  if (departmentEnds) PrintAndClear(kDepartmentTotal, departmentSum_);
}

void ItemDistribution::PrintItem() {
  constexpr double kPercent = 100;
  const double average = ZqFxNumDivide(itemSum_, quantity_ / std::max(item_.fraction, 1));
  const double variance =
      ZqFxNumRound(ZqFxNumDivide(average - item_.price, item_.price) * kPercent);
  const std::string units = QuantityToText(quantity_, item_.fraction);
  const bool counted = last_->IsAmountLine();
  ReportWriteColumns(
      run_.report, kItemColumns,
      {last_->department, texts_[TextsOf(*last_)->type], item_.warehouse, last_->item,
       item_.description, BlankUnless(counted, units), itemSum_, BlankUnless(counted, average),
       BlankUnless(counted, item_.price), BlankUnless(counted, variance)});
  item_ = {};
  quantity_ = itemSum_ = 0;
}

// The totals at the end have a page check too, lest they run past the foot of the page.
void ItemDistribution::PrintAndClear(TextLine label, double& sum) {
  MakeRoom();
  ReportWriteColumns(run_.report, kTotalColumns, {texts_[label], sum}, 2);
  sum = 0;
}

// The headings are in the headings' font, so that a data file leaves them out.
void ItemDistribution::PrintHeading() {
  TagRepInfo& report = run_.report;
  ReportSheetHeadingColumns(report, headings_);
  ReportPageHeading(report);
  run_.PrintTitle();
  {
    const ReportBlock block(report, run_.billing ? report.headingFont() : TagRepFont::kSubtitle);
    ReportSetFont(report, TagRepFont::kSubtitle);
    ReportWriteText(report, run_.text(JournalText::kDistribution), kCentred);
    ++report.currentLine;  // a blank line under the subtitle
    ReportSetFont(report, report.headingFont());
    ReportWriteHeadings(report, headings_);
    ReportUnderlineColumns(report, headings_);
  }
  ReportSheetHeadingDone(report);
}

void ItemDistribution::MakeRoom() {
  if (!run_.report.pageFull()) return;
  ReportNewPage(run_.report);
  PrintHeading();
}

}  // namespace

void PrintItemDistribution(DocJournalRun& run) { ItemDistribution(run).Print(); }
