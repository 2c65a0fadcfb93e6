#include "messages/documents.h"
#include "tests/support/company_test.h"

namespace {

using SampleDocumentsTest = SampleCompanyTest;

TEST_F(SampleDocumentsTest, AnInvoiceOpensAsEnteredAndAnOrderWaitsToBeReceived) {
  user.Pick("Transactions", "Billing Entry", "Invoices");
  user.Enter("Invoice number", "2");
  EXPECT_EQ(user.Read("Name"), "Bramblewick Inn");
  EXPECT_EQ(user.Read("Payment"), "100.00");
  EXPECT_FALSE(user.Rows().empty());
  user.Press(Key::kEsc);

  user.Pick("Transactions", "Purchasing Entry", "Merchandise Received");
  user.Enter("From order", "1");
  user.Answer(Msg::kAskReceiveOrder, "Yes");
  EXPECT_EQ(user.Read("MR #"), "001");
}

}  // namespace
