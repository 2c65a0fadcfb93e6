// The services with their measure, department and price, and on request the year's sales.
#include <fmt/core.h>

#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;

constexpr TagRepColumn kHeadings[] = {
    {.heading = "Service No.", .column = 1, .format = "%-20s", .align = kCentre},
    {.heading = "Description", .column = 22, .format = "%-35s", .align = kCentre},
    {.heading = "Measure", .column = 58, .format = "%-12s", .align = kCentre},
    {.heading = "Fraction", .column = 71, .format = "%-12s", .align = kCentre},
    {.heading = "Dept.", .column = 84, .format = "%-12s", .align = kCentre},
    {.heading = "Price", .column = 97, .format = "%-12s", .align = kCentre},
    {.heading = "Sale Units", .column = 110, .format = "%-12s", .align = kCentre},
    {.heading = "Sale $", .column = 123, .format = "%-12s", .align = kCentre},
};
// The units sold are a text, set out in the service's measures first.
constexpr TagRepColumn kLine[] = {
    {.column = 1, .format = "%-14s"},
    {.column = 22, .format = "%-30s"},
    {.column = 58, .format = "%-8s"},
    {.column = 71, .format = "%8d"},
    {.column = 84, .format = "%5.5s"},
    {.column = 97, .format = "%10.4f"},
    {.column = 110, .format = "%10.10s", .align = Align::kRight},
    {.column = 123, .format = "%10.2f"},
};
static_assert(std::size(kHeadings) == std::size(kLine));
constexpr size_t kWithoutSales = 6;
// The count stands after its caption, which is written at column 1 and so stays out of a
// delimited file.
constexpr int kCaptionColumn = 1;
constexpr TagRepColumn kCountColumns[] = {{.column = 21, .format = "%-8lu"}};

class ServicePrinter : public ItemPrinter<TagService> {
 public:
  ServicePrinter(const TagProductSelection& selection, SelectedServices& services, bool sales)
      : ItemPrinter(selection, services, {.wide = true, .offerSpreadsheet = true}), sales_(sales) {}

 private:
  ReportColumns Shown(ReportColumns columns) const {
    return sales_ ? columns : columns.first(kWithoutSales);
  }
  std::string_view PageTitle() const override { return "Service Listing"; }
  ReportColumns SheetColumns() const override { return Shown(kHeadings); }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, Shown(kHeadings));
    ReportUnderlineColumns(report_, Shown(kHeadings));
  }
  void PrintProduct(const TagService& s) override {
    constexpr auto kYear = HistorySlot::kThisYear;
    const std::string units = QuantityToText(s.salesUnits[kYear], s.fraction);
    ReportWriteColumns(report_, Shown(kLine),
                       {s.code, s.description, s.measure, *s.fraction, s.department, s.price, units,
                        s.salesDollars[kYear]});
    BreakPage();
  }
  // Two new lines before a subtotal; the last subtotal has one new line after it, and the total
  // two more. Neither has a page check of its own, but a new page where it would run off this one,
  // or leave the next product there.
  void PrintSubtotal(std::string_view group, int count) override {
    ReportNewLines(report_, 2);
    BreakPage();
    PrintCount(fmt::format("Subtotal {}:", TrimView(group)), count, ending() ? 1 : 3);
    if (!ending()) BreakPage();
  }
  void PrintTotal(int count) override {
    BreakPage(2);
    ReportNewLines(report_, 2);
    PrintCount("Total Services : ", count, 1);
  }
  void PrintCount(std::string_view caption, int count, int newLines) {
    ReportWriteText(report_, caption, kCaptionColumn, 0);
    ReportWriteColumns(report_, kCountColumns, {count}, newLines);
  }

  bool sales_;
};

}  // namespace

void PrintServiceListing(TagProductSelection& selection, DataFile<TagService>& services,
                         bool includeSales) {
  SelectedServices selected(selection, services);
  if (!selected.Prepare()) return;
  ServicePrinter(selection, selected, includeSales).Print("Service Listing");
}
