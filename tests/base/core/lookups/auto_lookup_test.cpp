#include "base/include/auto_lookup.h"

#include "base/include/records/bill_code.h"
#include "base/include/records/document.h"
#include "base/include/records/service.h"
#include "keys/cust_vend.h"
#include "tests/base/core/lookups/lookup_test.h"

namespace {

using AutoLookupTest = LookupTest;

Texts Complete(AutoFill&& lookup, std::string_view typed) {
  Texts codes;
  AutoFill::Columns columns;
  AutoFill::Item item;
  EXPECT_TRUE(lookup.FindOpen(typed) && lookup.DefineColumns(columns));
  for (bool found = lookup.FindFirst(item); found; found = lookup.FindNext(item)) {
    codes.push_back(item.code);
  }
  EXPECT_TRUE(lookup.FindClose());
  return codes;
}

TEST_F(AutoLookupTest, CompletesInAnyCaseAndLeavesABorrowedFileAsItWas) {
  AddCustomer("AA", "Young");
  AddCustomer("AB1", "Xavier");
  AddCustomer("AB2", "Walker");
  AddCustomer("AC", "Zane");
  customers.UseKey(CustomerKey::kName);
  ASSERT_TRUE(customers.Find("Xavier"));

  EXPECT_EQ(Complete(AutoLookupCustomer(customers), "ab"), (Texts{"AB1", "AB2"}));
  EXPECT_EQ(customers.Next()->code, "AA");
  EXPECT_EQ(Complete(AutoLookupCustomer(), "").size(), 4u);
  EXPECT_EQ(Complete(AutoLookupCustomer(), "B"), Texts{});
  EXPECT_EQ(Complete(AutoLookupWeightUnit(), "GM"), Texts{"gm"});
}

// Converted books can hold codes in lower and mixed case, which lie apart from the capitals in the
// order of the code; each is offered, and nothing that does not begin with what was typed.
TEST_F(AutoLookupTest, CompletesCodesOfEveryCaseThatEarlierBooksStored) {
  for (const std::string_view code : {"LOAD", "LOW CUST", "MUG", "Low Co", "lOw 2", "low cust"}) {
    AddCustomer(code, "Someone");
  }
  EXPECT_EQ(Complete(AutoLookupCustomer(), "lo"),
            (Texts{"LOAD", "LOW CUST", "Low Co", "lOw 2", "low cust"}));
  EXPECT_EQ(Complete(AutoLookupCustomer(), "LOW"),
            (Texts{"LOW CUST", "Low Co", "lOw 2", "low cust"}));
  EXPECT_EQ(Complete(AutoLookupCustomer(), "mu"), Texts{"MUG"});
}

TEST_F(AutoLookupTest, ADocumentNumberIsNeverOfAnotherClass) {
  for (const auto& [letter, number] : {std::pair{'I', "100"}, {'R', "101"}, {'R', "200"}}) {
    TagDocHdr header;
    header.key.docClass = decltype(header.key.docClass){letter};
    header.key.number = number;
    books.Add(FileNo::kBillingHeaders, header);
  }
  EXPECT_EQ(Complete(AutoLookupInvoice('I'), ""), Texts{"100"});
  EXPECT_EQ(Complete(AutoLookupInvoice('I'), "101"), Texts{});
  EXPECT_EQ(Complete(AutoLookupInvoice('R'), "1"), Texts{"101"});
}

TEST_F(AutoLookupTest, AnItemsPrefixChoosesTheFile) {
  AddProduct("ZIP");
  TagService service;
  service.code = "ZEAL";
  books.Add(FileNo::kServices, service);
  TagBillCode code;
  code.code = "ZONE";
  books.Add(FileNo::kBillingCodes, code);

  EXPECT_EQ(Complete(AutoLookupBillingItem(false), "Z"), Texts{"ZIP"});
  EXPECT_EQ(Complete(AutoLookupBillingItem(true), "Z"), Texts{"ZEAL"});
  EXPECT_EQ(Complete(AutoLookupBillingItem(true), "C Z"), Texts{"C ZONE"});
  EXPECT_EQ(Complete(AutoLookupBillingItem(true), "c Z"), Texts{});
  EXPECT_EQ(Complete(AutoLookupPurchaseItem(), "C Z"), Texts{});
}

}  // namespace
