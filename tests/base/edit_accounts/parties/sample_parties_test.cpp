#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "tests/support/company_test.h"

namespace {

using SamplePartiesTest = SampleCompanyTest;

TEST_F(SamplePartiesTest, OpenItemsBalancesAndControlAccountsAgree) {
  for (const PartyKind kind : {PartyKind::kCustomer, PartyKind::kVendor}) {
    const PartyLedger& ledger = LedgerOf(kind);
    double items = 0;
    for (const auto& line : books.All<TagOpenInvoice>(ledger.openInvoices)) {
      if (OpenInvIsPosted(line)) items += OpenInvBalanceChange(ledger.openInvoices, line);
    }
    double balances = 0;
    for (const auto& party : books.All<TagCustVend>(ledger.parties)) {
      balances += party.currentBalance;
    }
    const auto control = books.Settings<TagInterface>().accounts[ledger.controlAccount];

    EXPECT_GT(items, 0);
    EXPECT_NEAR(balances, items, 0.001);
    EXPECT_NEAR(books.Balance(control), items, 0.001);
  }
  EXPECT_EQ(books.Balance("D"), 0);
}

TEST_F(SamplePartiesTest, TheScreenDescribesACustomersCodes) {
  user.Pick("Edit", "Customers");
  user.Enter("Code:", "BRAMBLE");
  user.Click("Account");
  EXPECT_EQ(user.Read("Terms description"), "2% 10, net 30");
  EXPECT_EQ(user.Read("Salesperson name"), "Priya Kendrell");
}

}  // namespace
