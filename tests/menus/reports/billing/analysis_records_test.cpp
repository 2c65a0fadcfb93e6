#include "menus/reports/billing/analysis_records.h"

#include <gtest/gtest.h>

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

  const auto back =
      BillRecordOf(Header(DocClass::kReturn, "C1"),
                   Line(DocLineKind::kProduct, "W-1", 3, 30, 3.333), BillFocus::kCustomer);
  EXPECT_DOUBLE_EQ(back.unitsSold, -3);
  EXPECT_DOUBLE_EQ(back.sales, -30);
  EXPECT_DOUBLE_EQ(back.cost, -10);
  EXPECT_DOUBLE_EQ(back.profit, -20);
  EXPECT_EQ(back.department, "EAST");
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

TEST(BillRecords, SummaryMergesAnItemWhateverItsCaseAndKeepsTheFirstCustomer) {
  BillAnalysisRecords summary(BillFocus::kItems, true);
  summary.Add(BillRecordOf(Header(DocClass::kInvoice, "FIRST"),
                           Line(DocLineKind::kProduct, "W-1", 2, 20, 4), BillFocus::kItems));
  summary.Add(BillRecordOf(Header(DocClass::kInvoice, "SECOND"),
                           Line(DocLineKind::kProduct, "w-1", 1, 15, 4), BillFocus::kItems));
  summary.Add(BillRecordOf(Header(DocClass::kReturn, "SECOND"),
                           Line(DocLineKind::kProduct, "W-1", 1, 10, 4), BillFocus::kItems));
  ASSERT_EQ(summary.records().size(), 1u);
  const BillAnalysisRecord& item = summary.records()[0];
  EXPECT_EQ(item.customer, "FIRST");
  EXPECT_DOUBLE_EQ(item.unitsSold, 2);
  EXPECT_DOUBLE_EQ(item.sales, 25);
  EXPECT_DOUBLE_EQ(item.cost, 8);
  EXPECT_DOUBLE_EQ(item.profit, 17);

  BillAnalysisRecords detail(BillFocus::kItems, false);
  for (const BillAnalysisRecord& record : {item, item}) detail.Add(record);
  EXPECT_EQ(detail.records().size(), 2u);
}

TEST(BillRecords, SummaryTestsAmountRangesOnTheSumsOnly) {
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

TEST(BillRecords, RankByProfitListsTheMostProfitableFirstInEachSortGroup) {
  BillAnalysisRecords detail(BillFocus::kItems, false);
  struct Sold {
    std::string_view item;
    double net;
  };
  for (const Sold sold : {Sold{"B", 10}, {"A", 5}, {"B", 30}, {"A", 50}, {"B", 20}}) {
    detail.Add(BillRecordOf(Header(DocClass::kInvoice, "C1"),
                            Line(DocLineKind::kProduct, sold.item, 1, sold.net, 0),
                            BillFocus::kItems));
  }
  std::vector<std::pair<std::string, double>> order;
  for (const BillAnalysisRecord& record : detail.Ordered(BillField::kItem, BillField::kProfit))
    order.emplace_back(record.item, record.profit);
  const std::vector<std::pair<std::string, double>> expected = {
      {"A", 50}, {"A", 5}, {"B", 30}, {"B", 20}, {"B", 10}};
  EXPECT_EQ(order, expected);
}

}  // namespace
