#include "base/include/entry_messages.h"

#include "base/include/records/cust_vend.h"
#include "base/include/records/item_description.h"
#include "base/include/records/product.h"
#include "base/include/records/trans_info.h"
#include "tests/support/company_test.h"

namespace {

class EntryMessagesTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    books.Add(FileNo::kMessageCodes,
              TagMessageCode{.code = Text<6>("SLOW"),
                             .lines{Text<41>("Pays late."), {}, Text<41>("Ask for a deposit.")}});
  }
  void AddLine(ItemDescrKind kind, std::string_view code, std::string_view text = {}) {
    books.Add(FileNo::kItemDescriptions,
              TagItemDescr{Text<15>("EGGS"), sequence_++, kind, Text<6>(code), Text<41>(text)});
  }

 private:
  uint8_t sequence_ = 0;
};

TEST_F(EntryMessagesTest, ACustomersMessageComesWithTheCreditLeft) {
  TagCustVend customer{
      .messageCode = Text<6>("GONE"), .creditLimit = 1000.0, .currentBalance = 1250.50};
  user.Start([&] { CustShowMessage(customer); });
  EXPECT_TRUE(user.Finished());

  customer.messageCode = "SLOW";
  user.Start([&] { CustShowMessage(customer); });
  EXPECT_TRUE(user.Sees("Ask for a deposit."));
  user.Dismiss("-250.50");
}

TEST_F(EntryMessagesTest, AnInvoiceShowsThePopUpLinesTenAtATime) {
  AddLine(ItemDescrKind::kDescription, "", "Printed on the invoice");
  AddLine(ItemDescrKind::kPopUp, "GONE");
  for (int message = 0; message < 5; ++message) AddLine(ItemDescrKind::kPopUp, "SLOW");
  AddLine(ItemDescrKind::kPopUp, "", "Keep cool");
  TagProduct eggs{.code = Text<15>("EGGS"), .salesFraction = 12, .onHand = 50.0, .committed = 3.0};

  user.Start([&] { ItemShowMessages(TransKind::kSalesReturn, eggs); });
  EXPECT_TRUE(user.Finished());

  user.Start([&] { ItemShowMessages(TransKind::kInvoice, eggs); });
  EXPECT_EQ(user.Read("Quantity available:"), "3.11");
  EXPECT_FALSE(user.Sees("Printed on") || user.Sees("Keep cool"));
  user.Answer("Ok");
  EXPECT_TRUE(user.Sees("Keep cool") && !user.Sees("Pays late."));
  user.Answer("Ok");

  eggs.tracking = InventoryTracking::kService;
  user.Start([&] { ItemShowMessages(TransKind::kInvoice, eggs); });
  EXPECT_EQ(user.Read("Quantity available:"), "N/A");
}

}  // namespace
