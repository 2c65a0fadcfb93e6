#include "menus/journals/parties/aged_lines.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/include/settings_defaults.h"
#include "platform/values/calendar.h"
#include "tests/support/parties.h"

namespace {

using enum OpenInvoiceType;
using testing::ElementsAre;
using testing::IsEmpty;

class AgedLinesTest : public testing::Test {
 protected:
  std::vector<AgedLine> Age(std::initializer_list<TestOpenItem> items) {
    std::vector<TagOpenInvoice> lines;
    for (const TestOpenItem& item : items) lines.push_back(OpenItemLine(item));
    return AgeOpenItems(rules, lines);
  }
  // Each line's type and amount, and the balance on an invoice's last.
  std::vector<std::string> Texts(std::initializer_list<TestOpenItem> items) {
    std::vector<std::string> texts;
    for (const AgedLine& line : Age(items)) {
      texts.push_back(fmt::format("{} {:g}", static_cast<char>(line.item.type), line.amount));
      if (line.invoiceBalance) texts.back() += fmt::format(" = {:g}", *line.invoiceBalance);
    }
    return texts;
  }

  TagAgingSchedule schedule = AgingScheduleDefaults();
  AgingRules rules{FileNo::kReceivablesOpenInvoices, schedule.receivables, Date(2026, 3, 15)};
};

TEST_F(AgedLinesTest, BothLimitsBelongToABucket) {
  const std::pair<int, std::optional<int>> cases[] = {
      {10000, std::nullopt}, {9999, 0}, {61, 0}, {60, 1}, {31, 1}, {1, 2}, {0, 3}, {-91, 6}};
  for (const auto& [days, bucket] : cases) {
    const Date due = ZqFxDateAddDays(rules.closingDate, -days);
    EXPECT_EQ(Age({{.amount = 1, .due = due}}).at(0).bucket, bucket) << days;
  }
  rules.agedBy = AgedBy::kInvoiceDate;
  EXPECT_EQ(Age({{.amount = 1, .date = {2026, 1, 20}, .due = {2026, 4, 1}}}).at(0).bucket, 1);
}

TEST_F(AgedLinesTest, AnInvoiceIsPaidOnlyByLinesUpToTheClosingDate) {
  const std::initializer_list<TestOpenItem> items = {
      {.amount = 102},
      {.amount = 100, .type = kPayment, .date = {2026, 3, 15}, .discountTaken = 2}};
  EXPECT_THAT(Texts(items), IsEmpty());
  rules.includeFullyPaid = true;
  EXPECT_THAT(Texts(items), ElementsAre("I 102", "P -100", "T -2 = 0"));
  rules.closingDate = {2026, 3, 14};
  EXPECT_THAT(Texts(items), ElementsAre("I 102 = 102"));
}

TEST_F(AgedLinesTest, TheMemosChangePlacesInPayables) {
  const std::initializer_list<TestOpenItem> items = {{.amount = 5, .type = kCreditMemo},
                                                     {.amount = 3, .type = kDebitMemo}};
  EXPECT_THAT(Texts(items), ElementsAre("C -5", "D 3 = -2"));
  rules.ledger = FileNo::kPayablesOpenInvoices;
  EXPECT_THAT(Texts(items), ElementsAre("C 5", "D -3 = 2"));
}

TEST_F(AgedLinesTest, ConsolidatingAdvancesKeepsTheirSum) {
  const std::initializer_list<TestOpenItem> items = {
      {.invoice = "ADVANCE1", .amount = 48, .type = kPayment, .discountTaken = 2},
      {.invoice = "ADVANCE1", .amount = 50, .type = kDebitMemo},
      {.invoice = "ADVANCE2", .amount = 30, .type = kPayment},
      {.invoice = "B1", .amount = 7}};
  EXPECT_THAT(Texts(items), ElementsAre("P -30 = -30", "I 7 = 7"));
  rules.consolidateAdvances = false;
  rules.includeFullyPaid = true;
  EXPECT_THAT(Texts(items), ElementsAre("P -48", "T -2", "D 50 = 0", "P -30 = -30", "I 7 = 7"));
}

}  // namespace

namespace {

// Two receipts of one purchase order share its number, but each falls due on its own date.
TEST_F(AgedLinesTest, EachInvoiceUnderOneNumberIsAgedFromItsOwnDate) {
  rules.ledger = FileNo::kPayablesOpenInvoices;
  rules.buckets = schedule.payables;
  rules.closingDate = {2026, 12, 31};
  AgingTotals totals;
  const auto lines = Age({{.invoice = "PO1", .amount = 200, .due = {2026, 6, 3}},
                          {.invoice = "PO1", .amount = 400, .due = {2027, 1, 11}},
                          {.invoice = "PO1", .amount = 50, .type = kPayment}});
  for (const AgedLine& line : lines) totals.Add(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].bucket, lines[1].bucket);
  EXPECT_EQ(lines[2].bucket, lines[0].bucket);
  EXPECT_EQ(totals.buckets[*lines[0].bucket], 150);
  EXPECT_EQ(totals.buckets[*lines[1].bucket], 400);
  EXPECT_EQ(totals.total, 550);
}

}  // namespace
