#include <fmt/core.h>

#include "base/include/records/back_order.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/salesperson.h"
#include "tests/base/business/alerts/alerts_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"

namespace {

using Customers = std::map<std::string, TagAlertCustomerDetail>;
using Vendors = std::map<std::string, TagAlertVendorDetail>;

// The item key of a finding about an invoice or a line.
std::string Key(std::string_view code, std::string_view document, std::string_view product = {}) {
  std::string key = fmt::format("{:<11}{:<11}{}", code, document, product);
  while (key.back() == ' ') key.pop_back();
  return key;
}

TagDocHdr OpenDocument(DocClass docClass, std::string_view number, std::string_view party,
                       Date date) {
  TagDocHdr header{.key = {docClass, Text<11>(number)}, .party = Text<11>(party), .date = date};
  header.deleted = false;
  header.posted = false;
  return header;
}

TagDocLine Line(const TagDocHdr& header, int16_t number, std::string_view item, double backOrdered,
                int16_t fraction = 12) {
  TagDocLine line{.key = header.key, .line = number, .kind = DocLineKind::kProduct};
  line.item = item;
  line.description = fmt::format("{} by the dozen", item);
  line.party = header.party;
  line.salesFraction = line.purchaseFraction = fraction;
  line.ordered = 60;
  line.shipped = 60 - backOrdered;
  line.backOrdered = backOrdered;
  return line;
}

class PartyAlertsTest : public AlertsTest {
 protected:
  Customers CheckCustomers(uint32_t code, std::string_view value = {}) {
    return Hits<TagAlertCustomerDetail>(code, value, 513);
  }
  Vendors CheckVendors(uint32_t code, std::string_view value = {}) {
    return Hits<TagAlertVendorDetail>(code, value, 769);
  }
};

TEST_F(PartyAlertsTest, CustomersOverTheirBalanceOrLimitAreFound) {
  TagSalesperson salesperson{.code = Text<6>("JO"), .name = Text<41>("Jo Bloggs")};
  salesperson.email = "jo@example.com";
  books.Add(FileNo::kSalespeople, salesperson);
  AddCustomer({.code = "ACME", .balance = 500, .creditLimit = 400, .salesperson = "JO"});
  AddCustomer({.code = "BOLT", .balance = 499.99, .creditLimit = 499.99});

  const Customers above = CheckCustomers(0xD0201, "499.99");
  ASSERT_EQ(above.size(), 1u);
  const TagAlertCustomerDetail& acme = above.at("ACME");
  EXPECT_EQ(acme.openItems.balance, 500);
  EXPECT_EQ(acme.storedBalance, 500);
  EXPECT_EQ(acme.creditLimit, 400);
  EXPECT_EQ(acme.salespersonName, "Jo Bloggs");
  EXPECT_EQ(acme.salespersonEmail, "jo@example.com");

  const Customers overLimit = CheckCustomers(0xD0202);
  EXPECT_EQ(overLimit.size(), 1u);
  EXPECT_EQ(overLimit.count("ACME"), 1u);
}

TEST_F(PartyAlertsTest, CustomersWithoutARecentInvoiceAreFound) {
  AddCustomer({.code = "ACME"});
  AddCustomer({.code = "NONE"});  // never invoiced
  AddCustomer({.code = "BOLT"});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 80, .date = Date(2026, 1, 15)});
  AddReceivable({.code = "BOLT", .invoice = "200", .amount = 50, .date = Date(2026, 1, 16)});
  // January 15 and 58 days is March 14, the day before the check date.
  const Customers found = CheckCustomers(0xD0203, "58");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(*found.at("ACME").openItems.lastInvoiceDate, Date(2026, 1, 15));
  EXPECT_EQ(found.at("ACME").openItems.lastInvoiceAmount, 80);
}

TEST_F(PartyAlertsTest, EachOverdueInvoiceIsAFindingOfItsOwn) {
  AddCustomer({.code = "ACME"});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 80, .due = Date(2026, 2, 1)});
  AddReceivable({.code = "ACME", .invoice = "101", .amount = 20, .due = Date(2026, 3, 4)});
  AddReceivable({.code = "ACME", .invoice = "102", .amount = 30, .due = Date(2026, 3, 5)});
  AddReceivable({.code = "ACME", .invoice = "103", .amount = 0.0001, .due = Date(2026, 1, 5)});
  AddReceivable({.code = "ACME", .invoice = "104", .amount = -10, .due = Date(2026, 1, 5)});

  const Customers found = CheckCustomers(0x50204, "10");
  ASSERT_EQ(found.size(), 2u);
  const auto invoice = [&](std::string_view number) {
    TagAlertCustomerInvoice part;
    std::memcpy(&part, found.at(Key("ACME", number)).condition, sizeof part);
    return part;
  };
  EXPECT_EQ(invoice("100").balance, 80);
  EXPECT_EQ(*invoice("100").dueDate, Date(2026, 2, 1));
  EXPECT_EQ(invoice("101").invoice, "101");
}

TEST_F(PartyAlertsTest, BackOrderedLinesOfOpenInvoicesAndBackOrdersAreFound) {
  AddCustomer({.code = "ACME"});
  const TagDocHdr open = OpenDocument(DocClass::kInvoice, "500", "ACME", Date(2026, 3, 2));
  TagDocHdr posted = OpenDocument(DocClass::kInvoice, "400", "ACME", Date(2026, 2, 2));
  posted.posted = true;
  books.Add(FileNo::kBillingHeaders, open);
  books.Add(FileNo::kBillingHeaders, posted);
  books.Add(FileNo::kBillingLines, Line(open, 10, "MUG", 24));
  books.Add(FileNo::kBillingLines, Line(open, 20, "CUP", 0));
  books.Add(FileNo::kBillingLines, Line(posted, 10, "PLATE", 12));
  TagBackOrder backOrder{.invoice = Text<11>("300"), .product = Text<15>("BOWL")};
  backOrder.customer = "ACME";
  backOrder.salesFraction = 12;
  backOrder.date = Date(2026, 1, 20);
  backOrder.ordered = 36;
  backOrder.backOrdered = 18;
  books.Add(FileNo::kBackOrders, backOrder);
  backOrder.invoice = "301";
  backOrder.backOrdered = 0;  // filled
  books.Add(FileNo::kBackOrders, backOrder);

  const Customers found = CheckCustomers(0x10205);
  ASSERT_EQ(found.size(), 2u);
  TagAlertCustomerLine line;
  std::memcpy(&line, found.at(Key("ACME", "500", "MUG")).condition, sizeof line);
  EXPECT_EQ(*line.date, Date(2026, 3, 2));
  EXPECT_EQ(line.backOrdered, 2);
  EXPECT_EQ(line.ordered, 5);
  EXPECT_EQ(line.description, "MUG by the dozen");
  std::memcpy(&line, found.at(Key("ACME", "300", "BOWL")).condition, sizeof line);
  EXPECT_EQ(line.backOrdered, 1.5);
}

TEST_F(PartyAlertsTest, VendorsOverTheirBalanceOrLimitAreFound) {
  AddVendor({.code = "MILL", .balance = 300, .creditLimit = 250});
  AddVendor({.code = "SAWS", .balance = 100, .creditLimit = 100});
  EXPECT_EQ(CheckVendors(0x10301, "200").count("MILL"), 1u);
  EXPECT_EQ(CheckVendors(0x10301, "200").size(), 1u);
  const Vendors overLimit = CheckVendors(0x10302);
  ASSERT_EQ(overLimit.size(), 1u);
  EXPECT_EQ(overLimit.at("MILL").creditLimit, 250);
}

TEST_F(PartyAlertsTest, OverdueBillsAndLateOrdersOfVendorsAreFound) {
  AddVendor({.code = "MILL"});
  AddPayable({.code = "MILL", .invoice = "B7", .amount = 90, .due = Date(2026, 2, 1)});
  AddPayable({.code = "MILL", .invoice = "B8", .amount = 90, .due = Date(2026, 3, 14)});
  const Vendors bills = CheckVendors(0x10303, "5");
  ASSERT_EQ(bills.size(), 1u);
  TagAlertVendorInvoice bill;
  std::memcpy(&bill, bills.at(Key("MILL", "B7")).condition, sizeof bill);
  EXPECT_EQ(bill.balance, 90);

  const TagDocHdr late = OpenDocument(DocClass::kOrder, "PO1", "MILL", Date(2026, 2, 1));
  const TagDocHdr recent = OpenDocument(DocClass::kOrder, "PO2", "MILL", Date(2026, 3, 12));
  books.Add(FileNo::kPurchaseOrderHeaders, late);
  books.Add(FileNo::kPurchaseOrderHeaders, recent);
  books.Add(FileNo::kPurchaseOrderLines, Line(late, 10, "MUG", 24));
  books.Add(FileNo::kPurchaseOrderLines, Line(recent, 10, "MUG", 24));
  const TagDocHdr gone = OpenDocument(DocClass::kOrder, "PO3", "MILL", Date(2026, 1, 1));
  books.Add(FileNo::kPurchaseOrderLines, Line(gone, 10, "MUG", 24));  // its header was deleted

  const Vendors orders = CheckVendors(0x10304, "5");
  ASSERT_EQ(orders.size(), 1u);
  TagAlertVendorLine line;
  std::memcpy(&line, orders.at(Key("MILL", "PO1", "MUG")).condition, sizeof line);
  EXPECT_EQ(*line.date, Date(2026, 2, 1));
  EXPECT_EQ(line.backOrdered, 2);
}

// However many days a rule gives, the date they lead to lies after the check date.
TEST_F(PartyAlertsTest, AnyNumberOfDaysEndsAfterTheCheckDate) {
  AddCustomer({.code = "ACME"});
  AddReceivable({.code = "ACME", .invoice = "100", .amount = 80, .due = Date(2026, 1, 5)});
  AddVendor({.code = "MILL"});
  AddPayable({.code = "MILL", .invoice = "B7", .amount = 90, .due = Date(2026, 1, 5)});
  AddProduct({.code = "MUG"});
  books.Change<TagProduct>(FileNo::kProducts, {"MUG"},
                           [](TagProduct& p) { p.lastSaleDate = Date(2026, 1, 5); });
  struct Case {
    uint32_t code;
    int32_t selector;
    std::ptrdiff_t found;
  };
  const Case cases[] = {{0xD0203, 513, 0},
                        {0x50204, 513, 0},
                        {0x10303, 769, 0},
                        {0xD0404, 1025, 0},
                        {0xD0405, 1025, 1}};
  for (const std::string_view days : {"2147483647", "99999999999"}) {
    for (const Case& wanted : cases) {
      SCOPED_TRACE(fmt::format("{:X} {}", wanted.code, days));
      TagAlertRule rule = AlertRule(wanted.code, days, wanted.selector);
      ASSERT_TRUE(Evaluate(rule));
      EXPECT_EQ(std::ranges::count(Findings(), static_cast<int32_t>(wanted.code),
                                   [](const TagAlertHit& hit) { return *hit.ruleCode; }),
                wanted.found);
    }
  }
}

}  // namespace
