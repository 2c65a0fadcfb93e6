// The open back orders, by product or by customer, with what is on hand to fill them.
#include "menus/journals/inventory/backorder_status.h"

#include <fmt/core.h>

#include "base/include/commands.h"
#include "base/include/data_file.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/back_order.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "keys/documents.h"
#include "layouts/RSBKORDREPORT.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/report_engine/marks.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr TagRepColumn kHeadings[] = {
    {.heading = "Invoice #", .column = 5, .format = "%-14s"},
    {.heading = "Inv. Date", .column = 22, .format = "%-9s"},
    {.heading = "Cust. Code", .column = 37, .format = "%-12s"},
    {.heading = "Item #", .column = 53, .format = "%-14s"},
    {.heading = "Qty Ordered", .column = 70, .format = "%-14s"},
    {.heading = "Shipped", .column = 85, .format = "%-12s"},
    {.heading = "Qty Bak Ord", .column = 100, .format = "%-14s"},
    {.heading = "Qty On Hand", .column = 115, .format = "%-14s"},
};
// The quantities are texts already formatted, which keep their blanks in the middle of their
// columns.
constexpr TagRepColumn kColumns[] = {
    {.column = 5, .format = "%-14s"},
    {.column = 22, .format = "%-12s"},
    {.column = 37, .format = "%-12s"},
    {.column = 53, .format = "%-14s"},
    {.column = 70, .format = "%-14s", .align = Align::kCentre},
    {.column = 85, .format = "%-12s", .align = Align::kCentre},
    {.column = 100, .format = "%-14s", .align = Align::kCentre},
    {.column = 115, .format = "%-14s", .align = Align::kCentre},
};
constexpr int kProductCode = 15;
constexpr int kCustomerCode = 11;

class BackorderStatus {
 public:
  explicit BackorderStatus(const TagBackorderSelection& selection)
      : byProduct_(selection.sortBy == kBackordersByProduct),
        from_(AlignLeft(ZqFxStrTrim(selection.from), byProduct_ ? kProductCode : kCustomerCode)),
        to_(ZqFxStrTrim(selection.to)),
        report_({.wide = true, .output = selection.output, .offerSpreadsheet = true}) {}

  void Run() {
    if (FileOpenList(backOrders_, products_, customers_) != Status::kOk) return;
    backOrders_.UseKey(byProduct_ ? BackOrderKey::kProduct : BackOrderKey::kCustomer);
    auto walk = backOrders_.From(from_);
    bool printed = false;
    std::string group;
    for (const TagBackOrder& backOrder : walk) {
      if (!Qualifies(backOrder)) continue;
      if (!printed && !Begin()) return;
      printed = true;
      if (ReportCheckBreakInfo(report_)) break;
      const std::string thisGroup = GroupOf(backOrder);
      if (!group.empty() && thisGroup != group) ReportNewLines(report_);
      group = thisGroup;
      if (report_.pageFull()) Heading();
      PrintLine(backOrder);
    }
    if (walk.failed()) MsgFileError(walk.error());
    if (!printed) {
      if (!walk.failed()) MsgShow(Msg::kNothingToReport);
      return;
    }
    ReportClose(report_);
  }

 private:
  std::string GroupOf(const TagBackOrder& backOrder) const {
    return byProduct_ ? backOrder.product.str() : backOrder.customer.str();
  }
  bool Qualifies(const TagBackOrder& backOrder) const {
    if (ZqFxNumIsZero(backOrder.backOrdered, kCostDecimals)) return false;
    return to_.empty() || GroupOf(backOrder) <= to_;
  }

  bool Begin() {
    if (!ReportOpen(report_, "Backorder")) return false;
    Heading();
    return true;
  }
  void Heading() {
    if (headed_) ReportNewPage(report_);
    headed_ = true;
    ReportPageHeading(report_);
    // In fonts rather than blocks, so that the headings stay out of a delimited file.
    const TagRepFont font = report_.font;
    ReportSetFont(report_, TagRepFont::kTitle);
    ReportWriteText(report_, "Backorder Status Report", kCentred);
    ReportSetFont(report_, TagRepFont::kSubtitle);
    ReportWriteText(report_, "Sorted By:", 0, 0);
    ReportWriteText(report_, byProduct_ ? "Product" : "Customer", 12);
    ++report_.currentLine;
    ReportSetFont(report_, report_.headingFont());
    ReportWriteHeadings(report_, kHeadings);
    ReportUnderlineColumns(report_, kHeadings);
    ReportSetFont(report_, font);
  }

  void PrintLine(const TagBackOrder& backOrder) {
    const auto product = products_.Find(backOrder.product);
    if (!product) {
      MsgFileError(product.error());
      return;
    }
    const int sales = product->salesFraction;
    const TagHotLink invoice(LinkKind::kScreen, CommandId::kInvoices,
                             fmt::format("tranno='{}'", backOrder.invoice.view()));
    const TagHotLink customer(LinkKind::kScreen, CommandId::kCustomers,
                              fmt::format("cdno='{}'", backOrder.customer.view()));
    const TagHotLink item(LinkKind::kScreen, CommandId::kProducts,
                          fmt::format("cdno='{}'", backOrder.product.view()));
    const std::string quantities[] = {
        QuantityToField(backOrder.ordered, backOrder.salesFraction),
        QuantityToField(backOrder.ordered - backOrder.backOrdered, sales),
        QuantityToField(backOrder.backOrdered, sales),
        QuantityToField(product->onHand - product->committed, sales)};
    ReportValue values[] = {backOrder.invoice, backOrder.date, backOrder.customer,
                            backOrder.product, quantities[0],  quantities[1],
                            quantities[2],     quantities[3]};
    if (report_.hotLinks) {
      values[0].link = &invoice;
      values[2].link = &customer;
      values[3].link = &item;
    }
    ReportWriteColumns(report_, kColumns, values);
  }

  const bool byProduct_;
  const std::string from_;
  const std::string to_;
  DataFile<TagBackOrder> backOrders_{FileNo::kBackOrders};
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  TagRepInfo report_;
  bool headed_ = false;
};

using namespace layouts::RSBKORDREPORT;

class BackorderStatusScreen {
 public:
  explicit BackorderStatusScreen(TagBackorderSelection& selection) : selection_(selection) {
    form_.OnExit(kSortBy, [this] { return ShowMode(); });
    form_.OnExit(kToProduct, [this] { return CheckRange(kFromProduct, kToProduct); });
    form_.OnExit(kToCustomer, [this] { return CheckRange(kFromCustomer, kToCustomer); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Print(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    if (FileOpenList(products_, customers_) != Status::kOk) return;
    form_.Show();
    const bool byProduct = selection_.sortBy == kBackordersByProduct;
    form_.SetChoice(kSortBy, byProduct ? 1 : 2);
    form_.SetText(byProduct ? kFromProduct : kFromCustomer, selection_.from);
    form_.SetText(byProduct ? kToProduct : kToCustomer, selection_.to);
    ShowMode();
    ZqFxFormRun(form_);
  }

 private:
  bool byProduct() const { return form_.Choice(kSortBy) == 1; }

  Hook ShowMode() {
    form_.Hide({kFromProduct, kToProduct}, !byProduct());
    form_.Hide({kFromCustomer, kToCustomer}, byProduct());
    return Hook::kContinue;
  }

  // A range may not end before it begins; an open end always passes.
  Hook CheckRange(int fromField, int toField) {
    const std::string from = ReportClearFirstLast(form_.Text(fromField));
    const std::string to = ReportClearFirstLast(form_.Text(toField));
    return !to.empty() && to < from ? Refuse(Msg::kRangeIsReversed) : Hook::kContinue;
  }

  Hook LookUp() {
    if (form_.field() == kSortBy) return Hook::kRefuse;
    if (byProduct()) return LookupIntoField(form_, LookupProduct, products_);
    return LookupIntoField(form_, LookupCustomer, customers_);
  }

  Hook Print() {
    const int to = byProduct() ? kToProduct : kToCustomer;
    const std::string from =
        ReportClearFirstLast(form_.Text(byProduct() ? kFromProduct : kFromCustomer));
    const std::string last = ReportClearFirstLast(form_.Text(to));
    if (!last.empty() && last < from) return RefuseAt(form_, to, Msg::kRangeIsReversed);
    selection_.sortBy = byProduct() ? kBackordersByProduct : kBackordersByCustomer;
    selection_.from = from;
    selection_.to = last;
    if (ArgOutputIsHtml(selection_.output)) window_.Hide();
    BackorderStatusPrint(selection_);
    return Hook::kEndForm;
  }

  TagBackorderSelection& selection_;
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void BackorderStatusReport(std::string_view arguments) {
  TagBackorderSelection selection{.sortBy = kBackordersByProduct};
  CBackorderArgs(arguments).ParseInto(selection);
  if (ArgInputShowsScreen(selection.input)) {
    BackorderStatusScreen(selection).Run();
  } else {
    BackorderStatusPrint(selection);
  }
}

void BackorderStatusPrint(const TagBackorderSelection& selection) {
  BackorderStatus(selection).Run();
}
