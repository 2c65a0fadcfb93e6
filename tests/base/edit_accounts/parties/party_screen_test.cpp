#include "base/include/change_code.h"
#include "base/include/notes.h"
#include "base/include/party_screens.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/dialer.h"
#include "base/include/records/document.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/terms.h"
#include "messages/codes.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "messages/parties.h"
#include "platform/framework/files.h"
#include "platform/framework/telephone.h"
#include "platform/values/code_page.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"

namespace {

class PartyScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddSavableParties("ACME");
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

// The document could not be received, posted or made again without its customer or vendor.
TEST_F(PartyScreenTest, APartyThatAnOpenDocumentNamesIsKept) {
  const auto addDocument = [&](FileNo file, DocClass docClass, std::string_view party,
                               bool finished) {
    TagDocHdr header;
    header.key = {.docClass = docClass, .number = Text<11>(party)};
    header.party = party;
    header.deleted = false;
    header.posted = finished;
    books.Add(file, header);
  };
  const struct {
    const char* screen;
    const char* party;
    FileNo documents;
    DocClass docClass;
    MessageId refusal;
  } kCases[] = {
      {"Vendors", "ORDER", FileNo::kPurchaseOrderHeaders, DocClass::kOrder,
       Msg::kVendorHasDocuments},
      {"Vendors", "RETURN", FileNo::kPurchasingHeaders, DocClass::kReturn,
       Msg::kVendorHasDocuments},
      {"Customers", "RECURRING", FileNo::kRecurringInvoiceHeaders, DocClass::kInvoice,
       Msg::kCustomerHasDocuments},
      {"Customers", "INVOICE", FileNo::kBillingHeaders, DocClass::kInvoice,
       Msg::kCustomerHasDocuments},
  };
  for (const auto& [screen, party, documents, docClass, refusal] : kCases) {
    SCOPED_TRACE(party);
    (screen == std::string_view("Vendors") ? AddVendor : AddCustomer)({.code = party});
    addDocument(documents, docClass, party, false);
    Show(screen, party);
    user.Press(Key::kF6);
    user.Dismiss(refusal);
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
  }

  AddVendor({.code = "DONE"});
  addDocument(FileNo::kPurchasingHeaders, DocClass::kInvoice, "DONE", true);
  Show("Vendors", "DONE");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteVendor, "Yes");
  EXPECT_FALSE(books.Find<TagCustVend>(FileNo::kVendors, "DONE"));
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

TEST_F(PartyScreenTest, No1099PaymentIsKeptWhileItsVendorCannotBeMarked) {
  Show("Vendors");
  user.Press(Key::kShiftF7);
  user.Fill("Payments:", "600");
  DataFile<TagCustVend> otherStation{FileNo::kVendors};
  Books::Require(otherStation.Open());
  Books::Require(otherStation.Find("ACME"));
  Books::Require(otherStation.Delete());
  user.Press(Key::kF10);
  user.Answer("OK");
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
    user.Dismiss(Msg::kNotSetUpOnThisComputer);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"915550111", "913305550111"}));
}

// Earlier versions stored some codes in lower case, which the code field now types in capitals:
// each opens the record it names, and saving it adds no second one beside it.
TEST_F(PartyScreenTest, ACodeStoredInAnotherCaseOpensItsRecord) {
  for (const std::string_view code : {"low cust", "Mixed Co"}) {
    SCOPED_TRACE(code);
    TagCustVend stored = Customer();
    stored.code = code;
    stored.address.name = "Converted";
    books.Add(FileNo::kCustomers, stored);
    const int before = books.Count(FileNo::kCustomers);

    Show("Customers", ToLower(code));
    EXPECT_EQ(user.Read("Name:"), "Converted");
    user.Fill("Name:", "Kept");
    user.Press(Key::kF10);
    user.Press(Key::kEsc);

    EXPECT_EQ(books.Count(FileNo::kCustomers), before);
    EXPECT_EQ(Customer(code).address.name, "Kept");
  }
}

// The dialer's options are saved over what it read only: another station's change meanwhile is
// said and shown.
TEST_F(PartyScreenTest, TheDialerNeverSavesOverAnotherStationsOptions) {
  Show("Customers");
  user.Press(Key::kF9);
  user.Fill("Dial prefix:", "9");
  books.ChangeSettings<TagDialer>([](auto& dialer) { dialer.prefix = "8"; });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Dial prefix:"), "8");
  EXPECT_EQ(books.Settings<TagDialer>().prefix, "8");
  user.Press(Key::kEsc);
}

TEST_F(PartyScreenTest, DeleteActsOnTheCodeAsTyped) {
  AddCustomer({.code = "BOLT", .balance = 5});
  Show("Customers");
  user.Fill("Code:", "BOLT");
  user.Press(Key::kF6);
  user.Dismiss(Msg::kPartyHasBalance);
  EXPECT_EQ(books.Count(FileNo::kCustomers), 2);
}

TEST_F(PartyScreenTest, CodesArePickedOrAddedOnTheFly) {
  Show("Customers");
  user.Fill("Revenue account:", "4");
  user.Press(Key::kF5);
  user.Choose("4101");
  user.Fill("Tax table:", "S");
  user.Press(Key::kF5);
  user.Choose("STATE");
  EXPECT_EQ(user.Read("Tax description"), "State tax");

  for (const auto& [field, name] : {std::pair{"Terms table:", "Description:"},
                                    {"Message:", "Description:"},
                                    {"Salesperson:", "Name:"}}) {
    user.Fill(field, "ZED");
    user.Press(Key::kF8);
    user.Fill(name, "Added");
    user.Press(Key::kF10);
  }
  EXPECT_EQ(user.Read("Terms description"), "Added");
  EXPECT_EQ(user.Read("Salesperson name"), "Added");
  user.Press(Key::kF10);

  EXPECT_EQ(Customer().defaultAccount, "4101");
  EXPECT_EQ(Customer().taxCode, "STATE");
  EXPECT_EQ(Customer().messageCode, "ZED");
  EXPECT_EQ(books.Get<TagTerms>(FileNo::kTerms, "ZED").type, TermsType::kNumberOfDays);
}

TEST_F(PartyScreenTest, APickedControlAccountIsCheckedLikeATypedOne) {
  Show("Vendors");
  user.Fill("AP account:", "1");
  user.Press(Key::kF5);
  user.Choose("1210");
  user.Answer("OK");
  user.Press(Key::kF10);
  user.Answer("OK");

  AddPayable({.code = "ACME", .invoice = "1", .amount = 10});
  user.Press(Key::kF5);
  user.Choose("2120");
  user.Dismiss(Msg::kPayablesAccountIsFixed);
  user.Press(Key::kF10);
  EXPECT_EQ(books.Get<TagCustVend>(FileNo::kVendors, "ACME").controlAccount, "2110");
}

TEST_F(PartyScreenTest, DepartmentsByCustomerNeedOneWithAllItsAccounts) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByCustomer;
    interface.accounts[InterfaceAccount::kSales] = "41";
    interface.accounts[InterfaceAccount::kSalesReturns] = "42";
    interface.accounts[InterfaceAccount::kCostOfGoods] = "51";
  });
  Show("Customers");
  user.Fill("GL department:", " ");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDepartmentIsBlank);
  user.Fill("GL department:", "77");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDepartmentSalesMissing);
  EXPECT_EQ(user.CursorField(), "GL department");

  user.Press(Key::kF5);
  user.Choose("4102");
  user.Press(Key::kF10);
  EXPECT_EQ(Customer().department, "02");

  user.Enter("Code:", "ACME");
  user.Fill("GL department:", "4101");
  user.Press(Key::kF8);
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("GL department:"), "01");
}

TEST_F(PartyScreenTest, ANoteIsKeptUnderTheNameChosenForIt) {
  Show("Vendors");
  user.Fill("Name:", "Typed first");
  user.Press(Key::kShiftF4);
  EXPECT_EQ(user.Read("Note file name:"), "ACME");
  user.Fill("Note file name:", "SHARED");
  user.Press(Key::kF10);
  user.Press(Key::kF3);
  user.Type("Call back");
  user.Press(Key::kF10);
  user.Press(Key::kF10);

  const auto vendor = books.Get<TagCustVend>(FileNo::kVendors, "ACME");
  EXPECT_EQ(vendor.address.name, "Typed first");
  EXPECT_EQ(vendor.noteFile, "SHARED.VND");
  EXPECT_TRUE(ReadWholeFile(folder + "/SHARED.VND")->starts_with("Call back"));
}

TEST_F(PartyScreenTest, CustomersWhoseCodesBeginAlikeHaveNotesOfTheirOwn) {
  Show("Customers");
  for (const std::string_view code : {"MILLHAVEN1", "MILLHAVEN2"}) {
    AddCustomer({.code = std::string(code)});
    books.Change<TagCustVend>(FileNo::kCustomers, code, [](auto& party) {
      party.controlAccount = "1210";
      party.taxCode = "NONE";
      party.termsCode = "2-10";
    });
    user.Enter("Code:", code);
    user.Press(Key::kF3);
    EXPECT_FALSE(user.Sees("note of")) << code;
    user.Type("note of " + std::string(code));
    user.Press(Key::kF10);
    user.Press(Key::kF10);
  }
  EXPECT_TRUE(ReadWholeFile(folder + "/MILLHAVEN1.CST")->starts_with("note of MILLHAVEN1"));

  user.Enter("Code:", "MILLHAVEN2");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteCustomer, "Yes");
  user.Answer(Msg::kAskDeleteNote, "Yes");
  EXPECT_FALSE(ZqFxFileAccess(folder + "/MILLHAVEN2.CST"));
  EXPECT_TRUE(ZqFxFileAccess(folder + "/MILLHAVEN1.CST"));
}

// A note written and left with Esc is the record's still: it follows a change of code, is offered
// with the record's deletion, and a new record under the old code does not open it.
TEST_F(PartyScreenTest, ANoteStaysWithItsRecordThroughChangeOfCodeAndDeletion) {
  const auto leave = [this] {
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
  };
  for (const std::string_view screen : {"Customers", "Vendors"}) {
    SCOPED_TRACE(screen);
    const FileNo file = screen == "Customers" ? FileNo::kCustomers : FileNo::kVendors;
    Show(screen);
    user.Press(Key::kF3);
    user.Type("Call before noon");
    user.Press(Key::kF10);
    leave();
    ASSERT_TRUE(ChangeCodeEverywhere({file, "ACME", "ZENITH"}));

    Show(screen, "ZENITH");
    user.Press(Key::kF3);
    EXPECT_TRUE(user.Sees("Call before noon"));
    user.Press(Key::kEsc);
    leave();
    TagCustVend again = books.Get<TagCustVend>(file, "ZENITH");
    again.code = "ACME";
    again.noteFile = "";
    books.Add(file, again);
    Show(screen);
    user.Press(Key::kF3);
    EXPECT_FALSE(user.Sees("Call before noon"));
    user.Press(Key::kEsc);
    leave();

    Show(screen, "ZENITH");
    user.Press(Key::kF6);
    user.Answer(screen == "Customers" ? Msg::kAskDeleteCustomer : Msg::kAskDeleteVendor, "Yes");
    user.Answer(Msg::kAskDeleteNote, "Yes");
    leave();
    EXPECT_FALSE(ZqFxFileAccess(folder + "/ACME" + std::string(NoteFileExtension(file))));
  }
}

TEST_F(PartyScreenTest, TransactionsAreListedForOpenItemAccounts) {
  books.ChangeSettings<TagSystemPref>([](auto& options) { options.trackCustomerHistory = true; });
  Show("Customers");
  EnterInvoiceAndCreditMemo();
  user.Press(AltKey('T'));
  ASSERT_EQ(user.Rows().size(), 2u);
  EXPECT_EQ(user.Rows()[1][1], "-30.00");
  user.Press(Key::kShiftF7);
  EXPECT_EQ(user.Rows().size(), 1u);
  user.Press(Key::kEsc, 2);

  user.Fill("Account type:", "Balance Forward");
  EXPECT_FALSE(user.CanPress(AltKey('T')));
}

TEST_F(PartyScreenTest, AnInvoiceIsEnteredForTheCustomerOnShow) {
  AddService({.code = "FIX", .price = 20});
  Show("Customers", "NEW");
  EXPECT_FALSE(user.CanPress(AltKey('I')));
  user.Enter("Code:", "ACME");
  user.Fill("Name:", "Not yet saved");
  user.Press(AltKey('I'));
  user.Press(Key::kEnter, 2);
  user.Press(Key::kF10);
  for (const auto text : {"FIX", "", "2"}) {
    user.Type(text);
    user.Press(Key::kEnter);
  }
  user.Press(Key::kF10, 2);
  ASSERT_EQ(user.Title(), "Edit Customer");
  user.Press(Key::kF10);

  EXPECT_EQ(Customer().address.name, "Not yet saved");
  const auto lines = books.All<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].code, "ACME");
  EXPECT_EQ(lines[0].amount, 40);
}

TEST_F(PartyScreenTest, OpenedOnACodeItEndsWithTheSave) {
  user.Start([] { EditCustVendFromArgs("cdno='ACME'", PartyKind::kVendor); });
  EXPECT_FALSE(user.CanPress(Key::kF7));
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
