#include "menus/reports/billing/analysis_records.h"

#include <gtest/gtest.h>

#include "tests/support/company_test.h"

namespace {

TagDocHdr Header(DocClass docClass, std::string_view customer) {
  TagDocHdr header{};
  header.key.docClass = docClass;
  header.key.number = "1001";
  header.party = customer;
  header.department = "EAST";
  header.billTo.name = "Harbour Supply";
  return header;
}

TagDocLine Line(DocLineKind kind, std::string_view item, double quantity, double net,
                double unitCost) {
  TagDocLine line{};
  line.kind = kind;
  line.item = item;
  line.department = "40";
  line.salesFraction = int16_t{2};
  line.shipped = quantity;
  line.extendedAmount = net;
  line.unitCost = unitCost;
  return line;
}

TEST(BillRecord, ReturnCountsNegativeAndCostIsPerPartRoundedToCents) {
  const auto sale =
      BillRecordOf(Header(DocClass::kInvoice, "C1"),
                   Line(DocLineKind::kProduct, "W-1", 3, 30, 3.333), BillFocus::kItems);
  EXPECT_DOUBLE_EQ(sale.unitsSold, 3);
  EXPECT_DOUBLE_EQ(sale.salesUnits, 1.5);
  EXPECT_DOUBLE_EQ(sale.sales, 30);
  EXPECT_DOUBLE_EQ(sale.cost, 10);
  EXPECT_DOUBLE_EQ(sale.profit, 20);
  EXPECT_EQ(sale.department, "40");
  EXPECT_EQ(sale.customerName, "Harbour Supply");

  const auto back =
      BillRecordOf(Header(DocClass::kReturn, "C1"),
                   Line(DocLineKind::kProduct, "W-1", 3, 30, 3.333), BillFocus::kCustomer);
  EXPECT_DOUBLE_EQ(back.unitsSold, -3);
  EXPECT_DOUBLE_EQ(back.sales, -30);
  EXPECT_DOUBLE_EQ(back.cost, -10);
  EXPECT_DOUBLE_EQ(back.profit, -20);
  EXPECT_EQ(back.department, "EAST");

  // Books of earlier versions can hold a unit cost on a line of a non-inventory product.
  const auto bought =
      BillRecordOf(Header(DocClass::kInvoice, "C1"),
                   Line(DocLineKind::kNonInventoryProduct, "N-1", 3, 30, 3.333), BillFocus::kItems);
  EXPECT_DOUBLE_EQ(bought.cost, 10);
  EXPECT_DOUBLE_EQ(bought.profit, 20);
}

TEST(BillRecord, DescriptionLineAddsItsAmountWithoutUnits) {
  const auto text =
      BillRecordOf(Header(DocClass::kInvoice, "C1"),
                   Line(DocLineKind::kDescription, "", 4, 12.5, 0), BillFocus::kItems);
  EXPECT_DOUBLE_EQ(text.unitsSold, 0);
  EXPECT_DOUBLE_EQ(text.salesUnits, 0);
  EXPECT_EQ(text.fraction, 1);
  EXPECT_DOUBLE_EQ(text.sales, 12.5);
}

TEST(BillRecord, LineKindsFollowTheirIncludeFlag) {
  const BillIncludes onlyDescriptions{
      .products = false, .services = false, .codes = false, .descriptions = true};
  const BillIncludes allButDescriptions{};
  struct Case {
    DocLineKind kind;
    bool withDescriptionsOnly;
  };
  for (const Case c : {Case{DocLineKind::kProduct, false},
                       {DocLineKind::kNegativeProduct, false},
                       {DocLineKind::kService, false},
                       {DocLineKind::kCode, false},
                       {DocLineKind::kDescription, true},
                       {DocLineKind::kMessage, true},
                       {DocLineKind::kHiddenText, true}}) {
    EXPECT_EQ(BillLineIncluded(c.kind, onlyDescriptions), c.withDescriptionsOnly)
        << static_cast<int>(c.kind);
    EXPECT_EQ(BillLineIncluded(c.kind, allButDescriptions), !c.withDescriptionsOnly)
        << static_cast<int>(c.kind);
  }
}

TEST(BillRecord, SummaryTestsAmountRangesOnTheSumsOnly) {
  struct Case {
    BillField field;
    bool summaryOnLines;
  };
  for (const Case c : {Case{BillField::kItem, true},
                       {BillField::kDate, true},
                       {BillField::kUnitsSold, false},
                       {BillField::kSales, false},
                       {BillField::kCost, false},
                       {BillField::kProfit, false}}) {
    EXPECT_EQ(BillRangeTestsLines(c.field, true), c.summaryOnLines) << static_cast<int>(c.field);
    EXPECT_TRUE(BillRangeTestsLines(c.field, false)) << static_cast<int>(c.field);
  }
}

class BillWorkFileTest : public CompanyTest {
 protected:
  std::vector<TagBillAnalWork> Ordered(BillAnalysisFile& work) {
    work.records().UseKey(KeyNumber(BillAnalysisFile::kSortThenRank));
    std::vector<TagBillAnalWork> all;
    auto walk = work.records().All();
    for (const TagBillAnalWork& record : walk) all.push_back(record);
    EXPECT_FALSE(walk.failed());
    return all;
  }
};

TEST_F(BillWorkFileTest, SummaryMergesAnItemWhateverItsCaseAndKeepsTheFirstCustomer) {
  BillAnalysisFile summary(BillFocus::kItems, true);
  ASSERT_EQ(summary.Create(BillField::kItem, BillField::kItem), Status::kOk);
  for (const auto& [header, line] :
       {std::pair{Header(DocClass::kInvoice, "FIRST"),
                  Line(DocLineKind::kProduct, "W-1", 2, 20, 4)},
        {Header(DocClass::kInvoice, "SECOND"), Line(DocLineKind::kProduct, "w-1", 1, 15, 4)},
        {Header(DocClass::kReturn, "SECOND"), Line(DocLineKind::kProduct, "W-1", 1, 10, 4)}}) {
    ASSERT_FALSE(summary.Add(BillRecordOf(header, line, BillFocus::kItems)).failed());
  }
  ASSERT_EQ(summary.count(), 1u);
  const TagBillAnalWork item = Ordered(summary).at(0);
  EXPECT_EQ(item.customer, "FIRST");
  EXPECT_DOUBLE_EQ(item.unitsSold, 2);
  EXPECT_DOUBLE_EQ(item.sales, 25);
  EXPECT_DOUBLE_EQ(item.cost, 8);
  EXPECT_DOUBLE_EQ(item.profit, 17);
  EXPECT_EQ(item.unitsText.view(), TrimRight(BillUnitsText(2, 2)));  // formatted again

  BillAnalysisFile detail(BillFocus::kItems, false);
  ASSERT_EQ(detail.Create(BillField::kItem, BillField::kItem), Status::kOk);
  for (int copy = 0; copy < 2; ++copy) ASSERT_FALSE(detail.Add(item).failed());
  EXPECT_EQ(detail.count(), 2u);
}

TEST_F(BillWorkFileTest, RankByProfitListsTheMostProfitableFirstInEachSortGroup) {
  BillAnalysisFile detail(BillFocus::kItems, false);
  ASSERT_EQ(detail.Create(BillField::kItem, BillField::kProfit), Status::kOk);
  struct Sold {
    std::string_view item;
    double net;
  };
  for (const Sold sold : {Sold{"B", 10}, {"A", -5}, {"B", 30}, {"A", 50}, {"B", 20}}) {
    ASSERT_FALSE(detail
                     .Add(BillRecordOf(Header(DocClass::kInvoice, "C1"),
                                       Line(DocLineKind::kProduct, sold.item, 1, sold.net, 0),
                                       BillFocus::kItems))
                     .failed());
  }
  std::vector<std::pair<std::string, double>> order;
  for (const TagBillAnalWork& record : Ordered(detail))
    order.emplace_back(record.item.str(), record.profit);
  const std::vector<std::pair<std::string, double>> expected = {
      {"A", 50}, {"A", -5}, {"B", 30}, {"B", 20}, {"B", 10}};
  EXPECT_EQ(order, expected);
}

}  // namespace
