#include "menus/journals/orders/purchase_order_status.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/report.h"
#include "keys/documents.h"
#include "messages/reports.h"
#include "platform/recmgr/detour.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"

namespace {

// Two rows of headings, each centred in its column. The first has nothing over the receipt's
// number.
constexpr TagRepColumn kHeadings[] = {
    {.heading = "PO/Receipt", .column = 5, .format = "%-16s", .align = Align::kCentre},
    {.column = 22, .format = "%-8s", .hidden = true},
    {.heading = "Item", .column = 31, .format = "%-26s", .align = Align::kCentre},
    {.heading = "Order", .column = 58, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Vendor", .column = 71, .format = "%-14s", .align = Align::kCentre},
    {.heading = "Ordered", .column = 86, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Received", .column = 99, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Backordered", .column = 112, .format = "%-14s", .align = Align::kCentre},
};
constexpr TagRepColumn kSecondHeadings[] = {
    {.heading = "Number", .column = 5, .format = "%-16s", .align = Align::kCentre},
    {.heading = "MR#", .column = 22, .format = "%-8s", .align = Align::kCentre},
    {.heading = "Number", .column = 31, .format = "%-26s", .align = Align::kCentre},
    {.heading = "Date", .column = 58, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Code", .column = 71, .format = "%-14s", .align = Align::kCentre},
    {.heading = "Quantity", .column = 86, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Quantity", .column = 99, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Quantity", .column = 112, .format = "%-14s", .align = Align::kCentre},
};
// The quantities are texts already formatted, set to the right of their columns.
constexpr TagRepColumn kColumns[] = {
    {.column = 5, .format = "%-16s"},
    {.column = 22, .format = "%-8s"},
    {.column = 31, .format = "%-26s"},
    {.column = 58, .format = "%-12s"},
    {.column = 71, .format = "%-14s"},
    {.column = 86, .format = "%-12s", .align = Align::kRight},
    {.column = 99, .format = "%-10s", .align = Align::kRight},
    {.column = 112, .format = "%-14s", .align = Align::kRight},
};
std::string SequenceText(int sequence) { return fmt::format("{:03}", sequence); }

KeyValue KeyOf(const TagDocKey& key) { return {key.docClass, key.number, key.sequence}; }

class StatusPrinter {
 public:
  explicit StatusPrinter(const TagPOStatusSelection& selection) : selection_(selection) {}
  void Print();

 private:
  bool Open();
  bool PrintOrder(const TagDocHdr& order);
  bool PrintReceipts(const TagDocHdr& order, const TagDocLine& line);
  bool HasReceipt(const TagDocLine& line);
  void MakeRoom();
  void PrintHeading();
  std::string OptionsLine() const;

  const TagPOStatusSelection& selection_;
  DataFile<TagDocHdr> orders_{FileNo::kPurchaseOrderHeaders};
  DataFile<TagDocLine> orderLines_{FileNo::kPurchaseOrderLines};
  DataFile<TagDocHdr> receipts_{FileNo::kPurchasingHeaders};
  DataFile<TagDocLine> receiptLines_{FileNo::kPurchasingLines};
  TagRepInfo report_{{.wide = true, .offerSpreadsheet = true}};
  bool printed_ = false;
};

bool StatusPrinter::Open() {
  const Status opened = selection_.receiptTracking
                            ? FileOpenList(orders_, orderLines_, receipts_, receiptLines_)
                            : FileOpenList(orders_, orderLines_);
  return opened == Status::kOk;
}

void StatusPrinter::Print() {
  if (!Open()) return;
  const auto first = orders_.AtOrAfter({DocClass::kOrder});
  if (first.missing() || (first && first->key.docClass != DocClass::kOrder)) {
    return MsgShow(Msg::kNothingToReport);
  }
  if (!Succeeded(first)) return;
  if (!ReportOpen(report_, "Purchase Orders Status")) return;
  auto walk = orders_.From({DocClass::kOrder});
  bool complete = true;
  for (const TagDocHdr& order : walk) {
    if (order.key.docClass != DocClass::kOrder) break;
    if (ReportCheckBreakInfo(report_)) break;
    // Deleted orders are left out.
    if (order.deleted) continue;
    if (!selection_.from.none() && order.date < selection_.from) continue;
    if (!selection_.to.none() && order.date > selection_.to) continue;
    if (complete = PrintOrder(order); !complete) break;
  }
  if (walk.failed()) MsgFileError(walk.error());
  report_.discard = !printed_;
  if (!printed_ && complete && !walk.failed()) MsgShow(Msg::kNothingToReport);
}

bool StatusPrinter::PrintOrder(const TagDocHdr& order) {
  auto lines = orderLines_.Matching(KeyOf(order.key));
  for (const TagDocLine& line : lines) {
    if (line.ordered == 0) continue;
    if (!selection_.includeFullyReceived && line.ordered <= line.shipped) continue;
    MakeRoom();
    const int fraction = line.purchaseFraction;
    const bool tracked = selection_.receiptTracking && line.shipped != 0 && HasReceipt(line);
    const double backOrdered = std::max(0.0, line.ordered - line.shipped);
    const std::string sequence = SequenceText(*line.key.sequence);
    const std::string ordered = QuantityToField(line.ordered, fraction);
    const std::string received = QuantityToField(line.shipped, fraction);
    const std::string due = QuantityToField(backOrdered, fraction);
    ReportWriteColumns(report_, kColumns,
                       {order.key.number, BlankUnless(!selection_.receiptTracking, sequence),
                        line.item, order.date, order.party, ordered,
                        BlankUnless(!tracked, received), BlankUnless(!tracked, due)});
    if (selection_.receiptTracking && !PrintReceipts(order, line)) return false;
  }
  return Succeeded(lines.outcome());
}

bool StatusPrinter::HasReceipt(const TagDocLine& line) {
  const RecMgrDetour detour(receiptLines_, PurchasingLineKey::kOrderLineId);
  return line.orderLineId != 0 && static_cast<bool>(receiptLines_.Find({line.orderLineId}));
}

bool StatusPrinter::PrintReceipts(const TagDocHdr& order, const TagDocLine& line) {
  if (line.orderLineId == 0) return true;
  double due = line.ordered;
  receiptLines_.UseKey(PurchasingLineKey::kOrderLineId);
  auto receipts = receiptLines_.Matching({line.orderLineId});
  for (const TagDocLine& receipt : receipts) {
    if (receipt.key.docClass != DocClass::kInvoice || receipt.shipped == 0) continue;
    const auto header = receipts_.Peek(KeyOf(receipt.key));
    if (!header || header->deleted) continue;
    due -= receipt.shipped;
    MakeRoom();
    const int fraction = receipt.purchaseFraction;
    ReportWriteColumns(report_, kColumns,
                       {kBlank, SequenceText(*receipt.key.sequence), receipt.item, header->date,
                        order.party, kBlank, QuantityToField(receipt.shipped, fraction),
                        QuantityToField(std::max(0.0, due), fraction)});
  }
  return Succeeded(receipts.outcome());
}

std::string StatusPrinter::OptionsLine() const {
  std::string line;
  if (selection_.includeFullyReceived) line = "Fully received orders included";
  if (selection_.receiptTracking) {
    line += line.empty() ? "With receipt tracking" : ", with receipt tracking";
  }
  return line;
}

void StatusPrinter::MakeRoom() {
  const bool firstPage = !std::exchange(printed_, true);
  if (!firstPage && !report_.pageFull(1)) return;
  if (!firstPage) ReportNewPage(report_);
  PrintHeading();
}

void StatusPrinter::PrintHeading() {
  ReportSheetHeadingColumns(report_, kColumns);
  ReportPageHeading(report_);
  {
    const ReportBlock block(report_, TagRepFont::kTitle);
    ReportWriteText(report_, "Purchase Order Status", kCentred, 2);
  }
  {
    const ReportBlock block(report_, TagRepFont::kSubtitle);
    const auto date = [](Date d) { return d.none() ? std::string() : ZqFxDateToText(d); };
    ReportWriteText(
        report_,
        fmt::format("Orders dated from {} to {}", date(selection_.from), date(selection_.to)),
        kCentred);
    if (const std::string options = OptionsLine(); !options.empty()) {
      ReportWriteText(report_, options, kCentred);
    }
    ReportNewLines(report_);
  }
  const ReportBlock block(report_, report_.headingFont());
  ReportWriteHeadings(report_, kHeadings);
  ReportWriteHeadings(report_, kSecondHeadings);
  ReportUnderlineColumns(report_, kSecondHeadings);
  ReportSheetHeadingDone(report_);  // a block ends on the same row of a worksheet
}

}  // namespace

void PrintPurchaseOrderStatus(const TagPOStatusSelection& selection) {
  StatusPrinter(selection).Print();
}
