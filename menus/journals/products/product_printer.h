// What the product listings share: the heading with the selection, groups with their subtotals,
// and the count of products at the end.
#pragma once

#include <string>
#include <string_view>

#include "base/include/report.h"
#include "menus/journals/products/product_selection.h"

template <class Record>
class ItemPrinter {
 public:
  ItemPrinter(const TagProductSelection& selection, SelectedItems<Record>& products,
              ReportOptions options = {.wide = true});
  virtual ~ItemPrinter() = default;

  // Opens the report under `title` and prints every selected product. Nothing printed, also when
  // the user stopped before the first product, is said.
  void Print(std::string_view title);

 protected:
  // Whether the product belongs in the report; the others do not count.
  virtual bool Takes(const Record&) { return true; }
  // A product's lines, under the heading of the first page. Each report checks the page where it
  // keeps its own rule.
  virtual void PrintProduct(const Record& record) = 0;
  virtual std::string_view PageTitle() const = 0;
  virtual void PrintColumnHeadings() = 0;
  // The columns of a workbook's worksheets, in a report that offers the workbook.
  virtual ReportColumns SheetColumns() const { return {}; }
  // A group's line, or the report's, each with what sets it off and any page check before it.
  virtual void PrintSubtotal(std::string_view group, int count) = 0;
  virtual void PrintTotal(int count) = 0;
  // The title, and under it what PrintSelectionLines gives.
  virtual void PrintTitleLines();
  // Under the title: by default the titles of the sort and the rank.
  virtual void PrintSelectionLines();
  // Whether the totals, and the word that nothing was printed, come after the user stopped.
  virtual bool TotalsAfterBreak() const { return true; }
  // Once the report is open, before its first page.
  virtual void Opened() {}

  // Ends the page and heads the next.
  void NewPage();
  // Starts a new page once the current line has reached the lines per page less `reserve`. True
  // when it started one.
  bool BreakPage(int reserve = 0);

  // Whether the subtotal being printed is the last, which comes before the total.
  bool ending() const { return ending_; }

  const TagProductSelection& selection_;
  TagRepInfo report_;

 private:
  bool PrintSelected(const Record& record);
  void EndGroup();
  void PrintHeading();

  SelectedItems<Record>& products_;
  std::string group_;
  int groupCount_ = 0;
  int count_ = 0;
  bool printed_ = false;
  bool ending_ = false;
};
using ProductPrinter = ItemPrinter<TagProduct>;
