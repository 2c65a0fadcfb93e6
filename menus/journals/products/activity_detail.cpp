// Each product's movements in a range of dates, with the quantity and value after each.
#include <fmt/core.h>

#include "base/include/arg_string.h"
#include "base/include/messages.h"
#include "base/include/records/product_transaction.h"
#include "keys/inventory.h"
#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;
constexpr auto kRight = Align::kRight;

constexpr TagRepColumn kHeadingRow1[] = {
    {.heading = "Item No./", .column = 4, .format = "%-15s"},
    {.heading = "Item Description/", .column = 31, .format = "%-31s"},
};
constexpr TagRepColumn kHeadingRow2[] = {
    {.heading = "Invoice No.", .column = 4, .format = "%-20s"},
    {.heading = "WHC", .column = 25, .format = "%-5s"},
    {.heading = "Date", .column = 31, .format = "%-8s"},
    {.heading = "Source", .column = 42, .format = "%-9s"},
    {.heading = "Reference", .column = 55, .format = "%-10s"},
    {.heading = "Quantity", .column = 66, .format = "%-12s", .align = kCentre},
    {.heading = "Cost", .column = 79, .format = "%-11s", .align = kCentre},
    {.heading = "Extended", .column = 91, .format = "%-12s", .align = kCentre},
    {.heading = "Balance Qty.", .column = 104, .format = "%-12s", .align = kCentre},
    {.heading = "Balance $", .column = 117, .format = "%-12s", .align = kCentre},
};
// The quantities are texts, set out in the product's measures first.
constexpr TagRepColumn kProductLine[] = {
    {.column = 4, .format = "%-14s"},
    {.column = 25, .format = "%-5s"},
    {.column = 31, .format = "%-30s"},
    {.column = 104, .format = "%12.12s", .align = kRight},
    {.column = 117, .format = "%12.2f", .align = kRight},
};
constexpr TagRepColumn kDetailLine[] = {
    {.column = 4, .format = "%-14s"},
    {.column = 31, .format = "%8s"},
    {.column = 42, .format = "%10.10s"},
    {.column = 55, .format = "%10.10s"},
    {.column = 66, .format = "%12.12s", .align = kRight},
    {.column = 79, .format = "%11.4f", .align = kRight},
    {.column = 91, .format = "%12.2f", .align = kRight},
    {.column = 104, .format = "%12.12s", .align = kRight},
    {.column = 117, .format = "%12.2f", .align = kRight},
};
constexpr TagRepColumn kGrandTotal[] = {{.column = 117, .format = "%12.2f", .align = kRight}};

// The document or adjustment that a movement came from.
TagHotLink LinkOf(const TagProdTran& movement) {
  const auto document = [&](CommandId command) {
    return TagHotLink(LinkKind::kScreen, command,
                      CArgString()
                          .Add("tranno", movement.document.view().substr(0, 10))
                          .AddInt("mrno", 0)
                          .text());
  };
  switch (movement.source) {
    case ProdTranSource::kInvoice: return document(CommandId::kInvoices);
    case ProdTranSource::kPurchase: return document(CommandId::kMerchandiseReceived);
    case ProdTranSource::kPurchaseReturn: return document(CommandId::kPurchaseReturns);
    case ProdTranSource::kSalesReturn: return document(CommandId::kSalesReturns);
    case ProdTranSource::kAdjustment:
      return {LinkKind::kScreen, CommandId::kInventoryAdjustments,
              CArgString().Add("cdno", movement.number).text()};
    default: return {};
  }
}

std::string RangeLine(std::string_view label, std::string_view title, std::string_view from,
                      std::string_view to) {
  return fmt::format("{} {} From {} To {}", label, title, from.empty() ? "FIRST" : from,
                     to.empty() ? "LAST" : to);
}

class DetailPrinter : public ProductPrinter {
 public:
  DetailPrinter(const TagProductSelection& selection, SelectedProducts& products,
                const ProductDetailRequest& request, DataFile<TagProdTran>& movements,
                std::string sortLine)
      : ProductPrinter(selection, products,
                       {.wide = true, .output = request.output, .offerSpreadsheet = true}),
        request_(request),
        movements_(movements),
        sortLine_(std::move(sortLine)) {}

 private:
  std::string_view PageTitle() const override { return "Product Activity Detail Report"; }
  void PrintSelectionLines() override {
    const auto date = [](Date d) { return d.none() ? std::string() : ZqFxDateToText(d); };
    ReportWriteText(report_, sortLine_, kCentred);
    ReportWriteText(
        report_, RangeLine("Range by", "Transaction Date", date(request_.from), date(request_.to)),
        kCentred);
    ReportWriteText(report_, request_.decimal ? "Units in Decimal" : "Units in Fractions", kCentred,
                    2);
  }
  ReportColumns SheetColumns() const override { return kHeadingRow2; }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, kHeadingRow1);
    ReportWriteHeadings(report_, kHeadingRow2);
    ReportUnderlineColumns(report_, kHeadingRow1, 0);
    ReportUnderlineColumns(report_, kHeadingRow2);
  }
  std::string Units(double parts, int fraction) const {
    const QuantityForm form = request_.decimal ? QuantityForm::kDecimal : QuantityForm::kFraction;
    return std::string(TrimView(ZqFxFormatNumber(kQuantityFormat, form, fraction, parts)));
  }
  void PrintProduct(const TagProduct& product) override {
    double quantity = product.savedOnHand;
    double value = product.savedValueOnHand;
    const int fraction = product.purchaseFraction;
    movements_.UseKey(ProdTranKey::kProductDate);
    auto walk = movements_.Matching({product.code});
    auto line = walk.begin();
    // What came before the range makes the balance at its start.
    for (; line != walk.end() && !request_.from.none() && (*line).date < request_.from; ++line) {
      quantity += (*line).quantity;
      value += (*line).amount;
    }
    const std::string begun = Units(quantity, fraction);
    BreakPage(1);
    const TagHotLink screen(LinkKind::kScreen, CommandId::kProducts,
                            CArgString().Add("cdno", product.code).text());
    ReportWriteColumns(report_, kProductLine,
                       {Linked(product.code, screen), Linked(product.warehouse, screen),
                        Linked(product.description, screen), begun, value});
    for (; line != walk.end(); ++line) {
      const TagProdTran& movement = *line;
      if (!request_.to.none() && movement.date > request_.to) break;
      quantity += movement.quantity;
      value += movement.amount;
      const std::string moved = Units(movement.quantity, fraction);
      const std::string balance = Units(quantity, fraction);
      BreakPage(1);
      ReportWriteColumns(
          report_, kDetailLine,
          {movement.document, *movement.date, ProductDetailSourceText(movement), movement.reference,
           moved, movement.unitCost, movement.amount, balance, value},
          1, LinkOf(movement));
    }
    if (walk.failed()) MsgFileError(walk.error());
    // A blank line between products, unless the next page starts here.
    if (!BreakPage(2)) ReportNewLines(report_);
    total_ += value;
  }
  // The last line of the page is kept free.
  void Opened() override { --report_.linesPerPage; }
  void PrintSubtotal(std::string_view, int) override {}
  void PrintTotal(int) override {
    BreakPage(2);
    ReportUnderlineColumns(report_, kGrandTotal, 1, '=');
    ReportWriteColumns(report_, kGrandTotal, {total_});
  }

  const ProductDetailRequest& request_;
  DataFile<TagProdTran>& movements_;
  std::string sortLine_;
  double total_ = 0;
};

}  // namespace

std::string_view ProductDetailSourceText(const TagProdTran& movement) {
  switch (static_cast<char>(movement.source)) {
    case 'A': return "Assembly";
    case 'B': return "Invoice";
    case 'C': return "Convert";
    case 'I': return "Phys.Inv";
    case 'J': return "J.C.";
    case 'L': return "Remote";
    case 'M': return "Merch_Rec";
    case 'O': return "O.E.";
    case 'P': return "P.O.S.";
    case 'R': return "Purch_Ret";
    case 'S': return "Sales_Ret";
    case 'U': return "Setup";
    case 'T':
      switch (movement.kind) {
        case ProdTranKind::kIncreaseQuantity: return "IA-IncQty.";
        case ProdTranKind::kTransferIn:
        case ProdTranKind::kTransferOut: return "IA-Trans.";
        case ProdTranKind::kDecreaseQuantity: return "IA-DecQty.";
        case ProdTranKind::kIncreaseValue: return "IA-IncVal.";
        case ProdTranKind::kDecreaseValue: return "IA-DecVal.";
        default: return "Inventory";
      }
    default: return {};
  }
}

void PrintProductActivityDetail(TagProductSelection& selection, DataFile<TagProduct>& products,
                                const ProductDetailRequest& request) {
  DataFile<TagProdTran> movements{FileNo::kProductActivity};
  if (FileOpenList(movements) != Status::kOk) return;
  const TagProductRange& sort = selection.sort;
  const std::string sortLine = RangeLine("Sort by", sort.title, sort.startOpen ? "" : sort.from,
                                         sort.endOpen ? "" : sort.to);
  SelectedProducts selected(selection, products);
  if (!selected.Prepare()) return;
  DetailPrinter(selection, selected, request, movements, sortLine)
      .Print("Product Transaction Activity");
}
