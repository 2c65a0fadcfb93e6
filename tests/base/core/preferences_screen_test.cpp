#include "base/include/app_state.h"
#include "base/include/company_screens.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/passwords.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/trans_info.h"
#include "base/include/users.h"
#include "messages/company.h"
#include "messages/security.h"
#include "platform/values/password.h"
#include "tests/support/company_test.h"

namespace {

class PreferencesScreenTest : public CompanyTest {
 protected:
  TagSystemPref Stored() { return books.Settings<TagSystemPref>(); }

  void AddPurchase(DocClass docClass, std::string_view number, double units,
                   YesNo TagDocHdr::*flag = nullptr, DocLineKind kind = DocLineKind::kProduct,
                   double beyondWorth = 0) {
    TagDocHdr header{.key{docClass, Text<11>(number)}};
    if (flag) header.*flag = true;
    books.Add(FileNo::kPurchasingHeaders, header);
    books.Add(FileNo::kPurchasingLines, TagDocLine{.key = header.key,
                                                   .kind = kind,
                                                   .item = Text<15>("BOLT"),
                                                   .extendedAmount = units * 1.1,
                                                   .shipped = units,
                                                   .beyondWorth = beyondWorth});
  }
};

TEST_F(PreferencesScreenTest, EachLedgerKeepsItsOwnOptionsAndNumber) {
  books.ChangeSettings<TagTransInfo>(
      [](auto& info) { info.lastNumber[TransKind::kRecurringInvoice] = 1234567; });
  user.Start(SystemPrefsEdit);
  user.Fill("Default deposit type:", "Cash");
  user.Fill("Purge transactions at post time:", "Yes");
  user.Fill("Ledger:", "Payables");
  EXPECT_EQ(user.Read("Purge transactions at post time:"), "No");
  user.Fill("Last used transaction number:", "77");
  user.Fill("Ledger:", "Billing");
  EXPECT_EQ(user.Read("Last used recurring invoice number:"), "1234567");
  EXPECT_FALSE(user.SeesField("Post to the general ledger in detail:"));
  user.Fill("Require form before posting:", "No");
  user.Press(Key::kF10);

  const auto posting = Stored().posting;
  EXPECT_TRUE(posting[PostingLedger::kGeneral].purge);
  EXPECT_FALSE(posting[PostingLedger::kPayables].purge);
  EXPECT_FALSE(posting[PostingLedger::kBilling].requireForm);
  EXPECT_EQ(Stored().defaultDepositType, DefaultDepositType::kCash);
  const auto numbers = books.Settings<TagTransInfo>().lastNumber;
  EXPECT_EQ(numbers[TransKind::kPayables], 77u);
  EXPECT_EQ(numbers[TransKind::kReceivables], 0u);
  EXPECT_EQ(numbers[TransKind::kRecurringInvoice], 1234567u);
}

TEST_F(PreferencesScreenTest, SecurityNeedsAControllerPasswordAndDoesNotLockItsUserOut) {
  AppGetState().userLevel = UserLevel::kChecked;
  user.Start(SystemPrefsEdit);
  user.Fill("Activate user access rights:", "Yes");
  user.Press(Key::kF10);
  user.Dismiss("You must assign a controller password");
  EXPECT_FALSE(Stored().userAccessRights);

  books.ChangeSettings<TagPasswords>(
      [](auto& record) { record.controllerPassword = PasswordMake("boss"); });
  user.Press(Key::kF10);
  EXPECT_TRUE(Stored().userAccessRights);
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kUnrestricted);
}

// Saved with security off, the preferences leave the session as it was: once another station
// turns security on, its user is asked for rights as any other.
TEST_F(PreferencesScreenTest, ASaveWithSecurityOffLeavesNoRightsBehindForWhenItIsOn) {
  AppGetState().userLevel = UserLevel::kChecked;
  AppGetState().userId = "CLERK";
  books.ChangeSettings<TagPasswords>(
      [](auto& record) { record.controllerPassword = PasswordMake("boss"); });
  user.Start(SystemPrefsEdit);
  user.Press(Key::kF10);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);

  books.ChangeSettings<TagSystemPref>([](auto& record) { record.userAccessRights = true; });
  ASSERT_EQ(UserLoadPasswords(), Status::kOk);
  EXPECT_FALSE(UserMayRunCommand(CommandId::kTerms, Refusal::kSilent));
}

TEST_F(PreferencesScreenTest, NothingIsSavedUntilEveryRulePasses) {
  books.ChangeSettings<TagInterface>(
      [](auto& record) { record.accounts[InterfaceAccount::kPurchasingSuspense] = ""; });
  user.Start(SystemPrefsEdit);
  user.Fill("Update payables from purchasing:", "No");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kSuspenseAccountNotSet);
  user.Fill("Update payables from purchasing:", "Yes");

  user.Fill("Payroll:", "/a/folder/whose/path/is/much/too/long");
  user.Press(Key::kF10);
  user.Dismiss("too long");
  user.Fill("Payroll:", "/opt/Payroll");

  user.Fill("Override credit check:", "Yes");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kOverridePasswordIsBlank);
  user.Fill("Override password:", "one");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kPasswordsDiffer);
  user.Fill("Confirm password:", "one");

  user.Fill("Costing method:", "Standard");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskChangeCostingMethod, "No");
  EXPECT_FALSE(Stored().allowCreditOverride);

  user.Press(Key::kF10);
  user.Answer(Msg::kAskChangeCostingMethod, "Yes");
  EXPECT_EQ(Stored().costingMethod, CostingMethod::kStandard);
  EXPECT_STREQ(Stored().siblingFolders[SiblingSlot::kPayroll].bytes, "/opt/Payroll");
}

TEST_F(PreferencesScreenTest, ProductHistoryStartsFromTheStockWithoutUnpostedPurchases) {
  books.Add(FileNo::kProducts,
            TagProduct{.code = Text<15>("BOLT"), .valueOnHand = 110.0, .onHand = 100.0});
  books.Add(FileNo::kProductActivity, TagProdTran{});
  AddPurchase(DocClass::kInvoice, "1", 30);
  // A return that the stock's worth cut short took 3.40 of its 4.40.
  AddPurchase(DocClass::kReturn, "1", 4, nullptr, DocLineKind::kProduct, 1);
  AddPurchase(DocClass::kInvoice, "2", 7, &TagDocHdr::posted);
  AddPurchase(DocClass::kInvoice, "3", 9, &TagDocHdr::deleted);
  AddPurchase(DocClass::kInvoice, "4", 11, nullptr, DocLineKind::kNonInventoryProduct);

  user.Start(SystemPrefsEdit);
  user.Fill("Track product history:", "No");
  user.Press(Key::kF10);
  user.Answer("Exit");
  EXPECT_TRUE(Stored().trackProductHistory);
  user.Press(Key::kF10);
  user.Answer("Continue");

  user.Start(SystemPrefsEdit);
  user.Fill("Track product history:", "Yes");
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Sees("still on file"));
  user.Answer("Continue");
  user.Answer("Continue");

  const auto bolt = books.Get<TagProduct>(FileNo::kProducts, "BOLT");
  EXPECT_EQ(bolt.savedOnHand, 74);
  EXPECT_EQ(bolt.savedValueOnHand, 80.40);
  EXPECT_TRUE(Stored().trackProductHistory);
}

}  // namespace
