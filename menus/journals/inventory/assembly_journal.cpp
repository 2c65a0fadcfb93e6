// Each assembly with its components, as they will be posted, and the totals of the run.
#include "menus/journals/inventory/assembly_journal.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <array>

#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/records/assembly.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/report.h"
#include "menus/journals/selection/journal_context.h"
#include "messages/document_journals.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

// The places in Lines::kAssemblyJournalTexts.
enum class AsmText : size_t {
  kJournal,
  kListing,
  kAssembly = 6,
  kDisassembly,
  kComponentSummary = 14,
  kGrandTotal,
  kItemNotFound,
  kCount,
};

// Each heading row is a table of its own: the second names what the transaction does.
constexpr TagRepColumn kTransactionTitles[] = {
    {.heading = "Tran.", .column = 0, .format = "%-5s"},
    {.heading = "Tran.", .column = 6, .format = "%-8s"},
    {.column = 15, .format = "%-5s"},
    {.heading = "Product", .column = 21, .format = "%-14s"},
    {.heading = "Product", .column = 38, .format = "%-30s"},
    {.heading = "Trans.", .column = 69, .format = "%-10s"},
    {.heading = "Posted", .column = 80, .format = "%-6s"},
    {.heading = "Trans.", .column = 88, .format = "%-11s"},
    {.heading = "Quantity", .column = 100, .format = "%-12s"},
    {.heading = "Non Override Dollars", .column = 115, .format = "%-12s"},
};
constexpr auto TransactionHeadings(std::string_view done) {
  return std::to_array<TagRepColumn>({
      {.heading = "No.", .column = 0, .format = "%-5s"},
      {.heading = "Date", .column = 6, .format = "%-8s"},
      {.heading = "WHC", .column = 15, .format = "%-5s"},
      {.heading = "Code", .column = 21, .format = "%-14s"},
      {.heading = "Description", .column = 38, .format = "%-30s"},
      {.heading = "Reference", .column = 69, .format = "%-10s"},
      {.column = 80, .format = "%-6s"},
      {.heading = "Type", .column = 88, .format = "%-11s"},
      {.heading = done, .column = 100, .format = "%-12s"},
      {.heading = done, .column = 115, .format = "%-12s"},
  });
}
constexpr auto kAssembledHeadings = TransactionHeadings("Assembled");
constexpr auto kDisassembledHeadings = TransactionHeadings("Disassembled");
constexpr TagRepColumn kTransactionColumns[] = {
    {.column = 0, .format = "%-5s"},
    {.column = 6, .format = "%8s"},
    {.column = 15, .format = "%5s"},
    {.column = 21, .format = "%-14s"},
    {.column = 38, .format = "%-30s"},
    {.column = 69, .format = "%-10s"},
    {.column = 80, .format = "%-6s", .align = Align::kCentre},
    {.column = 88, .format = "%-11s", .align = Align::kRight},
    {.column = 100, .format = "%12.2f"},
    {.column = 115, .format = "%12.2f"},
};

constexpr TagRepColumn kComponentTitles[] = {
    {.heading = "Component", .column = 5, .format = "%-14s"},
    {.heading = "Component", .column = 20, .format = "%-30s"},
    {.column = 51, .format = "%-5s"},
    {.heading = "Comp.", .column = 57, .format = "%-5s"},
    {.heading = "Buying", .column = 63, .format = "%-8s", .align = Align::kRight},
    {.heading = "Quantity", .column = 72, .format = "%-12s"},
    {.heading = "Quantity", .column = 85, .format = "%-12s"},
    {.heading = "Quantity", .column = 98, .format = "%-12s"},
    {.heading = "New Quantity", .column = 111, .format = "%-12s"},
    {.heading = "Dollars", .column = 124, .format = "%-12s", .align = Align::kRight},
};
constexpr TagRepColumn kComponentHeadings[] = {
    {.heading = "Code", .column = 5, .format = "%-14s"},
    {.heading = "Description", .column = 20, .format = "%-30s"},
    {.heading = "WHC", .column = 51, .format = "%-5s"},
    {.heading = "O.R.", .column = 57, .format = "%-5s"},
    {.heading = "Measure", .column = 63, .format = "%-8s"},
    {.heading = "Available", .column = 72, .format = "%-12s"},
    {.heading = "Need", .column = 85, .format = "%-12s"},
    {.heading = "Short", .column = 98, .format = "%-12s"},
    {.heading = "On Hand", .column = 111, .format = "%-12s"},
    {.heading = "Shifted", .column = 124, .format = "%-12s", .align = Align::kRight},
};
// The quantities are texts of kQuantityFormat, which keep their own blanks.
constexpr TagRepColumn kComponentColumns[] = {
    {.column = 5, .format = "%-14s"},
    {.column = 20, .format = "%-30s"},
    {.column = 51, .format = "%-5s"},
    {.column = 57, .format = "%-5s"},
    {.column = 63, .format = "%-8s"},
    {.column = 72, .format = "%-12s", .align = Align::kRight},
    {.column = 85, .format = "%-12s", .align = Align::kRight},
    {.column = 98, .format = "%-12s", .align = Align::kRight},
    {.column = 111, .format = "%-12s", .align = Align::kRight},
    {.column = 124, .format = "%12.2f"},
};

// Room that a transaction, its component section and one component line want on their page.
constexpr int kTransactionRoom = 9;
constexpr int kSectionRoom = 4;
constexpr int kComponentRoom = 6;

std::string_view YesNoText(bool yes) { return yes ? "Yes" : "No"; }

class AssemblyJournalRun {
 public:
  AssemblyJournalRun() : context_(CommandId::kAssemblyJournal, headers_) {}

  void Run() {
    texts_ = ZqFxMsgLoadLines(Lines::kAssemblyJournalTexts);
    if (texts_.size() < static_cast<size_t>(AsmText::kCount)) return;
    if (FileOpenList(headers_, lines_, products_, services_) != Status::kOk) return;
    if (!JournalSetup(context_) || !JournalSelectScreen(context_)) return;
    Print();
    MsgLogClose();
  }

 private:
  const std::string& text(AsmText line) const { return texts_[static_cast<size_t>(line)]; }

  void Print() {
    TagAsmTranHdr header;
    if (!JournalNext(context_, JournalStep::kFirst, BytesOf(header))) {
      MsgShow(Msg::kNothingToReport);
      return;
    }
    if (!ReportOpen(report_, "Assembly Journal")) return;
    bool whole = true;
    do {
      if (ReportCheckBreak() || !PrintTransaction(header)) {
        whole = false;
        break;
      }
      if (!context_.listing && !MarkPrinted(header)) break;
    } while (JournalNext(context_, JournalStep::kNext, BytesOf(header)));
    if (whole && !report_.stopped) PrintGrandTotal();
    ReportClose(report_);
  }

  const std::string& title() const {
    return text(context_.listing ? AsmText::kListing : AsmText::kJournal);
  }
  void PageHeading() {
    if (started_) ReportNewPage(report_);
    started_ = true;
    ReportPageHeading(report_);
    {
      const ReportBlock block(report_, TagRepFont::kTitle);
      ReportWriteText(report_, title(), kCentred);
    }
    JournalPrintSelection(context_, report_);
  }
  // A page that a transaction runs on to has its title in the title's font, at the left edge.
  void NextPageHeading() {
    ReportNewPage(report_);
    ReportPageHeading(report_);
    const TagRepFont font = report_.font;
    ReportSetFont(report_, TagRepFont::kTitle);
    ReportWriteText(report_, title(), 0, 2);
    ReportSetFont(report_, font);
    JournalPrintSelection(context_, report_);
  }
  // The heading rows are in the headings' font, not in a block, so that a data file leaves them
  // out.
  void WriteHeadings(ReportColumns titles, ReportColumns headings) {
    const TagRepFont font = report_.font;
    ReportSetFont(report_, report_.headingFont());
    ReportWriteHeadings(report_, titles);
    ReportWriteHeadings(report_, headings);
    ReportUnderlineColumns(report_, headings);
    ReportSetFont(report_, font);
  }

  // A product that cannot be read prints blank; only one that is still to be posted is worth a
  // word, and a missing one only to a journal.
  TagProduct BuiltProduct(const TagAsmTranHdr& header) {
    const auto product = products_.Find(header.product);
    if (product || header.posted) return product ? *product : TagProduct();
    if (product.failed()) {
      MsgFileError(product.error());
    } else if (!context_.listing) {
      MsgErrorDialog(Msg::kPostAssemblyItemMissing, kButtonContinue, Logged::kYes,
                     {header.product, header.number});
    }
    return {};
  }

  bool PrintTransaction(const TagAsmTranHdr& header) {
    const TagProduct product = BuiltProduct(header);
    ++transactions_;
    dollars_ += header.totalCost;
    if (!started_ || report_.pageFull(kTransactionRoom)) PageHeading();

    const bool assembles = header.kind == AssemblyKind::kAssemble;
    WriteHeadings(kTransactionTitles, assembles ? ReportColumns(kAssembledHeadings)
                                                : ReportColumns(kDisassembledHeadings));
    ReportWriteColumns(report_, kTransactionColumns,
                       {header.number, header.date, product.warehouse, header.product,
                        product.description, header.reference, YesNoText(bool(header.posted)),
                        text(assembles ? AsmText::kAssembly : AsmText::kDisassembly),
                        header.quantity, header.totalCost},
                       2);
    if (header.reference == kDeletedReference) return true;
    if (report_.pageFull(kSectionRoom)) NextPageHeading();
    return PrintComponents(header);
  }

  void ComponentHeadings() { WriteHeadings(kComponentTitles, kComponentHeadings); }

  bool PrintComponents(const TagAsmTranHdr& header) {
    ComponentHeadings();
    int count = 0;
    bool overridden = false;
    bool isShort = false;
    bool hasLines = false;
    auto walk = lines_.Matching(header.number);
    for (TagAsmTranLine line : walk) {
      hasLines = true;
      if (ReportCheckBreak()) return false;
      std::string description;
      std::string warehouse;
      std::string measure;
      if (!ReadItem(header, line, description, warehouse, measure)) break;
      ++count;
      if (report_.pageFull(kComponentRoom)) {
        NextPageHeading();
        ComponentHeadings();
      }
      overridden = overridden || line.overridden;
      isShort = isShort || !ZqFxNumIsZero(line.shortage, kCostDecimals);
      const int fraction = line.fraction;
      ReportWriteColumns(
          report_, kComponentColumns,
          {line.component, description, warehouse, YesNoText(bool(line.overridden)), measure,
           QuantityToField(line.available, fraction), QuantityToField(line.needed, fraction),
           QuantityToField(line.shortage, fraction), QuantityToField(line.newOnHand, fraction),
           line.cost});
    }
    if (walk.failed()) MsgFileError(walk.error());
    // A transaction with lines sums them up, even when the first of them could not be printed.
    if (!hasLines) return true;
    ReportUnderlineColumns(report_, kComponentColumns, 1, '=');
    const std::string summary = fmt::format(fmt::runtime(text(AsmText::kComponentSummary)), count,
                                            YesNoText(overridden), YesNoText(isShort));
    ReportWriteText(report_, summary, 5, 2);
    components_ += count;
    return true;
  }

  // The product, else the service; neither prints as not found, with nothing on hand.
  bool ReadItem(const TagAsmTranHdr& header, TagAsmTranLine& line, std::string& description,
                std::string& warehouse, std::string& measure) {
    const auto product = products_.Find(line.component);
    if (product) {
      description = product->description.str();
      warehouse = product->warehouse.str();
      measure = product->purchaseMeasure.str();
      return true;
    }
    const auto service = services_.Find(line.component);
    if (service) {
      description = service->description.str();
      measure = service->measure.str();
      return true;
    }
    if (product.failed()) {
      MsgFileError(product.error());
      return false;
    }
    if (!context_.listing) {
      MsgErrorDialog(Msg::kPostAssemblyItemMissing, kButtonContinue, Logged::kYes,
                     {line.component, header.number});
    }
    description = text(AsmText::kItemNotFound);
    line.available = 0;
    line.shortage = line.needed;
    line.newOnHand = 0;
    return true;
  }

  bool MarkPrinted(TagAsmTranHdr header) {
    header.journalDate = ZqFxDateCurrent();
    return Succeeded(headers_.Update(header));
  }

  void PrintGrandTotal() {
    ReportUnderlineColumns(report_, kTransactionColumns, 1, '=');
    ReportWriteText(
        report_,
        fmt::format(fmt::runtime(text(AsmText::kGrandTotal)), transactions_, components_, dollars_),
        0);
  }

  std::vector<std::string> texts_;
  DataFile<TagAsmTranHdr> headers_{FileNo::kAssemblyTranHeaders};
  DataFile<TagAsmTranLine> lines_{FileNo::kAssemblyTranLines};
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagService> services_{FileNo::kServices};
  TagJournalContext context_;
  TagRepInfo report_{{.wide = true}};
  bool started_ = false;
  int transactions_ = 0;
  int components_ = 0;
  double dollars_ = 0;
};

}  // namespace

void AssemblyJournal() { AssemblyJournalRun().Run(); }
