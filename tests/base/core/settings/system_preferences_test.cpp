#include "base/include/system_preferences.h"

#include "tests/support/company_test.h"

namespace {

using SystemPreferencesTest = CompanyTest;

TEST_F(SystemPreferencesTest, OddLettersReadAsSoundOptions) {
  books.ChangeSettings<TagSystemPref>([](TagSystemPref& record) {
    record.costingMethod = CostingMethod{'?'};
    record.updatePriceAtTransfer.letter = 'y';
    record.posting[PostingLedger::kCash].purge.letter = 1;
  });
  ASSERT_EQ(SettingsSystemLoad(), Status::kOk);

  EXPECT_EQ(SettingsSystemChar(&TagSystemPref::costingMethod), CostingMethod::kAverage);
  EXPECT_FALSE(SettingsSystemIs(&TagSystemPref::costingMethod, CostingMethod::kAverage));
  EXPECT_EQ(SettingsSystemChar(&TagSystemPref::updatePriceAtTransfer), 'N');
  EXPECT_TRUE(SettingsSystemYes(&TagSystemPref::updatePriceAtTransfer));
  EXPECT_TRUE(PostOptionPurge(PostingLedger::kCash));
  EXPECT_FALSE(PostOptionPurge(PostingLedger::kBilling));
  EXPECT_TRUE(PostOptionDetail(PostingLedger::kPhysicalInventory));
  EXPECT_FALSE(PostOptionDetail(PostingLedger::kInventoryAdjustments));
}

TEST_F(SystemPreferencesTest, AChangedOptionLastsUntilTheNextLoadThatFindsTheFile) {
  SettingsSystemSet(&TagSystemPref::cashInvoiceOrder, CashInvoiceOrder::kDueDate);
  FilesSetPaths(home, home + "/nowhere");
  EXPECT_EQ(SettingsSystemLoad(), Status::kFileNotFound);
  EXPECT_EQ(SettingsSystemChar(&TagSystemPref::cashInvoiceOrder), CashInvoiceOrder::kDueDate);

  FilesSetPaths(home, folder);
  EXPECT_EQ(SettingsSystemLoad(), Status::kOk);
  EXPECT_EQ(SettingsSystemChar(&TagSystemPref::cashInvoiceOrder), CashInvoiceOrder::kInvoiceNumber);
}

TEST_F(SystemPreferencesTest, DefaultsStandInForAMissingRecord) {
  SettingsFile general;
  ASSERT_TRUE(general.Open() && general.Read<TagSystemPref>() && general.Delete());
  SettingsSystemSet(&TagSystemPref::trackBackOrders, false);
  user.Start([] { EXPECT_EQ(SettingsSystemLoad(), Status::kKeyNotFound); });
  user.Dismiss("ZQAGNRL");

  EXPECT_TRUE(SettingsSystemYes(&TagSystemPref::trackBackOrders));
  EXPECT_TRUE(general.Read<TagSystemPref>().missing());
}

}  // namespace
