#include "base/include/check_void.h"
#include "base/include/open_invoices.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/system_preferences.h"
#include "messages/cash.h"
#include "platform/values/numbers.h"
#include "tests/base/business/cash/cash_test.h"

namespace {

using testing::UnorderedElementsAre;

class CheckVoidTest : public CashTest {
 protected:
  // What a void must bring back.
  std::string Books() {
    std::string text;
    for (const FileNo file : {FileNo::kCustomers, FileNo::kVendors}) {
      for (const TagCustVend& party : books.All<TagCustVend>(file)) {
        text += fmt::format("{} {} {} {} {} {}\n", party.code.view(), *party.currentBalance,
                            *party.periodDebits, *party.periodCredits,
                            *party.payments[HistorySlot::kThisYear],
                            *party.sales[HistorySlot::kThisYear]);
      }
    }
    for (const FileNo file : {FileNo::kReceivablesOpenHeaders, FileNo::kPayablesOpenHeaders}) {
      for (const TagOpenInvoiceHdr& header : books.All<TagOpenInvoiceHdr>(file)) {
        text += fmt::format("{}/{} {}\n", header.code.view(), header.invoice.view(),
                            ZqFxNumRound(header.netBalance));
      }
    }
    for (const auto& total : books.All<TagVendor1099>(FileNo::kVendor1099Payments)) {
      if (ZqFxNumIsZero(total.amount)) continue;
      text += fmt::format("1099 {} {}\n", total.vendor.view(), *total.amount);
    }
    return text;
  }

  TagCheckRegister Entry(std::string_view check) {
    for (const auto& entry : books.All<TagCheckRegister>(FileNo::kCheckRegister)) {
      if (entry.checkNumber == check && entry.bankAccount == "1110") return entry;
    }
    ADD_FAILURE() << "no entry " << check;
    return {};
  }

  // Up to the result box, or the message that refuses.
  void StartVoid(std::string_view check) {
    const TagCheckRegister entry = Entry(check);
    voided = false;
    user.Start([this, entry] {
      SettingsFile general;
      if (general.Open()) {
        voided = CashVoidEntry(files, general, entry, {kTestToday, CashVoidDescription(entry)});
      }
    });
  }
  void Void(std::string_view check) {
    StartVoid(check);
    user.Press(Key::kEnter);
    ASSERT_TRUE(user.Finished()) << user.Screen();
    EXPECT_TRUE(voided);
  }

  bool voided = false;

  void AddParties() {
    AddCustomer({.code = "ACME", .balance = 500});
    AddReceivable({.code = "ACME", .invoice = "100", .amount = 500});
    AddCustomer({.code = "CASHY", .accountType = CustVendAccountType::kCash});
    AddVendor({.code = "PAPER", .balance = 300, .gets1099 = true});
    AddPayable({.code = "PAPER", .invoice = "A1", .amount = 300});
  }
};

TEST_F(CheckVoidTest, AVoidBringsBackWhatThePostingChanged) {
  const struct {
    const char* story;
    TestCash cash;
  } cases[] = {
      {"computer check with a discount",
       {.type = CashType::kPayment,
        .method = CashMethod::kComputerCheck,
        .payeeKind = PayeeKind::kVendor,
        .application = CashApplication::kPayables,
        .code = "PAPER",
        .check = "901",
        .lines = {{.invoice = "A1", .amount = 98, .discount = 2}}}},
      {"manual check in part",
       {.type = CashType::kPayment,
        .method = CashMethod::kManualCheck,
        .payeeKind = PayeeKind::kVendor,
        .application = CashApplication::kPayables,
        .code = "PAPER",
        .check = "902",
        .lines = {{.invoice = "A1", .amount = 120}}}},
      {"receipt from a customer",
       {.code = "ACME",
        .check = "903",
        .lines = {{.invoice = "100", .amount = 490, .discount = 10}}}},
      {"refund to a customer",
       {.type = CashType::kPayment,
        .method = CashMethod::kManualCheck,
        .code = "ACME",
        .check = "904",
        .lines = {{.invoice = "100", .amount = 25}}}},
      {"vendor paid through the ledger",
       CheckToAccount("PAPER", "6210", 75, PayeeKind::kGeneral, "905")},
      {"customer's receipt to an account",
       {.application = CashApplication::kGeneralLedger,
        .code = "ACME",
        .check = "908",
        .lines = {{.account = "4410", .amount = 60}}}},
      {"vendor's check to an account",
       CheckToAccount("PAPER", "6210", 75, PayeeKind::kVendor, "909")},
      {"cash customer through the ledger",
       {.payeeKind = PayeeKind::kGeneral,
        .application = CashApplication::kGeneralLedger,
        .code = "CASHY",
        .check = "906",
        .lines = {{.account = "4410", .amount = 60}}}},
      {"transfer to savings", CheckToAccount("", "1130", 40, PayeeKind::kGeneral, "907")},
  };
  AddParties();
  for (const auto& [story, cash] : cases) {
    SCOPED_TRACE(story);
    const std::string before = Books();
    const double bank = books.Balance("1110");
    const double savings = books.Balance("1130");
    const TagCashTranHdr header = EnterCash(cash);
    Post();
    ASSERT_NE(books.Balance("1110"), bank);

    Void(cash.check);
    EXPECT_EQ(Books(), before);
    EXPECT_NEAR(books.Balance("1110"), bank, 0.001);
    EXPECT_NEAR(books.Balance("1130"), savings, 0.001);
    EXPECT_NEAR(TrialBalance(), 0, 0.001);
    const TagCashTranHdr voided = Cash(header.number);
    EXPECT_TRUE(CashTransIsVoid(voided));
    EXPECT_EQ(*voided.amount, 0);
    for (const auto& entry : books.All<TagCheckRegister>(FileNo::kCheckRegister)) {
      if (entry.transactionNumber == header.number) {
        EXPECT_EQ(entry.method, CashMethod::kVoid) << entry.bankAccount.view();
        EXPECT_EQ(*entry.amount, 0);
      }
    }
  }
}

TEST_F(CheckVoidTest, AVendorPaymentIsReversedLineByLine) {
  AddParties();
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kComputerCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .check = "901",
             .lines = {{.invoice = "A1", .amount = 98, .discount = 2}}});
  Post();
  Void("901");
  EXPECT_THAT(Lines("00002"),
              UnorderedElementsAre("1 5200 D 2", "10 1110 D 98", "10000 2110 C 100"));
  const auto header = books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {kCashJournal, "00002"});
  EXPECT_TRUE(header.posted);
  EXPECT_EQ(header.reference, "VOID");
}

TEST_F(CheckVoidTest, APaymentWhoseLineWasPurgedIsGivenBackByAMemo) {
  AddParties();
  const TagCashTranHdr payment =
      EnterCash({.type = CashType::kPayment,
                 .method = CashMethod::kManualCheck,
                 .payeeKind = PayeeKind::kVendor,
                 .application = CashApplication::kPayables,
                 .code = "PAPER",
                 .check = "901",
                 .lines = {{.invoice = "A1", .amount = 98, .discount = 2}}});
  Post();
  const auto line = books.Get<TagCashTranLine>(FileNo::kCashTranLines, {"", payment.number, 10});
  {
    DataFile<TagOpenInvoice> lines{FileNo::kPayablesOpenInvoices};
    Books::Require(lines.Open());
    Books::Require(OpenInvDelete(lines, FileNo::kPayablesOpenInvoices, line.openInvoiceId));
  }
  Void("901");

  std::vector<std::string> items;
  for (const auto& item : books.All<TagOpenInvoice>(FileNo::kPayablesOpenInvoices)) {
    items.push_back(fmt::format("{} {} {} {}", static_cast<char>(item.type),
                                static_cast<char>(item.status), *item.amount,
                                (*item.date).number()));
  }
  EXPECT_THAT(items, UnorderedElementsAre("I P 300 20260115", "C P 100 20260315"));
  EXPECT_EQ(*Payable("PAPER", "A1").netBalance, 400);
}

// A refund check to a customer, or a refund deposited from a vendor, keeps its history on the
// side of the party it was for.
TEST_F(CheckVoidTest, TheMemoOfAPurgedRefundGoesToThePartysOwnHistory) {
  SettingsSystemSet(&TagSystemPref::trackCustomerHistory, true);
  SettingsSystemSet(&TagSystemPref::trackVendorHistory, true);
  AddParties();
  const struct {
    TestCash cash;
    FileNo lines;
    FileNo history;
  } cases[] = {
      {{.type = CashType::kPayment,
        .method = CashMethod::kManualCheck,
        .code = "ACME",
        .check = "904",
        .lines = {{.invoice = "100", .amount = 25}}},
       FileNo::kReceivablesOpenInvoices,
       FileNo::kCustomerHistoryDetail},
      {{.payeeKind = PayeeKind::kVendor,
        .application = CashApplication::kPayables,
        .code = "PAPER",
        .check = "905",
        .lines = {{.invoice = "A1", .amount = 30}}},
       FileNo::kPayablesOpenInvoices,
       FileNo::kVendorHistoryDetail},
  };
  for (const auto& [cash, file, history] : cases) {
    SCOPED_TRACE(cash.check);
    const TagCashTranHdr refund = EnterCash(cash);
    Post();
    const auto line = books.Get<TagCashTranLine>(FileNo::kCashTranLines, {"", refund.number, 10});
    {
      DataFile<TagOpenInvoice> lines{file};
      Books::Require(lines.Open());
      Books::Require(OpenInvDelete(lines, file, line.openInvoiceId));
    }
    const int64_t before = books.Count(history);
    Void(cash.check);
    EXPECT_EQ(books.Count(history), before + 1);
  }
  EXPECT_EQ(books.Count(FileNo::kCustomerHistoryDetail), 1);
  EXPECT_EQ(books.Count(FileNo::kVendorHistoryDetail), 1);
}

// A void takes off the vendor's 1099 payments what its payment added there, even when the vendor's
// 1099 box was changed in between.
TEST_F(CheckVoidTest, AVoidTakesBackWhatThePaymentCountedFor1099) {
  AddParties();
  const auto check = [](std::string_view number, double amount) {
    return CheckToAccount("PAPER", "6210", amount, PayeeKind::kVendor, number);
  };
  const auto tick = [this](bool on) {
    books.Change<TagCustVend>(FileNo::kVendors, "PAPER",
                              [on](auto& vendor) { vendor.contractLabor = on; });
  };
  const auto paid1099 = [this] {
    const auto total = books.Find<TagVendor1099>(FileNo::kVendor1099Payments, {"PAPER", 2026});
    return total ? *total->amount : 0.0;
  };

  tick(false);
  EnterCash(check("901", 500));
  Post();
  tick(true);
  EnterCash(check("902", 700));
  Post();
  Void("901");
  EXPECT_EQ(paid1099(), 700);

  EnterCash(check("903", 40));
  Post();
  tick(false);
  Void("903");
  EXPECT_EQ(paid1099(), 700);
}

TEST_F(CheckVoidTest, AVoidIsRefusedWhenThereIsNothingToVoid) {
  AddParties();
  const TagCashTranHdr payment = EnterCash({.type = CashType::kPayment,
                                            .method = CashMethod::kManualCheck,
                                            .payeeKind = PayeeKind::kVendor,
                                            .application = CashApplication::kPayables,
                                            .code = "PAPER",
                                            .check = "901",
                                            .lines = {{.invoice = "A1", .amount = 50}}});
  Post();
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", payment.number},
                               [](auto& header) { header.amount = 60; });
  StartVoid("901");
  user.Dismiss(Msg::kCheckAmountChanged);
  EXPECT_FALSE(voided);

  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", payment.number},
                               [](auto& header) { header.amount = 50; });
  Void("901");
  StartVoid("901");
  user.Dismiss(Msg::kCheckAlreadyVoid);
  EXPECT_FALSE(voided);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 2);
}

}  // namespace

namespace {

TEST_F(CheckVoidTest, ACheckIsVoidedFromTheListOfOutstandingChecks) {
  AddParties();
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .check = "901",
             .lines = {{.invoice = "A1", .amount = 120}}});
  Post();
  user.Pick("Transactions", "Cash Entry", "Void Checks");
  user.Choose("901");
  EXPECT_EQ(user.Read("Paid to:"), "PAPER");
  EXPECT_EQ(user.Read("Amount:"), "120.00");
  EXPECT_EQ(user.Read("Description:"), "PAPER-901");
  user.Enter("Void date:", "03/20/26");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  EXPECT_EQ(Entry("901").method, CashMethod::kVoid);
  EXPECT_EQ(*Vendor("PAPER").currentBalance, 300);
  EXPECT_TRUE(user.Sees("There is nothing in this list."));
  user.Press(Key::kEsc);
}

}  // namespace
