#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/parties.h"

namespace {

class AccountScreenTest : public CompanyTest {
 protected:
  void OpenOn(std::string_view number) {
    user.Pick("Edit", "Accounts");
    user.Enter("Number:", number);
  }
  TagAccount Account(std::string_view number) {
    return books.Get<TagAccount>(FileNo::kAccounts, number);
  }
  template <class Edit>
  void Change(std::string_view number, Edit edit) {
    books.Change<TagAccount>(FileNo::kAccounts, number, edit);
  }
  void PostElsewhere(std::string_view number, double amount) {
    Change(number, [&](TagAccount& account) { account.currentBalance += amount; });
  }
};

TEST_F(AccountScreenTest, OpeningBalanceReachesEveryParent) {
  user.Pick("Edit", "Accounts");
  user.Enter("Number:", "1110");
  user.Press(Key::kF7);
  user.Enter("Balance:", "310.40");
  user.Press(Key::kF10);

  EXPECT_EQ(books.Balance("1100"), 310.40);
  EXPECT_EQ(books.Balance("1000"), 310.40);
  EXPECT_EQ(books.Balance("D"), -310.40);
  EXPECT_EQ(*Account("1110").periodAmounts[2], 310.40);
  EXPECT_EQ(books.Count(FileNo::kGLTranLines), 2);
  EXPECT_EQ(user.Read("Number:"), "");
}

TEST_F(AccountScreenTest, AnOpeningBalanceIsPostedWholeOrNotAtAll) {
  Change("1100", [](TagAccount& account) { account.parent = "GONE"; });
  OpenOn("1110");
  user.Press(Key::kF7);
  user.Enter("Balance:", "5");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAccountNotFound);

  EXPECT_EQ(books.Balance("1110"), 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
  EXPECT_EQ(user.Read("Number:"), "1110");
}

TEST_F(AccountScreenTest, SomeAccountsRefuseABalanceOrDeletion) {
  Change("6210", [](TagAccount& account) { account.budgetAmounts[4] = 1; });
  const std::tuple<const char*, Key, MessageId> kCases[] = {
      {"1100", Key::kF7, Msg::kNoBalanceForGeneral},
      {"1210", Key::kF7, Msg::kNoBalanceForControl},
      {"1140", Key::kShiftF5, Msg::kAccountIsNotBank},
      {"1100", Key::kF6, Msg::kAccountHasSubAccounts},
      {"6210", Key::kF6, Msg::kAccountHasAmounts}};
  user.Pick("Edit", "Accounts");
  for (const auto& [number, key, refusal] : kCases) {
    user.Enter("Number:", number);
    user.Press(key);
    user.Dismiss(refusal);
  }
  EXPECT_FALSE(user.CanChange("Parent:"));

  user.Enter("Number:", "6220");
  EXPECT_TRUE(user.CanChange("Parent:"));
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteRecord, "Yes");
  EXPECT_FALSE(books.Find<TagAccount>(FileNo::kAccounts, "6220"));
}

// Amounts still to be posted, and those of history, hold an account in its place and type as a
// balance does: as a general account or under another parent it would show them where no detail
// account below holds them.
TEST_F(AccountScreenTest, AnAccountWithAmountsOfAnyKindKeepsItsPlaceAndType) {
  const struct {
    const char* account;
    std::function<void(std::string_view)> arrange;
    MessageId refusal = Msg::kAccountHasAmounts;
  } kCases[] = {
      {"6291",
       [](auto number) {
         PostEntry(kTestToday, {Debit(number, 80), Credit("1110", 80)});
       }},
      {"6292",
       [](auto number) {
         EnterEntry(kTestToday, {Debit(number, 80), Credit("1110", 80)});
       },
       Msg::kAccountUsedByLedgerEntry},
      {"6295",
       [this](auto number) {
         TagARAPTranHdr memo;
         memo.number = "00001";
         memo.posted = false;
         books.Add(FileNo::kReceivablesTranHeaders, memo);
         TagARAPTranLine line;
         line.journal = "AR";
         line.entry = "00001";
         line.line = 1;
         line.account = number;
         line.side = Side::kCredit;
         line.amount = 80;
         books.Add(FileNo::kReceivablesTranLines, line);
       },
       Msg::kAccountUsedBySubledgerEntry},
      {"6293",
       [&](auto number) {
         Change(number, [](TagAccount& account) { account.lastYearBeginningBalance = 500; });
       }},
      {"6294",
       [&](auto number) {
         Change(number, [](TagAccount& account) { account.budgetAmounts[0] = 100; });
       }},
  };
  for (const auto& [number, arrange, refusal] : kCases) {
    SCOPED_TRACE(number);
    TagAccount account = Account("6220");
    account.number = number;
    books.Add(FileNo::kAccounts, account);
    arrange(number);

    OpenOn(number);
    for (const char* label : {"Type:", "Level:", "Parent:"}) EXPECT_FALSE(user.CanChange(label));
    user.Press(Key::kF6);
    user.Dismiss(refusal);
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
    EXPECT_TRUE(books.Find<TagAccount>(FileNo::kAccounts, number));
  }
}

// What names the account could not be posted or saved once it was gone.
TEST_F(AccountScreenTest, AnAccountThatWorkStillNamesIsKept) {
  const auto glEntry = [](FileNo lines, std::string_view account, bool withHeader) {
    return [=](Books& books) {
      const TagGLTranHdr header{.journal = Text<7>("GJ"), .entry = Text<6>(account)};
      if (withHeader) books.Add(FileNo::kGLTranHeaders, header);
      books.Add(lines, TagGLTranLine{.journal = header.journal,
                                     .entry = header.entry,
                                     .line = 10,
                                     .account = Text<11>(account)});
    };
  };
  const auto cashEntry = [](FileNo headers, FileNo lines, bool inLine) {
    return [=](Books& books, std::string_view account) {
      TagCashTranHdr header{.number = Text<6>(account)};
      if (!inLine) header.bankAccount = account;
      header.posted = header.deleted = false;
      books.Add(headers, header);
      if (inLine) {
        books.Add(lines, TagCashTranLine{
                             .number = header.number, .line = 1, .account = Text<11>(account)});
      }
    };
  };
  const struct {
    const char* account;
    std::function<void(Books&, std::string_view)> arrange;
    MessageId refusal;
  } kCases[] = {
      {"6291",
       [&](Books& books, auto account) { glEntry(FileNo::kGLTranLines, account, true)(books); },
       Msg::kAccountUsedByLedgerEntry},
      {"6292",
       [&](Books& books, auto account) {
         glEntry(FileNo::kRecurringGLLines, account, false)(books);
       },
       Msg::kAccountUsedByLedgerEntry},
      {"6293", cashEntry(FileNo::kCashTranHeaders, FileNo::kCashTranLines, true),
       Msg::kAccountUsedByCashTransaction},
      {"6294", cashEntry(FileNo::kRecurringPaymentHeaders, FileNo::kRecurringPaymentLines, false),
       Msg::kAccountUsedByCashTransaction},
      {"6295",
       [](Books& books, auto account) {
         TagFixedAsset asset{.code = Text<9>("VAN")};
         asset.depreciationExpenseAccount = account;
         books.Add(FileNo::kFixedAssets, asset);
       },
       Msg::kAccountUsedByFixedAsset},
      {"6296",
       [](Books& books, auto account) {
         books.Change<TagCustVend>(FileNo::kCustomers, AddCustomer({.code = "ACME"}).code,
                                   [=](auto& customer) { customer.defaultAccount = account; });
       },
       Msg::kAccountUsedForPartyDefault},
      {"6297",
       [](Books& books, auto account) {
         TagDocHdr invoice;
         invoice.key = {.docClass = DocClass::kInvoice, .number = Text<11>("1")};
         invoice.bankAccount = account;
         invoice.deleted = invoice.posted = false;
         books.Add(FileNo::kBillingHeaders, invoice);
       },
       Msg::kAccountUsedByInvoice},
      {"6298",
       [](Books& books, auto) {
         books.ChangeSettings<TagInterface>([](auto& interface) {
           interface.departmentalization = Departmentalization::kByInventory;
           interface.accounts[InterfaceAccount::kSales] = "629";
         });
         books.Change<TagProduct>(FileNo::kProducts, AddProduct({.code = "MUG"}).code,
                                  [](auto& product) { product.department = "8"; });
       },
       Msg::kAccountUsedByDepartment},
      // Still sold by inventory, from the case before.
      {"6299",
       [](Books& books, auto) {
         books.Add(FileNo::kServices,
                   TagService{.code = Text<15>("HOUR"), .department = Text<6>("9")});
       },
       Msg::kAccountUsedByDepartment},
  };
  for (const auto& [number, arrange, refusal] : kCases) {
    SCOPED_TRACE(number);
    TagAccount account = Account("6220");
    account.number = number;
    books.Add(FileNo::kAccounts, account);
    arrange(books, number);

    OpenOn(number);
    user.Press(Key::kF6);
    user.Dismiss(refusal);
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
    EXPECT_TRUE(books.Find<TagAccount>(FileNo::kAccounts, number));
  }

  // Done with, the same work no longer keeps an account.
  books.Change<TagGLTranHdr>(FileNo::kGLTranHeaders, {"GJ", "6291"},
                             [](auto& header) { header.posted = true; });
  OpenOn("6291");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteRecord, "Yes");
  EXPECT_FALSE(books.Find<TagAccount>(FileNo::kAccounts, "6291"));
}

TEST_F(AccountScreenTest, ANewAccountMustFitTheTreeAndJoinsItsParentsGroup) {
  OpenOn("2199");
  user.Enter("Name:", "Overdraft");
  user.Enter("Type:", "Detail");
  user.Enter("Level:", "2");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAccountIsBlank);
  user.Enter("Parent:", "2110");
  user.Dismiss(Msg::kAccountIsDetail);
  user.Enter("Parent:", "2100");
  user.Fill("Reconcilable bank account:", "Yes");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kLevelMustFollowParent);
  user.Enter("Level:", "3");
  user.Enter("Type:", "General");
  user.Dismiss(Msg::kGeneralCannotBeBank);
  user.Enter("Type:", "Detail");
  user.Press(Key::kF10);

  const TagAccount saved = Account("2199");
  EXPECT_EQ(saved.group, AccountGroup::kLiability);
  EXPECT_EQ(saved.groupName, "Liability");
  EXPECT_EQ(saved.cashFlowGroup, CashFlowGroup::kNone);
  EXPECT_TRUE(saved.bank);
}

TEST_F(AccountScreenTest, ATopAccountLosesItsParentAndChoosesItsGroup) {
  OpenOn("8100");
  EXPECT_FALSE(user.CanChange("Group:"));
  user.Enter("Level:", "1");
  user.Fill("Group:", "Other Dr");
  user.Press(Key::kF10);

  EXPECT_TRUE(Account("8100").parent.blank());
  EXPECT_EQ(Account("8100").groupName, "Other Dr");
}

TEST_F(AccountScreenTest, ArgumentsOpenOneAccountForChangeOnly) {
  user.Start([] { EditAccountFromArgs("cdno='NONE'"); });
  user.Dismiss("Error #   4");
  EXPECT_TRUE(user.Finished());

  user.Start([] { EditAccountFromArgs("cdno='6220'"); });
  EXPECT_FALSE(user.CanPress(Key::kF6));
  EXPECT_FALSE(user.CanPress(Key::kF7));
  user.Fill("Name:", "Power");
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(Account("6220").name, "Power");
}

TEST_F(AccountScreenTest, HistoryReachesParentsAndDifferenceAndSparesOthersWork) {
  OpenOn("6210");
  user.Press(Key::kShiftF3);
  user.Enter("Historical 3", "100");
  user.Enter("Budget 1", "40");
  EXPECT_EQ(user.Read("Historical balance"), "100.00");
  user.Press(Key::kShiftF3);
  EXPECT_EQ(user.Read("Historical 12"), "100.00");
  user.Click("Ok");
  EXPECT_EQ(user.Read("Historical 12"), "0.00");
  PostElsewhere("6210", 7);
  Change("6210", [](TagAccount& account) { account.budgetAmounts[1] = 9; });
  user.Press(Key::kF10);

  for (const char* number : {"6210", "6200", "6000"}) {
    EXPECT_EQ(*Account(number).lastYearAmounts[2], 100) << number;
    EXPECT_EQ(*Account(number).lastYearBalance, 100) << number;
    EXPECT_EQ(*Account(number).budgetAmounts[0], 40) << number;
  }
  EXPECT_EQ(*Account("D").lastYearAmounts[2], -100);
  EXPECT_EQ(*Account("D").budgetAmounts[0], 0);
  EXPECT_EQ(books.Balance("6210"), 7);
  EXPECT_EQ(*Account("6210").budgetAmounts[1], 9);
}

TEST_F(AccountScreenTest, HistoryIsUndoneWhenAParentIsMissing) {
  Change("6200", [](TagAccount& account) { account.parent = "GONE"; });
  OpenOn("6210");
  user.Press(Key::kShiftF3);
  user.Enter("Historical 1", "100");
  user.Press(Key::kF10);
  user.Dismiss("Error #   4");

  EXPECT_EQ(*Account("6210").lastYearBalance, 0);
  EXPECT_EQ(*Account("6200").lastYearBalance, 0);
}

TEST_F(AccountScreenTest, AGeneralAccountsHistoryIsOnlyShown) {
  Change("1000", [](TagAccount& account) {
    account.beginningBalance = 10;
    account.periodAmounts[0] = 5;
  });
  OpenOn("1000");
  user.Press(Key::kShiftF3);
  EXPECT_EQ(user.Read("Second year beginning"), "15.00");
  user.Click("Running Balance");
  EXPECT_EQ(user.Read("First year 2"), "15.00");
  user.Click("Ok");
  user.Click("Close");
  EXPECT_EQ(user.Title(), "Edit Account");
}

TEST_F(AccountScreenTest, BankCountersNeverOverwriteAPosting) {
  OpenOn("1110");
  user.Press(Key::kShiftF5);
  PostElsewhere("1110", 25);
  user.Fill("Next check number:", "1500");
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  user.Fill("Next check number:", "1500");
  user.Press(Key::kF10);
  user.Press(Key::kF10);

  EXPECT_EQ(*Account("1110").nextCheckNumber, 1500);
  EXPECT_EQ(books.Balance("1110"), 25);
}

}  // namespace
