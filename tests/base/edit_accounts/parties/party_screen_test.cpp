#include "base/include/party_screens.h"
#include "base/include/records/alt_address.h"
#include "messages/codes.h"
#include "messages/parties.h"
#include "platform/framework/telephone.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

class PartyScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddCustomer({.code = "ACME"});
    AddVendor({.code = "ACME"});
    for (const FileNo file : {FileNo::kCustomers, FileNo::kVendors}) {
      books.Change<TagCustVend>(file, "ACME", [file](auto& party) {
        party.controlAccount = file == FileNo::kCustomers ? "1210" : "2110";
        party.taxCode = "NONE";
        party.termsCode = "2-10";
      });
    }
  }
  void TearDown() override {
    SetTelephone({});
    CompanyTest::TearDown();
  }

  void Show(std::string_view menuItem, std::string_view code = "ACME") {
    user.Pick("Edit", menuItem);
    user.Enter("Code:", code);
  }
  TagCustVend Customer(std::string_view code = "ACME") {
    return books.Get<TagCustVend>(FileNo::kCustomers, code);
  }
  void EnterOpeningItem(std::string_view invoice, std::string_view type, std::string_view amount) {
    user.Fill("Invoice Number", invoice);
    user.Fill("Code", type);
    user.Enter("Invoice Amount", amount);
    user.Press(Key::kEnter);
  }
  void EnterInvoiceAndCreditMemo() {
    user.Press(Key::kF7);
    EnterOpeningItem("1", "Invoice", "100");
    EnterOpeningItem("2", "Credit", "30");
    user.Press(Key::kF10);
  }
};

TEST_F(PartyScreenTest, ANewCustomerTakesTheDefaultsAndNeedsATaxCodeUnlessItPaysCash) {
  Show("Customers", "NEW");
  user.Press(Key::kShiftF9);
  user.Fill("Area code:", "330");
  user.Fill("Tax table:", " ");
  user.Fill("Credit limit:", "500");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Credit available:"), "500.00");

  user.Press(Key::kF10);
  user.Dismiss(Msg::kTaxCodeIsBlank);
  user.Fill("Account type:", "Cash");
  user.Press(Key::kF10);
  EXPECT_EQ(Customer("NEW").address.phone2.str(), "(330)");
  EXPECT_EQ(Customer("NEW").controlAccount, "1210");
}

TEST_F(PartyScreenTest, TheSecondStationToSaveIsToldAndOverwritesNothing) {
  Show("Customers");
  user.Fill("Name:", "Mine");
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME",
                            [](auto& party) { party.address.contact = "Theirs"; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");

  EXPECT_EQ(user.Read("Contact:"), "Theirs");
  EXPECT_EQ(Customer().address.contact, "Theirs");
  EXPECT_EQ(Customer().address.name, "ACME");
}

TEST_F(PartyScreenTest, UserFieldsFollowARetypedNewCode) {
  Show("Customers", "FIRST");
  user.Fill("Account type:", "Cash");
  user.Click("Custom");
  user.Type("Blue");
  user.Enter("Code:", "SECOND");
  user.Press(Key::kF10);

  user.Enter("Code:", "SECOND");
  user.Click("Custom");
  EXPECT_EQ(user.Read(user.CursorField()), "Blue");
}

TEST_F(PartyScreenTest, OpenInvoicesGuardTheAccountTheTypeAndTheRecord) {
  AddReceivable({.code = "ACME", .invoice = "1", .amount = 10});
  Show("Customers");
  user.Enter("AR account:", "1110");
  user.Dismiss(Msg::kReceivablesAccountIsFixed);
  EXPECT_EQ(user.Read("AR account:"), "1210");

  user.Press(Key::kF6);
  user.Dismiss(Msg::kCustomerHasOpenInvoices);
  user.Fill("Account type:", "Balance Forward");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskChangeCustomerType, "Cancel");
  EXPECT_EQ(Customer().accountType, CustVendAccountType::kOpenItem);
}

TEST_F(PartyScreenTest, AVendorsExpenseAccountCannotBeItsPayablesAccount) {
  Show("Vendors");
  user.Fill("Default expense:", "2110");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kExpenseIsPayables);
}

TEST_F(PartyScreenTest, ACustomersOpeningBalanceIsPostedAgainstTheDifferenceAccount) {
  Show("Customers");
  EnterInvoiceAndCreditMemo();

  EXPECT_EQ(user.Read("Current balance:"), "70.00");
  EXPECT_EQ(Customer().invoiceCount[HistorySlot::kThisYear], 1);
  EXPECT_EQ(Customer().periodDebits, 70);
  EXPECT_EQ(books.Balance("1210"), 70);
  EXPECT_EQ(std::abs(books.Balance("D")), 70);
  const auto lines = books.All<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].discountAvailable, 2);
  EXPECT_EQ(lines[1].discountAvailable, 0);

  user.Press(Key::kF6);
  user.Dismiss(Msg::kPartyHasBalance);
  user.Press(Key::kF7);
  EXPECT_TRUE(user.Sees("already exist for this customer"));
  user.Answer("No");
}

TEST_F(PartyScreenTest, CreditMemosAddToAVendorsOpeningBalance) {
  Show("Vendors");
  EnterInvoiceAndCreditMemo();
  EXPECT_EQ(user.Read("This period:"), "130.00");
  EXPECT_EQ(books.Balance("2110"), 130);
}

TEST_F(PartyScreenTest, HistoryNeverOverwritesWhatWasPostedMeanwhile) {
  Show("Customers");
  user.Press(Key::kShiftF3);
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME",
                            [](auto& party) { party.sales[HistorySlot::kThisYear] = 80; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");

  user.Enter("Sales Budget", "100");
  EXPECT_EQ(user.Read("Profit %"), "25.00");
  user.Press(Key::kF10);
  EXPECT_EQ(Customer().sales[HistorySlot::kThisYear], 80);
  EXPECT_EQ(Customer().sales[HistorySlot::kBudget], 100);
}

TEST_F(PartyScreenTest, OnlyOneAddressIsTheDefault) {
  Show("Customers");
  user.Press(Key::kShiftF5);
  for (const auto name : {"Depot", "Shop"}) {
    user.Press(Key::kF8);
    user.Fill("Name:", name);
    user.Fill("Default:", "Yes");
    user.Press(Key::kF10);
  }
  user.Dismiss(Msg::kDefaultAddressExists);
  user.Fill("Default:", "No");
  user.Press(Key::kF10);

  user.Press(Key::kUp);
  user.Press(Key::kF9);
  user.Fill("Contact:", "Sam");
  user.Press(Key::kF10);
  EXPECT_EQ(books.Get<TagAltAddress>(FileNo::kCustomerAddresses, {"ACME", 'Y'}).address.contact,
            "Sam");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteAddress, "Yes");
  EXPECT_EQ(books.Count(FileNo::kCustomerAddresses), 1);
}

TEST_F(PartyScreenTest, Payments1099MarkTheVendorAndGoWithIt) {
  Show("Vendors");
  user.Press(Key::kShiftF7);
  user.Fill("Payments:", "600");
  user.Press(Key::kF10);
  user.Enter("Code:", "ACME");
  EXPECT_EQ(user.Read("Contract labor:"), "Yes");

  for (const auto answer : {"Cancel", "Continue"}) {
    EXPECT_EQ(books.Count(FileNo::kVendor1099Payments), 1);
    user.Press(Key::kF6);
    user.Answer(Msg::kAskDeleteVendor, "Yes");
    user.Answer(Msg::kAskDeleteVendor1099, answer);
  }
  EXPECT_EQ(books.Count(FileNo::kVendors), 0);
  EXPECT_EQ(books.Count(FileNo::kVendor1099Payments), 0);
}

TEST_F(PartyScreenTest, TheDialerCallsOnlyWhenThereIsANumber) {
  std::vector<std::string> calls;
  SetTelephone([&](std::string_view number) {
    calls.emplace_back(number);
    return false;
  });
  Show("Customers");
  user.Press(Key::kF9);
  user.Fill("Long distance:", "Yes");
  user.Fill("Dial prefix:", "9");
  user.Press(Key::kF10);

  user.Fill("Phone 2:", "3305550111");
  for (const auto useAreaCode : {"No", "Yes"}) {
    user.Press(Key::kF9);
    user.Fill("Use area code:", useAreaCode);
    user.Press(Key::kF10);
    user.Dismiss(Msg::kCannotDial);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"915550111", "913305550111"}));
}

TEST_F(PartyScreenTest, OpenedOnACodeItEndsWithTheSave) {
  user.Start([] { EditCustVendFromArgs("cdno='ACME'", PartyKind::kVendor); });
  EXPECT_FALSE(user.CanPress(Key::kF7));
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
