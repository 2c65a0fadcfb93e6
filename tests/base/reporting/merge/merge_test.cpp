#include <gmock/gmock.h>

#include "base/include/merge_values.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/statement_messages.h"
#include "base/include/records/terms.h"
#include "platform/framework/files.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"

namespace {

using enum MergeGroup;

MergeVarTable Load(std::vector<MergeGroup> groups) { return MergeVarTableLoad(groups).value(); }

class MergeTest : public CompanyTest {};

TEST_F(MergeTest, FindsFieldsAndTheirFaults) {
  const MergeVarTable table = Load({kControl, kCustVend});
  EXPECT_EQ(table.size(), 35);
  const auto field = MergeFindNextField(table, "Country: {CNTRY.......}");
  EXPECT_EQ(std::tuple(field->start, field->length, field->fault),
            std::tuple(9u, 14u, MergeFault::kNone));
  EXPECT_EQ(MergeFindNextField(table, "{CNTRY")->fault, MergeFault::kNotClosed);
  EXPECT_EQ(MergeFindNextField(table, "{cntry}")->fault, MergeFault::kUnknownName);
  EXPECT_EQ(MergeFindNextField(table, "{NEW_PG}")->fault, MergeFault::kUnknownName);

  const std::vector<std::string> letter = {"{CONTACT..}", "{NEW_PG}", ""};
  const MergeTemplateSummary summary = MergeScanTemplate(letter);
  EXPECT_TRUE(summary.usesContact() && summary.endsWithNewPage && !summary.usesCountry);
}

TEST_F(MergeTest, ZeroRules) {
  using enum MergeZeroRule;
  const struct {
    MergeZeroRule rule;
    ValueType type;
    std::string value, expected;
  } cases[] = {{kBlankWhole, ValueType::kDouble, " 0.00", "     "},
               {kBlankWhole, ValueType::kDouble, " 0.01", " 0.01"},
               {kBlankWhole, ValueType::kText, "0", "0"},
               {kDropFraction, ValueType::kDouble, " 120.00", "    120"},
               {kDropFraction, ValueType::kDouble, "12.50", "12.50"},
               {kDropFraction, ValueType::kInt16, "  10", "  10"},
               {kDropFraction, ValueType::kInt16, "   0", "    "}};
  for (const auto& [rule, type, value, expected] : cases) {
    EXPECT_EQ(MergeSuppressZeros(value, {.zeroSuppress = rule, .dataType = type}), expected);
  }
}

TEST_F(MergeTest, DocumentValues) {
  const auto table = Load({kDocumentHeader, kDocumentLine, kDocumentAddresses, kDocumentFooting});
  DataFile<TagTerms> terms{FileNo::kTerms};
  Books::Require(terms.Open());
  Books::Require(terms.Insert({.code = Text<6>("QUICK"), .discountPercent = 2}));
  TagDocHdr header;
  header.key.number = "0000001050";
  header.termsCode = "QUICK";
  header.billTo.name = "Harbour Supplies";
  header.billTo.fax = "(   )    -";
  header.total = header.netToPay = 123456.78;
  header.discountableTotal = 100;
  header.totalWeight = 2500;
  header.weightUnit = "kg";
  TagDocLine line;
  line.key.docClass = DocClass::kReturn;
  line.kind = DocLineKind::kProduct;
  line.ordered = 18;
  line.salesFraction = line.purchaseFraction = 12;
  line.extendedAmount = 9;

  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{INVNO...}", "1050"},   {"{CV_NAME..}", "Harbour Sup"}, {"{CV_FAX......}", ""},
      {"{TOTAL}", "123456.78"}, {"{DISC_TOTAL}", "123454.78"},  {"{WEIGHT}", "2.5000"},
      {"{ORDERED}", "1.06"},    {"{PRICE_D}", "6.0000"},        {"{BACK_ORD}", ""}};
  for (const auto& [text, expected] : cases) {
    const auto field = MergeFindNextField(table, text);
    EXPECT_EQ(
        ZqFxStrTrim(MergeDocumentVarValue(field->variable, field->length, {header, line, terms})),
        expected);
  }
  header.shippingChoice = ShippingChoice::kShipTo;
  EXPECT_EQ(MergeShipToVarValue(*MergeVarFind(table, "S_NAME"), 7, header), "Harbour");
}

TEST_F(MergeTest, LetterAndStatementValues) {
  const MergeVarTable table = Load({kCustVend, kStatementLine});
  TagCustVend party;
  party.address.name = "Ann Lee";
  const MergeBalances balances{.due31To60 = 7.5};
  const auto value = [&](const TagColumnVar& variable) {
    return ZqFxStrTrim(MergeCVVarValue(variable, 12, party, balances, table));
  };
  EXPECT_EQ(value(*MergeVarFind(table, "DUE31_60")), "7.50");
  TagColumnVar salutation = *MergeVarFind(table, "SAL");
  EXPECT_EQ(value(salutation), "Dear Ann Lee:");
  party.address.name = "Alder Street Bistro";
  party.address.contact = "Maria Alder";
  EXPECT_EQ(value(salutation), "Dear Maria Alder:");  // the person, rather than the business
  salutation.description = "Dear {SAL}";
  user.Start([&] { EXPECT_EQ(value(salutation), "Dear {SAL}"); });
  user.Dismiss("SAL");

  const TagOpenInvoice payment{.type = OpenInvoiceType::kPayment};
  EXPECT_EQ(MergeStatementVarValue(*MergeVarFind(table, "DESC"), 10, payment, {}, {}),
            "Payment   ");
}

TEST_F(MergeTest, ListsTheVariablesFile) {
  const std::string path = folder + "/variables.c";
  Books::Require(WriteWholeFile(path, ""));
  ASSERT_EQ(MergeVarListingWrite(path), Status::kOk);
  EXPECT_THAT(*ReadWholeFile(path),
              testing::ContainsRegex("\"ORDERED +\", _DD_GROUP_INV_DETAIL +, +6, 'N', ' ', +31, "
                                     "+12, +204, +118, 0 +, _FRACTION"));
}

}  // namespace
