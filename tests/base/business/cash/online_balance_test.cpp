#include "base/include/online_balance.h"
#include "messages/ledger.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/ledger_entry.h"

namespace {

using testing::ElementsAre;

class OnlineBalanceTest : public CashTest {
 protected:
  OnlineBalance Compute(std::string_view number, std::optional<PendingCash> pending = {}) {
    OnlineBalanceFiles balanceFiles;
    EXPECT_EQ(balanceFiles.Open(), Status::kOk);
    return OnlineBalanceCompute(balanceFiles, books.Get<TagAccount>(FileNo::kAccounts, number),
                                books.Settings<TagInterface>(), pending);
  }
};

TEST_F(OnlineBalanceTest, EveryLedgerBringsWhatItHasNotPostedYet) {
  PostEntry(kTestToday, {Debit("1110", 1000), Credit("4410", 1000)});
  EnterEntry(kTestToday, {Debit("1110", 80), Credit("4410", 80)});
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4410", .amount = 100}}});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .bank = "1130",
             .lines = {{.account = "1110", .amount = 30}}});
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4410", .amount = 7}},
             .name = "DELETED"});
  TagDocHdr invoice{.key = {DocClass::kInvoice, Text<11>("1")}, .payment = 50};
  invoice.bankAccount = "1110";
  invoice.posted = false;
  books.Add(FileNo::kBillingHeaders, invoice);
  TagARAPTranHdr memo{.number = Text<6>("00001")};
  memo.posted = false;
  books.Add(FileNo::kPayablesTranHeaders, memo);
  TagGLTranLine line = Credit("1110", 12);
  line.journal = "AP";
  line.entry = "00001";
  books.Add(FileNo::kPayablesTranLines, line);

  const OnlineBalance balance = Compute("1110", PendingCash{"1110", Side::kCredit, 5});
  EXPECT_THAT(balance.debits, ElementsAre(130, 50, 80, 0, 0, 260));
  EXPECT_THAT(balance.credits, ElementsAre(5, 0, 0, 0, 12, 17));
  EXPECT_EQ(balance.unposted, 243);
  EXPECT_EQ(balance.posted, 1000);
  EXPECT_EQ(balance.ending, 1243);

  // An account whose normal balance is a credit grows by its credits: the entry and the deposit.
  const OnlineBalance revenue = Compute("4410");
  EXPECT_THAT(revenue.credits, ElementsAre(100, 0, 80, 0, 0, 180));
  EXPECT_EQ(revenue.ending, 1180);
}

TEST_F(OnlineBalanceTest, DiscountsCountOnTheirInterfaceAccounts) {
  AddCustomer({.code = "ACME"});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 100});
  EnterCash({.code = "ACME", .lines = {{.invoice = "100", .amount = 98, .discount = 2}}});
  const OnlineBalance discount = Compute("4300");
  EXPECT_EQ(discount.debits[0], 2);
  EXPECT_EQ(Compute("1110").debits[0], 98);
  Post();
  EXPECT_EQ(Compute("1110").debits[0], 0);
}

}  // namespace

namespace {

TEST_F(OnlineBalanceTest, TheScreenShowsTheBalanceOfTheAccountChosen) {
  PostEntry(kTestToday, {Debit("1110", 1000), Credit("4410", 1000)});
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4410", .amount = 100}}});
  user.Start([] { CashOnLineBalance("1110", Side::kCredit, 30); });
  EXPECT_EQ(user.Title(), "Cash Balance");
  EXPECT_EQ(user.Read("Bank account:"), "1110");
  EXPECT_EQ(user.Read("Cash debits"), "100.00");
  EXPECT_EQ(user.Read("Cash credits"), "30.00");
  EXPECT_EQ(user.Read("Net:"), "1070.00");
  user.Enter("Bank account:", "1210");
  user.Dismiss(Msg::kAccountIsControl);
  EXPECT_EQ(user.Read("Bank account:"), "1110");
  user.Enter("Bank account:", "1130");
  EXPECT_EQ(user.Read("Cash debits"), "0.00");
  EXPECT_EQ(user.Read("Net:"), "0.00");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
