#include "base/include/dictionary.h"

#include "dictionary/cust_vend.h"
#include "tests/base/core/lookups/lookup_test.h"

namespace {

using DictionaryTest = LookupTest;

// Import layouts that users have saved hold these numbers.
TEST_F(DictionaryTest, StoredFieldNumbersLeadToTheirMembers) {
  const struct {
    FileNo file;
    int field, offset;
    ValueType kind;
  } kFields[] = {
      {FileNo::kCustomers, 18, 122, ValueType::kFloat},
      {FileNo::kCustomers, 40, 246, ValueType::kDouble},
      {FileNo::kCustomers, 61, 586, ValueType::kText},
      {FileNo::kVendors, 70, 735, ValueType::kText},
      {FileNo::kProducts, 31, 268, ValueType::kByte},
      {FileNo::kProducts, 41, 306, ValueType::kDouble},
      {FileNo::kProducts, 84, 652, ValueType::kText},
      {FileNo::kServices, 12, 93, ValueType::kInt16},
      {FileNo::kServices, 23, 171, ValueType::kQuantity},
      {FileNo::kFixedAssets, 16, 146, ValueType::kDate},
      {FileNo::kFixedAssets, 22, 170, ValueType::kDouble},
      {FileNo::kBillingHeaders, 32, 397, ValueType::kDate},
      {FileNo::kPurchasingHeaders, 55, 535, ValueType::kText},
  };
  DictFile dictionary;
  ASSERT_EQ(DictOpen(dictionary), Status::kOk);
  for (const auto& each : kFields) {
    const auto field = DictReadField(dictionary, each.field, each.file);
    EXPECT_EQ(field->offset, each.offset) << field->title;
    EXPECT_EQ(field->kind, each.kind) << field->title;
  }
  EXPECT_EQ(DictFindFieldByName(dictionary, FileNo::kProducts, "on hand")->secondOffset, 270);
  EXPECT_EQ(DictCountFields(FileNo::kTerms), 8);
}

TEST_F(DictionaryTest, AnUnknownFieldIsReported) {
  std::optional<LookUpColumns> columns;
  user.Start([&] { columns = DictReadColumns(FileNo::kTerms, {1, 99}); });
  user.Dismiss("WZQACCOL");
  EXPECT_FALSE(columns);
}

TEST_F(DictionaryTest, ASortIndexIgnoresCaseAndRanksTheLargestFirst) {
  AddCustomer("1", "beta", -5);
  AddCustomer("2", "Beta", 20);
  AddCustomer("3", "alpha", 1);
  AddCustomer("4", "Gamma", 99);
  ASSERT_EQ(DictCreateSortIndex(FileNo::kVendors, customers, CustVendField::kName,
                                CustVendField::kCurrentBalance),
            Status::kOk);
  std::string order;
  for (const TagCustVend& customer : customers.All()) order += customer.code;
  EXPECT_EQ(order, "3214");
}

TEST_F(DictionaryTest, PadsOnlyTheCodesThatLieWithinTheRecord) {
  TagProduct product;
  product.code.SetUnpadded("AB");
  ASSERT_TRUE(DictPadRecordCodes(FileNo::kProducts,
                                 BytesOf(product).first(offsetof(TagProduct, vendor) + 1)));
  EXPECT_STREQ(product.code.bytes, "AB            ");
  EXPECT_STREQ(product.taxCode.bytes, "     ");
  EXPECT_STREQ(product.description.bytes, "");
  EXPECT_STREQ(product.vendor.bytes, "");
}

TEST(DictionaryNames, TablesAndFilesTranslateBothWays) {
  for (const auto& [file, table] :
       {std::pair{"ZQACUST.DB", "CUST"}, {"WZQAVAR.DB", "VAR"}, {"TEMPCSVD.DB", "TEMPCSVD"}}) {
    EXPECT_EQ(FileGetTableName(std::string("/books/") + file), table);
    EXPECT_EQ(FileGetTableFileName(table), file);
  }
  EXPECT_EQ(FileGetTableName("OTHER.DB"), "");
}

}  // namespace
