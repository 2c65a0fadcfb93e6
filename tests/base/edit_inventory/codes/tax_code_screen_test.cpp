#include "base/include/code_screens.h"
#include "base/include/records/tax_table.h"
#include "messages/codes.h"
#include "messages/ledger.h"
#include "tests/support/company_test.h"

namespace {

class TaxCodeScreenTest : public CompanyTest {
 protected:
  void OpenOn(std::string_view code) {
    user.Pick("Edit", "Tables", "Tax");
    user.Enter("Code:", code);
  }
  void ExpectRefusal(MessageId message, std::string_view field) {
    user.Press(Key::kF10);
    user.Dismiss(message);
    EXPECT_EQ(user.CursorField(), field);
  }
  TagTaxTable Stored(std::string_view code) { return books.Get<TagTaxTable>(kFile, code); }

  static constexpr FileNo kFile = FileNo::kTaxCodes;
};

TEST_F(TaxCodeScreenTest, ANewCodeNeedsBothAccountsAndAddsUpItsRates) {
  OpenOn("NEW");
  ExpectRefusal(Msg::kTaxAccountsMissing, "Account 1");
  user.Enter("Account 1", "9999");
  user.Dismiss(Msg::kAccountNotFound);
  user.Enter("Account 1", "2200");
  ExpectRefusal(Msg::kAccountIsGeneral, "Account 1");
  user.Enter("Account 1", "1210");
  ExpectRefusal(Msg::kAccountIsControl, "Account 1");
  user.Enter("Account 1", "2210");
  user.Enter("Rate 1", "6.25");
  user.Enter("Rate 8", "0.004");
  EXPECT_EQ(user.Read("Total rate"), "6.254");
  ExpectRefusal(Msg::kAccountIsBlank, "Account 8");
  user.Enter("Account 8", "2220");
  ExpectRefusal(Msg::kTaxAccountsMissing, "Purchase account");
  user.Enter("Purchase account", "1430");
  user.Fill("Purchase rate", "5");
  user.Press(Key::kF10);

  const TagTaxTable tax = Stored("NEW");
  EXPECT_EQ(*tax.salesRate, 6.254f);
  EXPECT_EQ(*tax.purchaseRate, 5);
  EXPECT_EQ(*tax.purchaseComponent.rate, 5);
}

TEST_F(TaxCodeScreenTest, TheAccountKeysActOnlyOnAccountFields) {
  OpenOn("STATE");
  user.Fill("Purchase rate", "1");
  user.Press(Key::kF5);
  user.Press(Key::kF8);
  EXPECT_EQ(user.Title(), "Edit Tax Table");

  user.Fill("Account 2", "2210");
  user.Press(Key::kF5);
  user.Choose("2220");
  EXPECT_EQ(user.Read("Account 2"), "2220");
  EXPECT_THAT(user.Read("Account name 2"), testing::HasSubstr("Tax"));

  user.Fill("Account 3", "2210");
  user.Press(Key::kF8);
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Account name 3"), "State Sales Tax Payable");
}

TEST_F(TaxCodeScreenTest, ACallerKeepsItsRecordThroughTheHistory) {
  EditCaller<TagTaxTable> caller{.record = Stored("LOCAL")};
  user.Start([&] { EditTaxCode(caller); });
  user.Press(Key::kShiftF4);
  user.Fill("Second year share 2", "12.34");
  user.Press(Key::kF10);
  user.Press(Key::kF10);

  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(caller.record.code, "LOCAL");
  EXPECT_EQ(*Stored("LOCAL").purchaseTax[kMaxPeriods + 1], 12.34);
}

TEST_F(TaxCodeScreenTest, TheHistoryNeverOverwritesWhatWasPostedMeanwhile) {
  OpenOn("STATE");
  user.Press(Key::kShiftF3);
  books.Change<TagTaxTable>(kFile, "STATE", [](auto& tax) { tax.salesTax[0] = 60; });
  for (int attempt = 0; attempt < 2; ++attempt) {
    user.Press(Key::kF10);
    user.Dismiss("Error #  80");
  }
  EXPECT_EQ(*Stored("STATE").salesTax[0], 60);
}

}  // namespace
