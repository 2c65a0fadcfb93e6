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

namespace {

constexpr TagRepColumn kColumns[] = {
    {.heading = "PO/Receipt\nNumber", .column = 5, .format = "%-16s"},
    {.heading = "\nMR#", .column = 22, .format = "%-8s"},
    {.heading = "Item\nNumber", .column = 31, .format = "%-26s"},
    {.heading = "Order\nDate", .column = 58, .format = "nn/nn/nn", .width = 12},
    {.heading = "Vendor\nCode", .column = 71, .format = "%-14s"},
    {.heading = "Ordered\nQuantity", .column = 86, .format = "%11.4fF", .width = 12},
    {.heading = "Received\nQuantity", .column = 99, .format = "%11.4fF", .width = 12},
    {.heading = "Backordered\nQuantity", .column = 112, .format = "%11.4fF", .width = 14},
};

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
    ReportWriteColumns(
        report_, kColumns,
        {order.key.number, kBlank, line.item, order.date, order.party,
         Quantity(line.ordered, fraction), tracked ? kBlank : Quantity(line.shipped, fraction),
         tracked ? kBlank : Quantity(backOrdered, fraction)});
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
                       {kBlank, fmt::format("{:03}", *receipt.key.sequence), receipt.item,
                        header->date, order.party, kBlank, Quantity(receipt.shipped, fraction),
                        Quantity(std::max(0.0, due), fraction)});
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
  if (ReportIsDataFile(report_)) return;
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
  ReportWriteHeadings(report_, kColumns);
  ReportUnderlineColumns(report_, kColumns);
  ReportSheetHeadingDone(report_);  // a block ends on the same row of a worksheet
}

}  // namespace

void PrintPurchaseOrderStatus(const TagPOStatusSelection& selection) {
  StatusPrinter(selection).Print();
}
