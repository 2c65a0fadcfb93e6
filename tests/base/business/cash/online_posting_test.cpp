#include "messages/reports.h"
#include "tests/base/business/cash/cash_test.h"

namespace {

using testing::UnorderedElementsAre;

class OnlinePostingTest : public CashTest {
 protected:
  // As far as the first wait: true when it posted without one.
  bool PostNow(std::string_view number) {
    posted = false;
    user.Start([this, number = std::string(number)] {
      posted = PostCashTranNow(files, kTestToday, "ONLINE", number);
    });
    return posted;
  }

  bool posted = false;
};

TEST_F(OnlinePostingTest, EachTransactionGetsItsOwnPostedEntry) {
  AddVendor({.code = "PAPER", .balance = 100});
  books.Change<TagCustVend>(FileNo::kVendors, "PAPER", [](auto& it) { it.controlAccount = ""; });
  AddPayable({.code = "PAPER", .invoice = "A1", .amount = 100});
  const TestCash payment{.type = CashType::kPayment,
                         .method = CashMethod::kManualCheck,
                         .payeeKind = PayeeKind::kVendor,
                         .application = CashApplication::kPayables,
                         .code = "PAPER",
                         .lines = {{.invoice = "A1", .amount = 60}}};
  EnterCash(payment);
  EnterCash(payment);

  EXPECT_TRUE(PostNow("00002"));
  EXPECT_TRUE(user.Finished());
  EXPECT_THAT(Lines("00001"), UnorderedElementsAre("1 2110 D 60", "10000 1110 C 60"));
  EXPECT_TRUE(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {kCashJournal, "00001"}).posted);
  EXPECT_TRUE(Cash("00002").posted);
  EXPECT_FALSE(Cash("00001").posted);
  EXPECT_EQ(*Vendor("PAPER").currentBalance, 40);
  EXPECT_EQ(books.Balance("1110"), -60);

  // Posted already: nothing more happens, and the next one is not taken in its place.
  EXPECT_FALSE(PostNow("00002"));
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_FALSE(Cash("00001").posted);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 1);
}

TEST_F(OnlinePostingTest, AnAdjustmentOnlyMarksItsOpenItems) {
  AddCustomer({.code = "ACME"});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 100});
  EnterCash({.type = CashType::kAdjustment,
             .code = "ACME",
             .lines = {{.invoice = "100", .amount = 100}}});
  EXPECT_TRUE(PostNow("00001"));
  EXPECT_TRUE(Cash("00001").posted);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
  EXPECT_EQ(*Receivable("ACME", "100").netBalance, 0);
}

TEST_F(OnlinePostingTest, ACodeThatIsNoPartyIsStillPostedOnce) {
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .code = "NOBODY",
             .lines = {{.account = "6210", .amount = 800}}});
  EXPECT_TRUE(PostNow("00001"));
  EXPECT_TRUE(Cash("00001").posted);
  EXPECT_EQ(books.Balance("6210"), 800);

  StartPosting();
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(books.Balance("6210"), 800);
}

TEST_F(OnlinePostingTest, AFailedPostingLeavesNothingBehind) {
  AddCustomer({.code = "ACME", .balance = 100});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 100});
  const TagCashTranHdr receipt =
      EnterCash({.code = "ACME", .lines = {{.invoice = "100", .amount = 100}}});
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", receipt.number},
                               [](auto& header) { header.bankAccount = "9999"; });
  EXPECT_FALSE(PostNow("00001"));
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_FALSE(Cash("00001").posted);
  EXPECT_EQ(*Customer("ACME").currentBalance, 100);
  EXPECT_EQ(books.Count(FileNo::kCheckRegister), 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
}

}  // namespace
