// The services with their measure, department and price, and on request the year's sales.
#include <fmt/core.h>

#include "menus/journals/products/product_printer.h"
#include "menus/journals/products/product_reports.h"

namespace {

constexpr TagRepColumn kColumns[] = {
    {.heading = "Service No.", .column = 1, .format = "%-14s", .width = 20},
    {.heading = "Description", .column = 22, .format = "%-30s", .width = 35},
    {.heading = "Measure", .column = 58, .format = "%-8s", .width = 12},
    {.heading = "Fraction", .column = 71, .format = "%8d", .width = 12},
    {.heading = "Dept.", .column = 84, .format = "%-5.5s", .width = 12},
    {.heading = "Price", .column = 97, .format = "%10.4f", .width = 12},
    {.heading = "Sale Units", .column = 110, .format = "%10.4fF", .width = 12},
    {.heading = "Sale $", .column = 123, .format = "%10.2f", .width = 12},
};
constexpr size_t kWithoutSales = 6;
constexpr TagRepColumn kCountColumns[] = {
    {.column = 1, .format = "%-19s"},
    {.column = 21, .format = "%-8d"},
};

class ServicePrinter : public ItemPrinter<TagService> {
 public:
  ServicePrinter(const TagProductSelection& selection, SelectedServices& services, bool sales)
      : ItemPrinter(selection, services, {.wide = true, .offerSpreadsheet = true}), sales_(sales) {}

 private:
  ReportColumns columns() const {
    return sales_ ? ReportColumns(kColumns) : ReportColumns(kColumns).first(kWithoutSales);
  }
  std::string_view PageTitle() const override { return "Service Listing"; }
  ReportColumns SheetColumns() const override { return columns(); }
  void PrintColumnHeadings() override {
    ReportWriteHeadings(report_, columns());
    ReportUnderlineColumns(report_, columns());
  }
  void PrintProduct(const TagService& s) override {
    MakeRoom(0);
    constexpr auto kYear = HistorySlot::kThisYear;
    ReportWriteColumns(report_, columns(),
                       {s.code, s.description, s.measure, *s.fraction, s.department, s.price,
                        Quantity(s.salesUnits[kYear], s.fraction), s.salesDollars[kYear]});
  }
  // Two new lines before a subtotal, and a new page only when the subtotal would run off this
  // one; the last subtotal has one new line after it, and the total two more.
  void BeforeSubtotal() override {
    ReportNewLines(report_, 2);
    MakeRoom(0);
  }
  void BeforeTotal() override {
    MakeRoom(2);
    ReportNewLines(report_, 2);
  }
  void PrintSubtotal(std::string_view group, int count) override {
    ReportWriteColumns(report_, kCountColumns, {fmt::format("Subtotal {}:", group), count},
                       ending() ? 1 : 3);
  }
  void PrintTotal(int count) override {
    ReportWriteColumns(report_, kCountColumns, {"Total Services : ", count});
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
