// Every count against the books, and the ledger distribution that posting the counts would make.
#include "menus/journals/inventory/physical_inventory_journal.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/product_services.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/product.h"
#include "base/include/records/system_preferences.h"
#include "base/include/report.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "messages/document_journals.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// The places in Lines::kPhysicalInventoryJournalTexts.
enum class CountText : size_t {
  kTitle,
  kDistribution = 4,
  kLineDescription = 6,
  kAccountNotFound,
  kProductNotFound,
  kCount,
};

// The first heading row stands over the three quantities, the second over every column.
constexpr TagRepColumn kCountTitles[] = {
    {.heading = "Perpetual", .column = 81, .format = "%-12s"},
    {.heading = "Physical", .column = 94, .format = "%-12s"},
    {.heading = "Difference", .column = 107, .format = "%-12s"},
};
constexpr TagRepColumn kCountHeadings[] = {
    {.heading = "WHC", .column = 0, .format = "%-5s"},
    {.heading = "Inventory #", .column = 6, .format = "%-14s"},
    {.heading = "Description", .column = 21, .format = "%-30s"},
    {.heading = "Measure", .column = 52, .format = "%-8s"},
    {.heading = "Frac", .column = 61, .format = "%-4s"},
    {.heading = "Dept", .column = 66, .format = "%-4s"},
    {.heading = "Bin", .column = 72, .format = "%-8s"},
    {.heading = "Units Frac", .column = 82, .format = "%-12s"},
    {.heading = "Units Frac", .column = 95, .format = "%-12s"},
    {.heading = "Units Frac", .column = 108, .format = "%-12s"},
    {.heading = "Unit Cost", .column = 121, .format = "%-12s"},
};
// The quantities are texts of kQuantityFormat, which keep their own blanks; the unit cost stands
// at the start of its column, as its format pads it.
constexpr TagRepColumn kCountColumns[] = {
    {.column = 0, .format = "%-5s"},
    {.column = 6, .format = "%-14s"},
    {.column = 21, .format = "%-30s"},
    {.column = 52, .format = "%-8s"},
    {.column = 61, .format = "%4d"},
    {.column = 66, .format = "%-4s"},
    {.column = 72, .format = "%-8s"},
    {.column = 82, .format = "%-12s", .align = Align::kRight},
    {.column = 95, .format = "%-12s", .align = Align::kRight},
    {.column = 108, .format = "%-12s", .align = Align::kRight},
    {.column = 121, .format = "%-12.4f"},
};

constexpr TagRepColumn kDistributionHeadings[] = {
    {.heading = "Account #", .column = 0, .format = "%-10s"},
    {.heading = "Account Name", .column = 11, .format = "%-30s"},
    {.heading = "Description", .column = 42, .format = "%-30s"},
    {.heading = "Debit", .column = 73, .format = "%-12s"},
    {.heading = "Credit", .column = 86, .format = "%-12s"},
    {.heading = "Product No", .column = 99, .format = "%-12s"},
};
constexpr TagRepColumn kDistributionColumns[] = {
    {.column = 0, .format = "%-10s"},     {.column = 11, .format = "%-30.30s"},
    {.column = 42, .format = "%-30.30s"}, {.column = 73, .format = "%12.2f"},
    {.column = 86, .format = "%12.2f"},   {.column = 99, .format = "%-14s"},
};

struct CountedProduct {
  TagPhysicalCount count;
  TagProduct product;
};

class PhysicalInventoryJournalRun {
 public:
  void Run() {
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return;  // already shown
    interface_ = *interface;
    texts_ = ZqFxMsgLoadLines(Lines::kPhysicalInventoryJournalTexts);
    if (texts_.size() < static_cast<size_t>(CountText::kCount)) return;
    if (FileOpenList(counts_, products_, accounts_) != Status::kOk) return;
    const auto first = counts_.First();
    if (first.missing()) {
      MsgShow(Msg::kNothingToReport);
      return;
    }
    if (!Succeeded(first)) return;
    if (interface_.departmentalization == Departmentalization::kByCustomer) {
      const auto costOfGoods = CGSEntryPrompt();
      if (!costOfGoods) return;
      interface_.accounts[InterfaceAccount::kCostOfGoods] = *costOfGoods;
    }
    method_ = SettingsSystemChar(&TagSystemPref::costingMethod);
    if (ReportOpen(report_, "Journal")) {
      Print();
      ReportClose(report_);
    }
    MsgLogClose();
  }

 private:
  const std::string& text(CountText line) const { return texts_[static_cast<size_t>(line)]; }

  // The count's product, blank after the dialog when it is missing.
  TagProduct ProductOf(const TagPhysicalCount& count, bool withDialog) {
    const auto product = products_.Find(count.product);
    if (product) return *product;
    if (product.failed()) {
      MsgFileError(product.error());
    } else if (withDialog) {
      MsgErrorDialog(Msg::kPostCountProductMissing, kButtonContinue, Logged::kYes, {count.product});
    }
    TagProduct blank;
    blank.description = text(CountText::kProductNotFound).substr(0, 30);
    return blank;
  }
  // Standard cost for any method but average and last purchase price.
  double UnitCost(const TagProduct& product) const {
    const bool known =
        method_ == CostingMethod::kAverage || method_ == CostingMethod::kLastPurchasePrice;
    return ProdUnitCost(product, known ? method_ : CostingMethod::kStandard);
  }
  // What the books hold once the committed units have gone: an unposted invoice lowers on hand
  // only when it is posted, while the count is of a shelf that its goods have left already.
  static double Perpetual(const TagProduct& product) { return product.onHand - product.committed; }
  // Of the difference between the books and the count, in the books' favour.
  double Shrinkage(const TagPhysicalCount& count, const TagProduct& product) const {
    const double measures =
        ZqFxNumDivide(Perpetual(product) - count.quantity, product.purchaseFraction);
    return ZqFxNumRound(measures * UnitCost(product));
  }

  void BeginPage(ReportColumns sheetColumns) {
    if (started_) ReportNewPage(report_);
    started_ = true;
    ReportSheetHeadingColumns(report_, sheetColumns);
    ReportPageHeading(report_);
  }

  // The title's font is set, not begun as a block: in a data file, where a block changes no font,
  // the headings under it then stay out as the title does.
  void CountHeading() {
    BeginPage(kCountColumns);
    const TagRepFont font = report_.font;
    ReportSetFont(report_, TagRepFont::kTitle);
    ReportWriteText(report_, text(CountText::kTitle), kCentred);
    {
      const ReportBlock headings(report_, report_.headingFont());
      ReportWriteHeadings(report_, kCountTitles);
      ReportWriteHeadings(report_, kCountHeadings);
      ReportUnderlineColumns(report_, kCountColumns);
    }
    ReportSetFont(report_, font);
    ReportSheetHeadingDone(report_);
  }

  void DistributionHeading() {
    BeginPage(kDistributionColumns);
    {
      const ReportBlock titles(report_, TagRepFont::kTitle);
      ReportWriteText(report_, text(CountText::kTitle), kCentred);
      ReportSetFont(report_, TagRepFont::kSubtitle);
      ReportWriteText(report_, text(CountText::kDistribution), kCentred, 2);
    }
    {
      const ReportBlock headings(report_, report_.headingFont());
      ReportWriteHeadings(report_, kDistributionHeadings);
      ReportUnderlineColumns(report_, kDistributionHeadings);
    }
    ReportSheetHeadingDone(report_);
  }
  void DistributionRoom() {
    if (report_.pageFull()) DistributionHeading();
  }

  void Print() {
    // The counts may have gone since the journal began.
    auto walk = counts_.All();
    auto count = walk.begin();
    if (!(count != walk.end())) {
      if (walk.failed()) {
        MsgFileError(walk.error());
      } else {
        MsgShow(Msg::kNothingToReport);
      }
      report_.discard = true;
      return;
    }
    CountHeading();
    bool whole = true;
    for (; count != walk.end(); ++count) {
      if (ReportCheckBreak()) return;
      if (report_.pageFull()) CountHeading();
      if (!PrintCount(*count)) {
        whole = false;
        break;
      }
    }
    // A count that cannot be read ends the counts, not the distribution of those printed.
    if (whole && walk.failed()) MsgFileError(walk.error());
    netValue_ = ZqFxNumRound(netValue_);
    DistributionHeading();
    if (interface_.departmentalization == Departmentalization::kByInventory) {
      DistributeByProduct();
    } else {
      DistributeInTwoLines();
    }
  }

  // False when the count could not be marked printed.
  bool PrintCount(TagPhysicalCount& count) {
    const TagProduct product = ProductOf(count, true);
    const int fraction = product.purchaseFraction;
    const double counted = fraction != 0 ? *count.quantity : 0;
    const double difference = fraction != 0 ? Perpetual(product) - count.quantity : 0;
    if (fraction != 0) netValue_ -= Shrinkage(count, product);
    ReportWriteColumns(
        report_, kCountColumns,
        {product.warehouse, count.product, product.description, product.purchaseMeasure, fraction,
         product.department, product.bin, QuantityToField(Perpetual(product), fraction),
         QuantityToField(counted, fraction), QuantityToField(difference, fraction),
         UnitCost(product)});
    count.printed = true;
    return Succeeded(counts_.Update(count));
  }

  TagAccount Account(std::string_view number, MessageId missing, std::string_view product = {}) {
    const auto account = accounts_.Find(number);
    if (account) return *account;
    if (account.failed()) {
      MsgFileError(account.error());
    } else {
      MsgErrorDialog(missing, kButtonContinue, Logged::kYes, {number, product});
    }
    TagAccount blank;
    blank.number = number;
    blank.name = text(CountText::kAccountNotFound);
    return blank;
  }
  TagAccount Interface(InterfaceAccount kind) {
    return Account(interface_.accounts[kind], Msg::kPostCountAccountMissing);
  }

  void WriteLine(const TagAccount& account, Side side, double amount,
                 std::string_view product = {}) {
    const bool debit = side == Side::kDebit;
    ReportWriteColumns(report_, kDistributionColumns,
                       {account.number, account.name, text(CountText::kLineDescription),
                        BlankUnless(debit, amount), BlankUnless(!debit, amount),
                        product.empty() ? kHidden : ReportValue(product)});
  }

  void DistributeInTwoLines() {
    const TagAccount inventory = Interface(InterfaceAccount::kInventory);
    const TagAccount costOfGoods = Interface(InterfaceAccount::kCostOfGoods);
    if (netValue_ >= 0) {
      WriteLine(inventory, Side::kDebit, netValue_);
      WriteLine(costOfGoods, Side::kCredit, netValue_);
    } else {
      WriteLine(costOfGoods, Side::kDebit, -netValue_);
      WriteLine(inventory, Side::kCredit, -netValue_);
    }
  }

  // Shrinkage is a cost of the product's department; a surplus reduces it. Each pass reads every
  // count's product and account, so that a missing account is named whatever the count.
  void DistributeByProduct() {
    const TagAccount inventory = Interface(InterfaceAccount::kInventory);
    if (netValue_ >= 0) WriteLine(inventory, Side::kDebit, netValue_);
    for (const Side side : {Side::kDebit, Side::kCredit}) {
      auto walk = counts_.All();
      for (const TagPhysicalCount& count : walk) {
        const TagProduct product = ProductOf(count, false);
        const std::string number =
            ZqFxStrTrim(interface_.accounts[InterfaceAccount::kCostOfGoods]) +
            ZqFxStrTrim(product.department);
        const TagAccount account =
            Account(number.substr(0, 10), Msg::kPostCountDepartmentMissing, count.product);
        if (ReportCheckBreak()) return;
        DistributionRoom();
        // The quantities choose the line, whatever the difference is worth.
        const double missing = Perpetual(product) - count.quantity;
        if (ZqFxNumIsZero(missing, kCostDecimals) || (missing > 0) != (side == Side::kDebit)) {
          continue;
        }
        WriteLine(account, side, std::fabs(Shrinkage(count, product)), count.product);
      }
      if (walk.failed()) MsgFileError(walk.error());
    }
    if (netValue_ >= 0) return;
    DistributionRoom();  // else the last line could fall below the foot of the page
    WriteLine(inventory, Side::kCredit, -netValue_);
  }

  TagInterface interface_;
  std::vector<std::string> texts_;
  DataFile<TagPhysicalCount> counts_{FileNo::kPhysicalCounts};
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  CostingMethod method_ = CostingMethod::kStandard;
  TagRepInfo report_{{.wide = true, .offerSpreadsheet = true}};
  bool started_ = false;
  double netValue_ = 0;
};

}  // namespace

void PhysInventoryJournal() { PhysicalInventoryJournalRun().Run(); }
