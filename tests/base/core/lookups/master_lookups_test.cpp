#include "base/include/lookups.h"
#include "base/include/records/account.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/master_item.h"
#include "base/include/records/message_code.h"
#include "base/include/records/price_break.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/statement_format.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "base/include/records/user.h"
#include "base/include/records/warehouse.h"
#include "base/include/records/weight_unit.h"
#include "keys/cust_vend.h"
#include "messages/ledger.h"
#include "tests/base/core/lookups/lookup_test.h"

namespace {

class MasterLookupTest : public LookupTest {
 protected:
  template <class Record>
  DataFile<Record> Opened(FileNo number) {
    DataFile<Record> file{number};
    Books::Require(file.Open());
    return file;
  }

  // A record with its code at the start is there to be chosen, among those that were shipped.
  template <class Record>
  void ExpectPicks(MasterLookup<Record>* lookup, FileNo number, std::string_view title) {
    Record record{};
    std::ranges::copy(std::as_bytes(std::span("ZZ")), BytesOf(record).begin());
    books.Add(number, record);
    auto file = Opened<Record>(number);
    std::optional<Record> chosen;
    user.Start([&] { chosen = lookup("", file, {}); });
    EXPECT_EQ(user.Title(), fmt::format("Look Up {}", title));
    user.Type("zz");
    user.Press(Key::kEnter);
    ASSERT_TRUE(chosen) << title;
    EXPECT_EQ(LookupCodeOf(BytesOf(*chosen)), "ZZ") << title;
  }

  void ShowCustomers(const std::string& start, LookupOptions<TagCustVend> options = {}) {
    user.Start([=, this] { customer = LookupCustomer(start, customers, options); });
  }

  void AddAccount(std::string_view number, AccountKind kind = AccountKind::kDetail) {
    TagAccount account;
    account.number = number;
    account.kind = kind;
    books.Add(FileNo::kAccounts, account);
  }

  std::optional<TagCustVend> customer;
};

TEST_F(MasterLookupTest, EveryListOpensOnItsFileAndGivesTheRecord) {
  ExpectPicks(LookupAccount, FileNo::kAccounts, "Accounts");
  ExpectPicks(LookupCustVend, FileNo::kCustomers, "Customers");
  ExpectPicks(LookupCustVend, FileNo::kVendors, "Vendors");
  ExpectPicks(LookupBillPurchCode, FileNo::kBillingCodes, "Billing Codes");
  ExpectPicks(LookupBillPurchCode, FileNo::kPurchasingCodes, "Purchasing Codes");
  ExpectPicks(LookupFixedAsset, FileNo::kFixedAssets, "Fixed Assets");
  ExpectPicks(LookupMessage, FileNo::kMessageCodes, "Message Codes");
  ExpectPicks(LookupPriceBreak, FileNo::kPriceBreaks, "Price Breaks");
  ExpectPicks(LookupProduct, FileNo::kProducts, "Products");
  ExpectPicks(LookupMasterItem, FileNo::kMasterItems, "Master Items");
  ExpectPicks(LookupSalesperson, FileNo::kSalespeople, "Salespeople");
  ExpectPicks(LookupService, FileNo::kServices, "Services");
  ExpectPicks(LookupTaxTable, FileNo::kTaxCodes, "Tax Codes");
  ExpectPicks(LookupTerms, FileNo::kTerms, "Terms");
  ExpectPicks(LookupShipVia, FileNo::kShippingMethods, "Shipping Methods");
  ExpectPicks(LookupWarehouse, FileNo::kWarehouses, "Warehouses");
  ExpectPicks(FlyWUCodes, FileNo::kWeightUnits, "Weight Units");
  ExpectPicks(LookupJournalCode, FileNo::kJournals, "Journal Codes");
  ExpectPicks(LookupReportFormat, FileNo::kStatementFormatHeaders, "Statement Formats");
  ExpectPicks(LookupUser, FileNo::kUsers, "Users");
}

TEST_F(MasterLookupTest, TheWidestListShowsAllItsColumnsOnASmallScreen) {
  TagFixedAsset asset{};
  asset.code = "STACK-01";
  asset.description = "Warehouse racking, forkli";
  asset.assetClass = "WAREHOUSE";
  asset.serviceDate = Date(20260901);
  asset.retireDate = Date(20330901);
  asset.lastGeneration = Date(20261228);
  asset.generationsAvailable = 80;
  asset.originalValue = 36900;
  books.Add(FileNo::kFixedAssets, asset);
  auto file = Opened<TagFixedAsset>(FileNo::kFixedAssets);
  user.Start([&] { static_cast<void>(LookupFixedAsset("", file, {})); });
  EXPECT_LE(user.Size().width, 1366);
  EXPECT_TRUE(user.SeesAllColumns());
  user.Press(Key::kEsc);
}

TEST_F(MasterLookupTest, StartsOnWhatWasTypedOrElseOnTheLastChoice) {
  AddCustomers(30);
  ShowCustomers("C02");
  EXPECT_EQ(Highlighted(), "C020");
  user.Choose("C025");
  EXPECT_EQ(customer->address.name, "Trader 006");

  ShowCustomers("   ");
  EXPECT_EQ(Highlighted(), "C025");
  user.Press(Key::kEsc);
  EXPECT_FALSE(customer);
}

TEST_F(MasterLookupTest, GivesTheFileBackOnItsKeyAndOnTheRightRecord) {
  AddCustomers(5);
  customers.UseKey(CustomerKey::kName);
  ASSERT_TRUE(customers.Find("Trader 002"));
  ShowCustomers("C001");
  user.Press(Key::kEsc);
  EXPECT_EQ(customers.Next()->address.name, "Trader 003");

  ShowCustomers("", {.keepPosition = true});
  user.Choose("C005");
  EXPECT_EQ(customers.Next()->address.name, "Trader 002");

  for (const auto code : {"P1", "P2", "P3"}) AddProduct(code);
  auto products = Opened<TagProduct>(FileNo::kProducts);
  ASSERT_TRUE(products.First());
  user.Start([&] { LookupProduct("", products, {.keepPosition = true}); });
  EXPECT_EQ(user.Rows()[0].back(), "2.11");  // 47 less 12, in dozens
  user.Choose("P3");
  EXPECT_EQ(products.Next()->code, "P2");
}

TEST_F(MasterLookupTest, AddsAndEditsThroughTheScreenGivenAndGoesToTheRecordSaved) {
  AddCustomers(30);
  ShowCustomers("");
  EXPECT_FALSE(user.CanPress(Key::kF8));
  user.Press(Key::kEsc);

  ShowCustomers("C003", {.addEdit = [](EditCaller<TagCustVend>& caller) {
                  if (caller.action == EditAction::kEdit) {
                    Books().Change<TagCustVend>(
                        FileNo::kCustomers, caller.record.code,
                        [](auto& edited) { edited.address.name = "Edited"; });
                  } else {
                    caller.record.code = "NEW";
                    Books().Add(FileNo::kCustomers, caller.record);
                  }
                  return EditResult::kSaved;
                }});
  user.Press(Key::kF9);
  EXPECT_EQ(Highlighted(), "C003");
  EXPECT_EQ(user.Rows()[user.CurrentRow()][1], "Edited");
  user.Press(Key::kShiftF9);
  user.Press(Key::kF8);
  user.Press(Key::kEnter);
  EXPECT_EQ(customer->code, "NEW");
}

TEST_F(MasterLookupTest, LimitedListsKeepToTheirRecords) {
  Texts banks;
  for (const TagAccount& account : books.All<TagAccount>(FileNo::kAccounts)) {
    if (account.bank) banks.push_back(account.number.str());
  }
  ASSERT_FALSE(banks.empty());
  auto accounts = Opened<TagAccount>(FileNo::kAccounts);
  user.Start([&] { LookupBankAccount("9", accounts); });
  EXPECT_EQ(FirstColumn(), banks);
  EXPECT_EQ(Highlighted(), banks.back());
  user.Press(Key::kEsc);

  for (const std::string_view item : {"A", "B", "C"}) {
    TagSerialNumber serial;
    serial.item = item;
    serial.available = item == "B";
    books.Add(FileNo::kSerialNumbers, serial);
  }
  auto serials = Opened<TagSerialNumber>(FileNo::kSerialNumbers);
  for (const auto& [filter, items] : {std::pair{SerialFilter::kAll, Texts{"A", "B", "C"}},
                                      std::pair{SerialFilter::kAvailable, Texts{"B"}},
                                      std::pair{SerialFilter::kUnavailable, Texts{"A", "C"}}}) {
    user.Start([&, filter = filter] { LookupSerialNumber("", serials, filter); });
    user.Press(Key::kCtrlEnd);
    EXPECT_EQ(FirstColumn(), items);
    user.Press(Key::kEsc);
  }
}

TEST_F(MasterLookupTest, AMasterItemLeadsToItsOwnProducts) {
  for (const std::string code : {"BOLT", "NUT"}) {
    TagMasterItem item;
    item.code = code;
    books.Add(FileNo::kMasterItems, item);
    AddProduct(code + "-E", code);
    AddProduct(code + "-W", code);
  }
  auto items = Opened<TagMasterItem>(FileNo::kMasterItems);
  auto products = Opened<TagProduct>(FileNo::kProducts);
  std::optional<TagProduct> product;
  user.Start([&] { product = LookupMasterItemProduct("", items, products); });
  user.Choose("BOLT");
  EXPECT_EQ(FirstColumn(), (Texts{"BOLT-E", "BOLT-W"}));
  user.Press(Key::kEsc);
  user.Choose("NUT");
  user.Choose("NUT-W");
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(product->code, "NUT-W");
}

TEST_F(MasterLookupTest, ADepartmentIsWhatFollowsTheSalesBase) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByCustomer;
    interface.accounts[InterfaceAccount::kSales] = "SALE";
    interface.accounts[InterfaceAccount::kSalesReturns] = "RET";
    interface.accounts[InterfaceAccount::kCostOfGoods] = "COST";
  });
  AddAccount("SALE", AccountKind::kGeneral);
  for (const auto number : {"SALE01", "RET01", "COST01", "SALE02", "RET02"}) AddAccount(number);
  auto accounts = Opened<TagAccount>(FileNo::kAccounts);

  const struct {
    std::string_view typed;
    std::optional<MessageId> refusal;
  } kCases[] = {{"01", {}}, {"02", Msg::kDepartmentCostMissing}, {"", Msg::kAccountIsGeneral}};
  for (const auto& each : kCases) {
    std::optional<std::string> department;
    user.Start([&] { department = LookupDeptAccount(each.typed, accounts); });
    user.Press(Key::kEnter);
    if (each.refusal) user.Dismiss(*each.refusal);
    EXPECT_EQ(department.value_or("refused"), each.refusal ? "refused" : each.typed);
  }
}

}  // namespace
