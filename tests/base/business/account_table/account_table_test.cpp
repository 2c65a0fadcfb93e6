#include "base/include/account_table.h"

#include <map>

#include "base/include/catalogue.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/tax_table.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/values/numbers.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/parties.h"

namespace {

// By detail account; a credit is negative.
using Debits = std::map<std::string, double>;

constexpr Date kDay{2026, 2, 10};

// A document's line as entry leaves it.
struct Line {
  DocLineKind kind;
  std::string_view item;
  double amount;
  double quantity = 0;
  double unitCost = 0;  // what a unit stood at when the line took its item
  double beyondWorth = 0;
};

class AccountTableTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddCustomer({.code = "ACME"});
    AddVendor({.code = "MILL"});
    AddService({.code = "WORK", .department = "02"});
    AddProduct({.code = "MUG", .units = 40, .cost = 6, .department = "02"});
    interface_ = books.Settings<TagInterface>();
    UseAccounts(Departmentalization::kNone, "01");
  }

  void UseAccounts(Departmentalization method, const std::string& suffix) {
    interface_.departmentalization = method;
    interface_.accounts[InterfaceAccount::kSales] = "41" + suffix;
    interface_.accounts[InterfaceAccount::kSalesReturns] = "42" + suffix;
    interface_.accounts[InterfaceAccount::kCostOfGoods] = "51" + suffix;
  }

  void Build(int lastPeriod = 3) {
    user.Start([this, lastPeriod] {
      DataFile<TagAccount> accounts{FileNo::kAccounts};
      built = accounts.Open() &&
              AcctTableBuild(table, accounts, books.Settings<TagPeriods>(), lastPeriod, interface_);
    });
  }

  Debits Added() {
    EXPECT_TRUE(user.Finished()) << user.Screen();
    EXPECT_TRUE(built);
    Debits added;
    for (TagAccount account : books.All<TagAccount>(FileNo::kAccounts)) {
      const double posted = account.currentBalance;
      EXPECT_TRUE(AcctTableRead(table, account));
      const double change = ZqFxNumRound(account.currentBalance - posted);
      if (account.kind == AccountKind::kDetail && change != 0) {
        added[account.number.str()] = IsDebitNormal(account.group) ? change : -change;
      }
    }
    return added;
  }
  Debits Built(int lastPeriod = 3) {
    Build(lastPeriod);
    return Added();
  }

  static TagDocHdr Document(DocClass docClass, std::string_view party,
                            std::string_view taxCode = "NONE", double tax = 0) {
    TagDocHdr header{.key = {docClass, Text<11>("1")}, .party = Text<11>(party), .date = kDay};
    header.taxes[0] = {.code = Text<7>(taxCode), .amount = tax};
    return header;
  }
  void Enter(const TagDocHdr& header, std::initializer_list<Line> lines) {
    const bool billing = header.party == "ACME";
    books.Add(billing ? FileNo::kBillingHeaders : FileNo::kPurchasingHeaders, header);
    int16_t number = 0;
    for (const Line& line : lines) {
      books.Add(billing ? FileNo::kBillingLines : FileNo::kPurchasingLines,
                TagDocLine{.key = header.key,
                           .line = ++number,
                           .kind = line.kind,
                           .item = Text<15>(line.item),
                           .extendedAmount = line.amount,
                           .shipped = line.quantity,
                           .unitCost = line.unitCost,
                           .beyondWorth = line.beyondWorth});
    }
  }

  static constexpr Line kTenMugs{DocLineKind::kProduct, "MUG", 100, 10, 6};
  AcctTable table;
  bool built = false;

 private:
  TagInterface interface_;
};

TEST_F(AccountTableTest, TakesUnpostedEntriesFromTheFirstOpenPeriodToTheOneAskedFor) {
  const auto rent = [](double amount) {
    return std::vector{Debit("6210", amount), Credit("1110", amount)};
  };
  EnterEntry({2026, 1, 31}, rent(1));
  EnterEntry({2026, 2, 1}, rent(2));
  PostEntry({2026, 2, 2}, rent(4));
  EnterEntry({2026, 2, 3}, rent(8), {.reference = "DELETED"});
  EnterEntry({2027, 1, 31}, rent(16));
  EnterEntry({2027, 2, 1}, rent(32));
  books.ChangeSettings<TagPeriods>([](TagPeriods& periods) {
    periods.entries[0].status = PeriodStatus::kClosed;
    periods.entries[1].status = PeriodStatus::kCurrent;
  });

  EXPECT_EQ(Built(13), (Debits{{"1110", -18}, {"6210", 18}}));
  auto expenses = books.Get<TagAccount>(FileNo::kAccounts, "6000");
  ASSERT_TRUE(AcctTableRead(table, expenses));
  EXPECT_EQ(expenses.periodAmounts[1], 6);
  EXPECT_EQ(expenses.periodAmounts[kMaxPeriods], 16);
  EXPECT_EQ(expenses.nextYear.debits, 16);
  EXPECT_EQ(books.Balance("6000"), 4);
}

// The lines are read for all entries at once, which reads those of the posted entry between them
// too. Damage there meets no walk of an unposted entry's lines, so it stops nothing.
TEST_F(AccountTableTest, DamageThatNoUnpostedEntryMeetsStopsNothing) {
  EnterEntry(kDay, {Debit("6210", 1), Credit("1110", 1)});
  PostEntry(kDay, {Debit("6210", 2), Debit("6210", 2, "DAMAGED"), Credit("1110", 4)});
  EnterEntry(kDay, {Debit("6210", 8), Credit("1110", 8)});
  const std::string lines = FileGetPath(FileNo::kGLTranLines);
  ASSERT_TRUE(RecMgrReleaseFile(lines).outcome);
  recmgr::Connection raw;
  ASSERT_EQ(raw.Open(lines), Status::kOk);
  ASSERT_EQ(raw.Execute("UPDATE records SET data = CAST(replace(CAST(data AS TEXT), 'DAMAGED',"
                        " 'DAMAGES') AS BLOB) WHERE instr(data, CAST('DAMAGED' AS BLOB)) > 0"),
            Status::kOk);
  raw.Close();

  EXPECT_EQ(Built(), (Debits{{"1110", -9}, {"6210", 9}}));
}

TEST_F(AccountTableTest, MissingAccountIsShownButMissingProductEndsTheBuild) {
  EnterEntry(kDay, {Debit("9999", 5), Credit("1110", 5)});
  Build();
  EXPECT_EQ(user.Read("Account:"), "9999");
  EXPECT_EQ(user.Read("Ledger:"), "General Ledger");
  user.Click("Continue");
  EXPECT_EQ(Added(), (Debits{{"1110", -5}}));

  Enter(Document(DocClass::kInvoice, "ACME"), {{DocLineKind::kProduct, "GONE", 1, 1}});
  Build();
  user.Click("Continue");
  ASSERT_TRUE(user.SeesBox());
  user.Dismiss("");
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(built);
}

TEST_F(AccountTableTest, InvoiceIsSplitAndItsReturnTakesItBack) {
  TagDocHdr invoice = Document(DocClass::kInvoice, "ACME", "LOCAL", 7.5);
  invoice.freight = 9;
  invoice.payment = 20;
  Enter(invoice, {kTenMugs, {DocLineKind::kService, "WORK", 30}, {DocLineKind::kCode, "C FRT", 4}});
  EXPECT_EQ(Built(), (Debits{{"1110", 20},
                             {"1210", 130.5},
                             {"1310", -60},
                             {"2210", -6},
                             {"2220", -1.5},
                             {"4101", -130},
                             {"4420", -4},
                             {"5101", 60},
                             {"5300", -9}}));

  invoice.key.docClass = DocClass::kReturn;
  invoice.payment = 0;
  Enter(invoice, {kTenMugs, {DocLineKind::kService, "WORK", 30}, {DocLineKind::kCode, "C FRT", 4}});
  EXPECT_EQ(Built(), (Debits{{"1110", 20}, {"1210", -20}, {"4101", -130}, {"4201", 130}}));
}

TEST_F(AccountTableTest, DepartmentComesFromTheItemOrTheCustomer) {
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME", [](TagCustVend& customer) {
    customer.department = "01";
    customer.controlAccount = "1240";
  });
  Enter(Document(DocClass::kInvoice, "ACME"), {kTenMugs});
  UseAccounts(Departmentalization::kByInventory, "");
  EXPECT_EQ(Built(), (Debits{{"1240", 100}, {"1310", -60}, {"4102", -100}, {"5102", 60}}));
  UseAccounts(Departmentalization::kByCustomer, "");
  EXPECT_EQ(Built(), (Debits{{"1240", 100}, {"1310", -60}, {"4101", -100}, {"5101", 60}}));
}

TEST_F(AccountTableTest, LastTaxComponentWithARateTakesTheRounding) {
  books.Change<TagTaxTable>(FileNo::kTaxCodes, "LOCAL", [](TagTaxTable& code) {
    code.salesRate = 6;
    code.salesComponents[0].rate = code.salesComponents[1].rate = 3;
    code.salesComponents[2].account = "2140";
  });
  Enter(Document(DocClass::kInvoice, "ACME", "LOCAL", 0.03), {});
  EXPECT_EQ(Built(), (Debits{{"1210", 0.03}, {"2210", -0.02}, {"2220", -0.01}}));
}

TEST_F(AccountTableTest, ReceiptMayBypassPayables) {
  TagDocHdr receipt = Document(DocClass::kInvoice, "MILL", "STATE", 6);
  receipt.updatePayables = false;
  receipt.purchasesAccount = "2120";
  Enter(receipt, {kTenMugs});
  Enter(Document(DocClass::kReturn, "MILL"), {{DocLineKind::kProduct, "MUG", 10, 1}});
  EXPECT_EQ(Built(), (Debits{{"1310", 90}, {"1430", 6}, {"2110", 10}, {"2120", -106}}));
}

// Forty mugs worth 240.00 returned for 300.00: inventory gives up what the stock was worth, and
// the rest of the price is a gain on their cost.
TEST_F(AccountTableTest, AReturnBeyondTheStocksWorthTakesInventoryOnlyWhatTheStockGave) {
  Enter(Document(DocClass::kReturn, "MILL"), {{DocLineKind::kProduct, "MUG", 300, 40, 0, 60}});
  EXPECT_EQ(Built(), (Debits{{"1310", -240}, {"2110", 300}, {"5101", -60}}));
}

TEST_F(AccountTableTest, CashAndReceivablesGoToTheirAccounts) {
  TagCashTranHdr cash{.number = Text<6>("1"),
                      .bankAccount = Text<11>("1110"),
                      .payeeCode = Text<11>("MILL"),
                      .type = CashType::kPayment,
                      .method = CashMethod::kManualCheck,
                      .payeeKind = PayeeKind::kVendor,
                      .application = CashApplication::kPayables,
                      .date = kDay,
                      .amount = 100,
                      .discount = 2};
  books.Add(FileNo::kCashTranHeaders, cash);
  cash.number = "2";
  cash.method = CashMethod::kDeposit;
  cash.application = CashApplication::kGeneralLedger;
  cash.amount = 7;
  books.Add(FileNo::kCashTranHeaders, cash);
  books.Add(FileNo::kCashTranLines,
            TagCashTranLine{.number = cash.number, .account = Text<11>("4920"), .amount = 7});

  books.Add(FileNo::kReceivablesTranHeaders, TagARAPTranHdr{.number = Text<6>("1"), .date = kDay});
  int16_t number = 0;
  for (TagGLTranLine line : {Debit("1210", 50), Credit("4410", 50)}) {
    line.journal = "AR";
    line.entry = "1";
    line.line = ++number;
    books.Add(FileNo::kReceivablesTranLines, line);
  }
  EXPECT_EQ(
      Built(),
      (Debits{
          {"1110", -93}, {"1210", 50}, {"2110", 102}, {"4410", -50}, {"4920", -7}, {"5200", -2}}));
}

TEST_F(AccountTableTest, AssemblyAddsItsLaborAndACountItsShortage) {
  const Text<6> number("1");
  books.Add(FileNo::kAssemblyTranHeaders,
            TagAsmTranHdr{.number = number, .date = kDay, .totalCost = 70});
  int16_t line = 0;
  for (const char* component : {"MUG", "WORK"}) {
    books.Add(FileNo::kAssemblyTranLines, TagAsmTranLine{.number = number,
                                                         .line = ++line,
                                                         .component = Text<15>(component),
                                                         .kind = AssemblyKind::kAssemble,
                                                         .cost = 35});
  }
  books.Add(FileNo::kPhysicalCounts, TagPhysicalCount{.product = Text<15>("MUG"), .quantity = 38});
  EXPECT_EQ(Built(), (Debits{{"1310", 23}, {"5101", 12}, {"5400", -35}}));
}

// Ten mugs sold in February at 6.00 cost 60.00 in February's books, whatever comes in later.
TEST_F(AccountTableTest, ASaleCostsWhatItsUnitsStoodAtWhenItWasMade) {
  Enter(Document(DocClass::kInvoice, "ACME"), {kTenMugs});
  TagDocHdr receipt = Document(DocClass::kInvoice, "MILL");
  receipt.date = Date{2026, 9, 10};
  Enter(receipt, {{DocLineKind::kProduct, "MUG", 400, 40}});
  books.Change<TagProduct>(FileNo::kProducts, "MUG", [](TagProduct& mug) {
    mug.onHand = 80;
    mug.valueOnHand = 640;
    mug.averageCost = mug.lastPurchasePrice = 8;
  });

  EXPECT_EQ(Built(), (Debits{{"1210", 100}, {"1310", -60}, {"4101", -100}, {"5101", 60}}));
  EXPECT_EQ(Built(9),
            (Debits{{"1210", 100}, {"1310", 340}, {"2110", -400}, {"4101", -100}, {"5101", 60}}));
}

// A count after an invoice meets the shelf that the invoice's mugs have left, so their cost is
// booked once, by the invoice.
TEST_F(AccountTableTest, ACountMeetsTheStockThatTheDocumentsLeave) {
  Enter(Document(DocClass::kInvoice, "ACME"), {kTenMugs});
  books.Add(FileNo::kPhysicalCounts, TagPhysicalCount{.product = Text<15>("MUG"), .quantity = 30});
  EXPECT_EQ(Built(), (Debits{{"1210", 100}, {"1310", -60}, {"4101", -100}, {"5101", 60}}));

  books.Change<TagPhysicalCount>(FileNo::kPhysicalCounts, "MUG",
                                 [](TagPhysicalCount& count) { count.quantity = 28; });
  EXPECT_EQ(Built(), (Debits{{"1210", 100}, {"1310", -72}, {"4101", -100}, {"5101", 72}}));
}

TEST(AccountTableHelpers, SummaryChangesSidesAndNamesAreIndented) {
  TagGLTranLine summary = Debit("1110", 5);
  AcctTableSummGLDetail(summary, Debit("1110", -8));
  AcctTableSummGLDetail(summary, Credit("1110", 1));
  EXPECT_EQ(summary.side, Side::kCredit);
  EXPECT_EQ(summary.amount, 4);
  EXPECT_EQ(AcctFormatDesc(true, {.name = Text<26>("Cash"), .level = '3'}), "  Cash");
}

}  // namespace
