#include "menus/file/convert/master_records.h"

#include <cstring>

#include "base/include/records/interface_accounts.h"
#include "base/include/settings.h"
#include "tests/menus/file/convert/earlier_files.h"

namespace {

TagAddressV5 OldAddress() {
  TagAddressV5 address{};
  address.block.name = "Harbour Supply";
  address.block.address1 = "12 Quay Street";
  address.block.city.SetUnpadded("Porton");
  address.block.city.bytes[9] = 'X';  // left over beyond the zero byte
  address.block.state = "ME";
  address.block.zip = "04101";
  address.block.phone1 = "207-555-0100";
  address.block.fax = "207-555-0101";
  address.block.country = "USA";
  address.zone = "NE";
  return address;
}

TEST(AddressBlockTest, TextsKeepTheirPlacesAndTheEmailStaysEmpty) {
  const TagAddressV5 old = OldAddress();
  const TagAddress address = ConvAddressBlock(old);
  EXPECT_EQ(address.name, "Harbour Supply");
  EXPECT_EQ(address.address1, "12 Quay Street");
  EXPECT_EQ(address.city, "Porton");
  EXPECT_EQ(address.state, "ME");
  EXPECT_EQ(address.zip, "04101");
  EXPECT_EQ(address.phone1, "207-555-0100");
  EXPECT_EQ(address.fax, "207-555-0101");
  EXPECT_EQ(address.country, "USA");
  EXPECT_EQ(address.zone, "NE");
  EXPECT_TRUE(address.email.blank());
  // Copied up to the zero byte: what the old field held beyond it does not come along.
  EXPECT_EQ(address.city.bytes[9], '\0');

  EXPECT_TRUE(ConvAddressBlock(old.block).zone.blank());
  EXPECT_EQ(ConvAddressBlock(old.block).country, "USA");
}

TEST(AddressBlockTest, UpperCaseTouchesOnlyLetters) {
  Text<6> to{};
  ConvTextUpper(to, Text<6>("ab-9z"));
  EXPECT_EQ(to, "AB-9Z");
  Text<6> shorter{};
  ConvTextUpper(shorter, Text<12>("abcdefghij"));
  EXPECT_EQ(shorter, "ABCDE");
  EXPECT_EQ(shorter.bytes[5], '\0');
}

class MasterRecordsTest : public ConverterTest {};

TEST_F(MasterRecordsTest, AccountsTakeTheirAmountsFromHundredths) {
  TagAccountV5 cash{};
  cash.number = "1110";
  cash.parent = "1100";
  cash.name = "Cash in bank";
  cash.groupName = "Current";
  cash.consolidationAccount = "9110";
  cash.cashFlowGroup = CashFlowGroup::kCash;
  cash.nextYearDebitsInCents = 12345;
  cash.nextYearCreditsInCents = -50;
  cash.level = '2';
  cash.group = AccountGroup::kAsset;
  cash.kind = AccountKind::kDetail;
  cash.bank = true;
  cash.nextCheckNumber = 1001;
  cash.nextDepositNumber = 77;
  cash.currentBalance = 310.40;
  cash.thisYear.credits = 9.5;
  cash.periodAmounts[25] = 4.25;
  cash.lastYearAmounts[12] = 3.5;
  cash.budgetAmounts[0] = 1.75;
  auto old = OldFile<TagAccountV5>("ZA43ACCT.DB", {cash}, 11);
  auto current = Current<TagAccount>(FileNo::kAccounts);

  ASSERT_EQ(ConvertAccounts(current, old), Status::kOk);
  const TagAccount account = *current.Find("1110");
  EXPECT_EQ(account.parent, "1100");
  EXPECT_EQ(account.name, "Cash in bank");
  EXPECT_EQ(account.groupName, "Current");
  EXPECT_EQ(account.consolidationAccount, "9110");
  EXPECT_EQ(account.cashFlowGroup, CashFlowGroup::kCash);
  EXPECT_EQ(account.nextYear.debits, 123.45);
  EXPECT_EQ(account.nextYear.credits, -0.50);
  EXPECT_EQ(account.level, '2');
  EXPECT_EQ(account.group, AccountGroup::kAsset);
  EXPECT_EQ(account.kind, AccountKind::kDetail);
  EXPECT_TRUE(account.bank);
  EXPECT_EQ(account.nextCheckNumber, 1001);
  EXPECT_EQ(account.nextDepositNumber, 77);
  EXPECT_EQ(account.currentBalance, 310.40);
  EXPECT_EQ(account.thisYear.credits, 9.5);
  EXPECT_EQ(account.periodAmounts[25], 4.25);
  EXPECT_EQ(account.lastYearAmounts[12], 3.5);
  EXPECT_EQ(account.budgetAmounts[0], 1.75);
}

TEST_F(MasterRecordsTest, AnEmptyFileConvertsToAnEmptyFile) {
  auto old = OldFile<TagAccountV5>("ZA43ACCT.DB", {}, 11);
  auto current = Current<TagAccount>(FileNo::kAccounts);
  EXPECT_EQ(ConvertAccounts(current, old), Status::kOk);
  EXPECT_TRUE(All(current).empty());
}

TEST_F(MasterRecordsTest, AFailedInsertEndsTheWalkAndKeepsWhatWasInserted) {
  TagAccountV5 first{}, second{};
  first.number = "1000";
  second.number = "2000";
  auto old = OldFile<TagAccountV5>("ZA43ACCT.DB", {first, second}, 11);
  auto current = Current<TagAccount>(FileNo::kAccounts);
  TagAccount taken{};
  taken.number = "2000";
  ASSERT_TRUE(current.Insert(taken));

  EXPECT_EQ(ConvertAccounts(current, old), Status::kDuplicateKey);
  EXPECT_TRUE(current.Find("1000"));
}

TagCustVendV5 OldCustomer(std::string_view code) {
  TagCustVendV5 customer{};
  customer.code = code;
  customer.address = OldAddress();
  customer.taxId = "01-2345678";
  customer.taxCode = "ME";
  customer.termsCode = "N30";
  customer.messageCode = "THX";
  customer.defaultAccount = "4000";
  customer.department = "SHOP";
  customer.salesperson = "jd";
  customer.territory = "EAST";
  customer.type = "RET";
  customer.billingGroup = "G1";
  customer.flags.priceGroup = PriceGroup::kB;
  customer.flags.accountType = CustVendAccountType::kOpenItem;
  customer.flags.contractLabor = true;
  customer.totals.financeChargeRate = 1.5f;
  customer.totals.lastSaleDate = Date(2025, 11, 3);
  customer.totals.creditLimit = 5000.0;
  customer.totals.currentBalance = 1234.56;
  customer.totals.lastPaymentAmount = 99.0;
  customer.totals.invoiceCount[HistorySlot::kThisYear] = 7;
  customer.totals.payments[HistorySlot::kNextYear] = 88.0;
  return customer;
}

TEST_F(MasterRecordsTest, CustomersAndVendorsTakeTheInterfaceAccountOfTheirKind) {
  SettingsFile general;
  ASSERT_TRUE(general.Open());
  TagInterface interface = *SettingsRead<TagInterface>(general);
  interface.accounts[InterfaceAccount::kReceivables] = "1200";
  interface.accounts[InterfaceAccount::kPayables] = "2100";
  ASSERT_TRUE(general.Save(interface));
  general.Close();

  auto oldCustomers = OldFile<TagCustVendV5>("ZA43CUST.DB", {OldCustomer("HARBOUR")}, 11);
  auto customers = Current<TagCustVend>(FileNo::kCustomers);
  ASSERT_EQ(ConvertCustVend(FileNo::kCustomers, customers, oldCustomers), Status::kOk);
  auto oldVendors = OldFile<TagCustVendV5>("ZA43VEND.DB", {OldCustomer("MILL")}, 11);
  auto vendors = Current<TagCustVend>(FileNo::kVendors);
  ASSERT_EQ(ConvertCustVend(FileNo::kVendors, vendors, oldVendors), Status::kOk);

  const TagCustVend customer = *customers.Find("HARBOUR");
  EXPECT_EQ(customer.controlAccount, "1200");
  EXPECT_EQ(vendors.Find("MILL")->controlAccount, "2100");
  EXPECT_EQ(customer.status, 'R');
  EXPECT_EQ(customer.activeMark, 0);
  EXPECT_EQ(customer.address.name, "Harbour Supply");
  EXPECT_EQ(customer.address.zone, "NE");
  EXPECT_EQ(customer.taxId, "01-2345678");
  EXPECT_EQ(customer.taxCode, "ME");
  EXPECT_EQ(customer.termsCode, "N30");
  EXPECT_EQ(customer.messageCode, "THX");
  EXPECT_EQ(customer.defaultAccount, "4000");
  EXPECT_EQ(customer.department.padded(), "SHOP ");
  EXPECT_EQ(std::string_view(customer.department.bytes, 5), "SHOP ");
  EXPECT_EQ(customer.salesperson, "JD");
  EXPECT_EQ(customer.territory, "EAST");
  EXPECT_EQ(customer.type, "RET");
  EXPECT_EQ(customer.billingGroup, "G1");
  EXPECT_EQ(customer.priceGroup, PriceGroup::kB);
  EXPECT_EQ(customer.accountType, CustVendAccountType::kOpenItem);
  EXPECT_TRUE(customer.contractLabor);
  EXPECT_EQ(customer.financeChargeRate, 1.5f);
  EXPECT_EQ(customer.lastSaleDate, Date(2025, 11, 3));
  EXPECT_EQ(customer.creditLimit, 5000.0);
  EXPECT_EQ(customer.currentBalance, 1234.56);
  EXPECT_EQ(customer.lastPaymentAmount, 99.0);
  EXPECT_EQ(customer.invoiceCount[HistorySlot::kThisYear], 7);
  EXPECT_EQ(customer.payments[HistorySlot::kNextYear], 88.0);
  EXPECT_TRUE(customer.noteFile.blank());
}

TEST_F(MasterRecordsTest, CustomersOfLaterVersionsKeepTheirBytesAndBecomeActive) {
  TagCustVend later{};
  later.code = "HARBOUR";
  later.address.email = "office@harbour.test";
  later.controlAccount = "1250";
  TagCustVendV12 v12{};
  std::memcpy(v12.leading.bytes, BytesOf(later).data(), sizeof v12);
  auto old = OldFile<TagCustVendV12>("ZQACUST.DB", {v12}, 11);
  auto current = Current<TagCustVend>(FileNo::kCustomers);

  ASSERT_EQ(ConvertCustVendV12(current, old), Status::kOk);
  const TagCustVend customer = *current.Find("HARBOUR");
  EXPECT_EQ(customer.controlAccount, "1250");
  EXPECT_EQ(customer.address.email, "office@harbour.test");
  EXPECT_EQ(customer.activeMark, 'A');
  EXPECT_TRUE(customer.purchasingAccount.blank());
}

TEST_F(MasterRecordsTest, RecordsOfVersionsEightAndNineGrowIntoTheCurrentLayout) {
  TagCustVend vendor{};
  vendor.code = "MILL";
  vendor.address.email = "orders@mill.test";
  TagCustVendV10 v10{};
  std::memcpy(v10.leading.bytes, BytesOf(vendor).data(), sizeof v10);
  auto oldVendors = OldFile<TagCustVendV10>("ZQAVEND.DB", {v10}, 11);
  auto vendors = Current<TagCustVend>(FileNo::kVendors);
  ASSERT_EQ(ConvertCustVendV10(FileNo::kVendors, vendors, oldVendors), Status::kOk);
  const TagCustVend converted = *vendors.Find("MILL");
  EXPECT_EQ(converted.address.email, "orders@mill.test");
  EXPECT_EQ(converted.controlAccount,
            SettingsRead<TagInterface>()->accounts[InterfaceAccount::kPayables]);
  EXPECT_FALSE(converted.controlAccount.blank());
  EXPECT_EQ(converted.activeMark, 'A');

  TagProduct product{};
  product.code = "BOLT-10";
  product.onHand = 12.0;
  product.masterItem = "BOLTS";
  product.weight = 0.01;
  TagProductV10 p10{};
  std::memcpy(p10.leading.bytes, BytesOf(product).data(), sizeof p10);
  auto oldProducts = OldFile<TagProductV10>("ZQAPROD.DB", {p10}, 15);
  auto products = Current<TagProduct>(FileNo::kProducts);
  ASSERT_EQ(ConvertProductsV10(products, oldProducts), Status::kOk);
  const TagProduct grown = *products.Find("BOLT-10");
  EXPECT_EQ(grown.onHand, 12.0);
  EXPECT_TRUE(grown.masterItem.blank());
  EXPECT_EQ(grown.weight, 0.0);
}

TEST_F(MasterRecordsTest, ProductsRecallByTheirOwnCodeUnlessTheySayOtherwise) {
  const struct {
    RecallBy old;
    char serialNumbers;
    RecallBy recallBy;
    bool serial;
  } kCases[] = {
      {RecallBy::kUnset, 'N', RecallBy::kYourCode, false},
      {static_cast<RecallBy>('N'), 'n', RecallBy::kYourCode, false},
      {RecallBy::kVendorCode, 0, RecallBy::kVendorCode, false},
      {RecallBy::kBoth, 'X', RecallBy::kBoth, true},
      {RecallBy::kYourCode, 'Y', RecallBy::kYourCode, true},
  };
  std::vector<TagProductV5> products;
  for (const auto& c : kCases) {
    TagProductV5 product{};
    product.code = std::string(1, static_cast<char>('A' + products.size()));
    product.recallBy = c.old;
    product.serialNumbers = c.serialNumbers;
    products.push_back(product);
  }
  auto old = OldFile<TagProductV5>("ZA43PROD.DB", products, 15);
  auto current = Current<TagProduct>(FileNo::kProducts);
  ASSERT_EQ(ConvertProducts(current, old), Status::kOk);

  const std::vector<TagProduct> converted = All(current);
  ASSERT_EQ(converted.size(), std::size(kCases));
  for (size_t i = 0; i < converted.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(converted[i].recallBy, kCases[i].recallBy);
    EXPECT_EQ(static_cast<bool>(converted[i].serialNumbers), kCases[i].serial);
    EXPECT_EQ(converted[i].assembledKit.letter, 'N');
  }
}

TEST_F(MasterRecordsTest, ProductFieldsMoveToTheirNewPlaces) {
  TagProductV5 old{};
  old.code = "BOLT-10";
  old.description = "Hex bolt 10 mm, zinc";
  old.bin = "A-12";
  old.purchaseMeasure = "BOX";
  old.salesMeasure = "EACH";
  old.department = "HW";
  old.vendor = "MILL";
  old.alternativeVendors[1] = "FORGE";
  old.vendorProduct = "MB-10";
  old.alternativeProducts[1] = "BOLT-12";
  old.priceBreaks[5] = "QTY";
  old.taxable = true;
  old.tracking = static_cast<InventoryTracking>('S');
  old.purchaseFraction = 100;
  old.salesFraction = 1;
  old.reorderQuantity = 500;
  old.lastPurchaseDate = Date(2025, 6, 30);
  old.salesPrice = 0.35;
  old.averageCost = 0.12;
  old.valueOnHand = 120.0;
  old.onHand = 1000.0;
  old.onOrder = 250.0;
  old.profit[HistorySlot::kNextYear] = 42.0;
  const TagProduct product = ConvProductRecord(old);

  EXPECT_EQ(product.code, "BOLT-10");
  EXPECT_EQ(product.description, "Hex bolt 10 mm, zinc");
  EXPECT_EQ(product.bin, "A-12");
  EXPECT_EQ(product.purchaseMeasure, "BOX");
  EXPECT_EQ(product.salesMeasure, "EACH");
  EXPECT_EQ(product.department, "HW");
  EXPECT_EQ(product.vendor, "MILL");
  EXPECT_EQ(product.alternativeVendors[1], "FORGE");
  EXPECT_EQ(product.vendorProduct, "MB-10");
  EXPECT_EQ(product.alternativeProducts[1], "BOLT-12");
  EXPECT_EQ(product.priceBreaks[5], "QTY");
  EXPECT_TRUE(product.taxable);
  EXPECT_EQ(product.tracking, static_cast<InventoryTracking>('S'));
  EXPECT_EQ(product.purchaseFraction, 100);
  EXPECT_EQ(product.reorderQuantity, 500);
  EXPECT_EQ(product.lastPurchaseDate, Date(2025, 6, 30));
  EXPECT_EQ(product.salesPrice, 0.35);
  EXPECT_EQ(product.averageCost, 0.12);
  EXPECT_EQ(product.valueOnHand, 120.0);
  EXPECT_EQ(product.onHand, 1000.0);
  EXPECT_EQ(product.onOrder, 250.0);
  EXPECT_EQ(product.available, 0.0);
  EXPECT_EQ(product.profit[HistorySlot::kNextYear], 42.0);
  EXPECT_EQ(product.savedOnHand, 0.0);
  EXPECT_TRUE(product.extraCode.blank());
}

TEST_F(MasterRecordsTest, ServicesCarryTheirPriceAsTheSecondPriceToo) {
  TagServiceV5 old{};
  old.code = "INSTALL";
  old.description = "Installation";
  old.department = "SVC";
  old.measure = "HOUR";
  old.commissionable = true;
  old.serialNumbers = 'n';
  old.fraction = 4;
  old.lastSaleDate = Date(2025, 12, 1);
  old.price = 65.0;
  old.salesUnits[HistorySlot::kLastYear] = 12.0;
  auto oldFile = OldFile<TagServiceV5>("ZA43SERV.DB", {old}, 15);
  auto current = Current<TagService>(FileNo::kServices);
  ASSERT_EQ(ConvertServices(current, oldFile), Status::kOk);

  const TagService service = *current.Find("INSTALL");
  EXPECT_EQ(service.description, "Installation");
  EXPECT_EQ(service.department, "SVC");
  EXPECT_EQ(service.measure, "HOUR");
  EXPECT_TRUE(service.commissionable);
  EXPECT_FALSE(service.serialNumbers);
  EXPECT_EQ(service.serialNumbers.letter, 'N');
  EXPECT_EQ(service.fraction, 4);
  EXPECT_EQ(service.lastSaleDate, Date(2025, 12, 1));
  EXPECT_EQ(service.price, 65.0);
  EXPECT_EQ(service.secondPrice, 65.0);
  EXPECT_EQ(service.salesUnits[HistorySlot::kLastYear], 12.0);
}

TEST_F(MasterRecordsTest, CodeFilesMoveTheirFields) {
  TagTaxTableV5 tax{};
  tax.code = "ME";
  tax.description = "Maine";
  tax.salesRate = 5.5f;
  tax.salesComponents[7].account = "2310";
  tax.purchaseComponent.rate = 1.0f;
  tax.purchaseTax[25] = 3.25;
  auto oldTax = OldFile<TagTaxTableV5>("ZA43TXTB.DB", {tax}, 6);
  auto taxes = Current<TagTaxTable>(FileNo::kTaxCodes);
  ASSERT_EQ(ConvertTaxTables(taxes, oldTax), Status::kOk);
  const TagTaxTable table = *taxes.Find("ME");
  EXPECT_EQ(table.description, "Maine");
  EXPECT_EQ(table.description.bytes[11], 'S');
  EXPECT_EQ(table.description.bytes[12], 'S');
  EXPECT_EQ(table.salesRate, 5.5f);
  EXPECT_EQ(table.salesComponents[7].account, "2310");
  EXPECT_EQ(table.purchaseComponent.rate, 1.0f);
  EXPECT_EQ(table.purchaseTax[25], 3.25);
  EXPECT_FALSE(table.taxFreight);

  TagSalespersonV5 person{};
  person.code = "JD";
  person.name = "Jane Doe";
  person.territory = "EAST";
  person.rate = 2.5f;
  auto oldPeople = OldFile<TagSalespersonV5>("ZA43SPER.DB", {person}, 6);
  auto people = Current<TagSalesperson>(FileNo::kSalespeople);
  ASSERT_EQ(ConvertSalespeople(people, oldPeople), Status::kOk);
  const TagSalesperson salesperson = *people.Find("JD");
  EXPECT_EQ(salesperson.name, "Jane Doe");
  EXPECT_EQ(salesperson.territory, "EAST");
  EXPECT_EQ(salesperson.rate, 2.5);
  for (const YesNo flag : salesperson.spareFlags) EXPECT_EQ(flag.letter, 'Y');
  EXPECT_EQ(salesperson.amount, 0.0);

  TagBillCodeV5 code{};
  code.code = "FRT";
  code.description = "Freight";
  code.account = "4800";
  code.discountable = true;
  code.amount = 12.5;
  auto oldCodes = OldFile<TagBillCodeV5>("ZA43BICD.DB", {code}, 6);
  auto codes = Current<TagBillCode>(FileNo::kBillingCodes);
  ASSERT_EQ(ConvertBillingCodes(codes, oldCodes), Status::kOk);
  const TagBillCode billCode = *codes.Find("FRT");
  EXPECT_EQ(billCode.description, "Freight");
  EXPECT_EQ(billCode.account, "4800");
  EXPECT_TRUE(billCode.discountable);
  EXPECT_EQ(billCode.amount, 12.5);

  TagPriceBreakV5 breaks{};
  breaks.code = "QTY";
  breaks.description = "Quantity";
  breaks.rounding = PriceRounding::kNickel;
  breaks.steps[4].minimum = 100;
  breaks.steps[4].discountPercent = 10.0f;
  auto oldBreaks = OldFile<TagPriceBreakV5>("ZA43PRBK.DB", {breaks}, 6);
  auto priceBreaks = Current<TagPriceBreak>(FileNo::kPriceBreaks);
  ASSERT_EQ(ConvertPriceBreaks(priceBreaks, oldBreaks), Status::kOk);
  const TagPriceBreak priceBreak = *priceBreaks.Find("QTY");
  EXPECT_EQ(priceBreak.rounding, PriceRounding::kNickel);
  EXPECT_EQ(priceBreak.steps[4].minimum, 100);
  EXPECT_EQ(priceBreak.steps[4].discountPercent, 10.0f);
  EXPECT_EQ(priceBreak.kind, PriceBreakKind::kQuantity);
}

TEST_F(MasterRecordsTest, FixedAssetsMoveTheirFields) {
  TagFixedAssetV5 old{};
  old.code = "TRUCK1";
  old.description = "Delivery truck";
  old.status = static_cast<AssetStatus>('A');
  old.serviceDate = Date(2024, 4, 1);
  old.location = "YARD";
  old.department = "DELIV";
  old.assetClass = "VEHICLE";
  old.serialNumber = "1FTX123";
  old.method = static_cast<DepreciationMethod>('S');
  old.percentage = 150.0;
  old.lifeMonths = 60;
  old.lastGeneration = Date(2025, 12, 31);
  old.generationsAvailable = 39;
  old.accumulatedDepreciationAccount = "1590";
  old.originalValue = 30000.0;
  old.salvageValue = 3000.0;
  old.canUndo = 1;
  old.previousLastGeneration = Date(2025, 11, 30);
  old.lastGenerationAmount = 450.0;
  auto oldFile = OldFile<TagFixedAssetV5>("ZA43ASST.DB", {old}, 9);
  auto current = Current<TagFixedAsset>(FileNo::kFixedAssets);
  ASSERT_EQ(ConvertFixedAssets(current, oldFile), Status::kOk);

  const TagFixedAsset asset = *current.Find("TRUCK1");
  EXPECT_EQ(asset.description, "Delivery truck");
  EXPECT_EQ(asset.status, static_cast<AssetStatus>('A'));
  EXPECT_EQ(asset.serviceDate, Date(2024, 4, 1));
  EXPECT_EQ(asset.location, "YARD");
  EXPECT_EQ(asset.department, "DELIV");
  EXPECT_EQ(asset.assetClass, "VEHICLE");
  EXPECT_EQ(asset.serialNumber, "1FTX123");
  EXPECT_EQ(asset.method, static_cast<DepreciationMethod>('S'));
  EXPECT_EQ(asset.percentage, 150.0);
  EXPECT_EQ(asset.lifeMonths, 60);
  EXPECT_EQ(asset.lastGeneration, Date(2025, 12, 31));
  EXPECT_EQ(asset.generationsAvailable, 39);
  EXPECT_EQ(asset.accumulatedDepreciationAccount, "1590");
  EXPECT_EQ(asset.originalValue, 30000.0);
  EXPECT_EQ(asset.salvageValue, 3000.0);
  EXPECT_EQ(asset.canUndo, 1);
  EXPECT_EQ(asset.previousLastGeneration, Date(2025, 11, 30));
  EXPECT_EQ(asset.lastGenerationAmount, 450.0);
  EXPECT_TRUE(asset.noteFile.blank());
}

TagNoteLinkV5 Note(std::string_view master, std::string_view name) {
  TagNoteLinkV5 note{};
  master.copy(note.master, sizeof note.master);
  std::string padded(name);
  padded.resize(sizeof note.name, ' ');
  padded.copy(note.name, sizeof note.name);
  return note;
}

TEST_F(MasterRecordsTest, NotesReachTheirMasterRecordsWithTheExtensionOfTheFile) {
  auto customers = Current<TagCustVend>(FileNo::kCustomers);
  for (std::string_view code : {"HARBOUR", "MILL"}) {
    TagCustVend customer{};
    customer.code = code;
    ASSERT_TRUE(customers.Insert(customer));
  }
  auto notes = OldFile<TagNoteLinkV5>(
      "ZA43CUSN.DB",
      {Note("ANYONE", "LOST"), Note("HARBOUR", "HARB"), Note("MILL", "ABCDEFGHIJKLM")}, 15);

  ASSERT_EQ(ConvertNoteLinks(customers, notes, FileNo::kCustomers), Status::kOk);
  EXPECT_EQ(customers.Find("HARBOUR")->noteFile, "HARB.CST");
  EXPECT_EQ(std::string_view(customers.Find("HARBOUR")->noteFile.bytes, 9),
            std::string_view("HARB.CST\0", 9));
  // The note field cannot hold that name with its extension: it is not cut to some other name.
  EXPECT_TRUE(customers.Find("MILL")->noteFile.blank());
  EXPECT_EQ(All(customers).size(), 2u);
}

TEST_F(MasterRecordsTest, CopiedRecordsKeepTheirBytesAndPassTheHook) {
  auto old = OldFile<TagPhysicalCount>("ZA43PHYS.DB",
                                       {{.product = Text<15>("BOLT-10"), .quantity = 12.0}}, 15);
  auto current = Current<TagPhysicalCount>(FileNo::kPhysicalCounts);
  int seen = 0;
  ASSERT_EQ(ConvertCopyRecords(
                current, old, 4096, 0,
                [&seen](std::span<std::byte> record) { seen += static_cast<int>(record.size()); }),
            Status::kOk);
  EXPECT_EQ(seen, static_cast<int>(sizeof(TagPhysicalCount)));
  EXPECT_EQ(current.Find("BOLT-10")->quantity, 12.0);
}

}  // namespace
