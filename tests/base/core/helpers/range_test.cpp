#include "base/include/range.h"

#include <gtest/gtest.h>

#include "base/include/records/purchase_history.h"
#include "platform/recmgr/record_file.h"

namespace {

using Line = TagPurchaseHistoryLine;
const TagRange kItem{.offset = offsetof(Line, item), .length = 15, .kind = ValueType::kText};
const TagRange kDate{.offset = offsetof(Line, date), .kind = ValueType::kDate};
const TagRange kFraction{.offset = offsetof(Line, fraction), .kind = ValueType::kInt16};
const TagRange kPrice{.offset = offsetof(Line, price), .kind = ValueType::kDouble};

Line Sale(std::string_view item, double price) {
  Line line;
  line.date = Date(2026, 3, 15);
  line.item = item;
  line.fraction = 2;
  line.quantity = 0.1;
  line.price = price;
  return line;
}

TEST(RangeTest, BothEndsCountAndABlankOneIsOpen) {
  const struct {
    const TagRange& column;
    std::string_view from, to;
    bool contains, valid;
  } kCases[] = {
      {kItem, "A", "c", true, true},
      {kItem, "d", " ", false, true},
      {kItem, "b", "A", false, false},
      {kDate, "03/15/26", "03/15/26", true, true},
      {kDate, "someday", "03/14/26", false, true},
      {kDate, "12/31/25", "  /  /  ", true, true},
      {kFraction, "1", "3", true, true},
      {kFraction, "10", "5", false, false},
      {kPrice, "", "0.30", true, true},
      {kPrice, "0.31", "", false, true},
  };
  const Line line = Sale("C", 0.1 + 0.2);
  for (const auto& test : kCases) {
    TagRange range = test.column;
    RangeSetBounds(range, test.from, test.to);
    EXPECT_EQ(RangeContains(range, BytesOf(line)), test.contains) << test.from << '-' << test.to;
    EXPECT_EQ(RangeIsValid(range), test.valid) << test.from << '-' << test.to;
  }
}

TEST(RangeTest, NeitherCaseNorAFractionOfACentIsAChange) {
  const Line first = Sale("bolt", 1), alike = Sale("BOLT", 1.004), other = Sale("BOLTS", 1.01);
  for (const TagRange& range : {kItem, kPrice}) {
    EXPECT_FALSE(RangeFieldChanged(range, BytesOf(first), BytesOf(alike)));
    EXPECT_TRUE(RangeFieldChanged(range, BytesOf(first), BytesOf(other)));
  }
}

}  // namespace
