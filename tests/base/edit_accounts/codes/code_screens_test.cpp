#include "base/include/code_screens.h"

#include "base/include/accounts.h"
#include "base/include/notes.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/message_code.h"
#include "base/include/records/system_lookups.h"
#include "messages/codes.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"

namespace {

using CodeScreensTest = CompanyTest;

TEST_F(CodeScreensTest, ABillingCodeNeedsAnAccountThatTakesEntries) {
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  ASSERT_TRUE(accounts.Open() && AcctEnsureDifference(accounts));
  user.Pick("Edit", "Billing Codes");
  user.Enter("Code:", "WRAP");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAccountNotFound);
  const std::pair<std::string_view, MessageId> refusals[] = {{"9999", Msg::kAccountNotFound},
                                                             {"2200", Msg::kAccountIsGeneral},
                                                             {"1310", Msg::kAccountIsControl},
                                                             {"D", Msg::kDifferenceAsCodeAccount}};
  for (const auto& [account, message] : refusals) {
    user.Enter("Account:", account);
    user.Dismiss(message);
  }
  user.Enter("Account:", "4420");
  EXPECT_EQ(user.Read("Account name"), "Freight Billed");
  user.Fill("Commissionable:", "Yes");
  user.Press(Key::kF10);

  const auto code = books.Get<TagBillCode>(FileNo::kBillingCodes, "WRAP");
  EXPECT_TRUE(code.taxable && !code.discountable && code.commissionable);
}

TEST_F(CodeScreensTest, APurchasingCodeIsNeverCommissionable) {
  TagBillCode code;
  code.code = "OLD";
  code.account = "5300";
  code.commissionable = true;
  books.Add(FileNo::kPurchasingCodes, code);

  user.Pick("Edit", "Purchasing Codes");
  user.Enter("Code:", "OLD");
  user.Press(Key::kF10);
  EXPECT_FALSE(books.Get<TagBillCode>(FileNo::kPurchasingCodes, "OLD").commissionable);
}

TEST_F(CodeScreensTest, OnlyOneMessageIsTheDefaultFooter) {
  const auto mark = [&](std::string_view code, std::string_view answer) {
    user.Enter("Code:", code);
    user.Fill("Default footer message for billing", answer);
    user.Press(Key::kF10);
  };
  user.Pick("Edit", "Tables", "Messages");
  mark("THANK", "Yes");
  mark("THANK", "Yes");
  mark("LATE", "Yes");
  user.Dismiss(Msg::kDefaultFooterExists);
  user.Press(Key::kF10);
  EXPECT_FALSE(books.Get<TagMessageCode>(FileNo::kMessageCodes, "LATE").isDefault);

  mark("THANK", "No");
  mark("LATE", "Yes");
  EXPECT_TRUE(books.Get<TagMessageCode>(FileNo::kMessageCodes, "LATE").isDefault);
}

// Opened for a lookup list, a message picked with F5 is not offered for deleting.
TEST_F(CodeScreensTest, APickedMessageCanBeDeletedOnlyFromTheMenu) {
  TagMessageCode warm;
  warm.code = "WARM";
  books.Add(FileNo::kMessageCodes, warm);

  EditCaller<TagMessageCode> caller;
  caller.action = EditAction::kAdd;
  user.Start([&] { EditMsgCode(caller); });
  user.Press(Key::kF5);
  user.Choose("WARM");
  EXPECT_EQ(user.Read("Code:"), "WARM");
  EXPECT_FALSE(user.CanPress(Key::kF6));
  user.Press(Key::kEsc);
  user.Answer("Yes");

  user.Start([] { EditMsgCode(); });
  user.Press(Key::kF5);
  user.Choose("WARM");
  EXPECT_TRUE(user.CanPress(Key::kF6));
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

TEST_F(CodeScreensTest, EveryLookupOrderIsStoredAsOneOfItsTwoChoices) {
  books.ChangeSettings<TagSystemLookups>([](auto& lookups) {
    lookups.salespeople = lookups.shipMethods = MasterSort{' '};
    lookups.assembly = TransactionSort{' '};
  });
  user.Start(EditSystemLookups);
  user.Fill("Price breaks:", "Description");
  user.Fill("Cash ledger:", "Code");
  user.Press(Key::kF10);

  const auto lookups = books.Settings<TagSystemLookups>();
  EXPECT_EQ(lookups.salespeople, MasterSort::kName);
  EXPECT_EQ(lookups.priceBreaks, MasterSort::kDescription);
  EXPECT_EQ(lookups.shipMethods, MasterSort::kCode);
  EXPECT_EQ(lookups.payables, TransactionSort::kNumber);
  EXPECT_EQ(lookups.cash, TransactionSort::kCode);
  EXPECT_EQ(lookups.assembly, TransactionSort::kCode);
}

TEST_F(CodeScreensTest, ANoteNameStaysInTheCompanyFolder) {
  std::optional<std::string> name;
  user.Start([&] { name = EditNoteName("", "A/B-LONGCODE", FileNo::kVendors); });
  EXPECT_EQ(user.Read("Note file name:"), "A_B-LONGCOD");
  for (const auto typed : {"ACME.VND", "A B", "/TMP/X", "A\\B", "C:X", " "}) {
    user.Fill("Note file name:", typed);
    user.Press(Key::kF10);
    user.Dismiss(Msg::kFileNameIsInvalid);
  }
  Books::Require(WriteWholeFile(folder + "/ACME.VND", "Shared"));
  user.Press(Key::kF5);
  user.Choose("ACME.VND");
  user.Press(Key::kF10);
  EXPECT_EQ(name, "ACME.VND");
}

}  // namespace
