#include <fmt/core.h>

#include <random>
#include <vector>

#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

using ReadMatchingTest = RecMgrTest;

// The codes of the records that a pass handed over for each key.
std::vector<std::string> CodesByKey(ItemFile& file, const std::vector<KeyValue>& keys) {
  std::vector<std::string> kept;
  MatchedRanges ranges;
  EXPECT_OK(file.ReadMatching(
      keys.size(), [&](size_t key) { return keys[key]; }, ranges,
      [&](const Item& item) { kept.push_back(item.code.str()); }));
  std::vector<std::string> codes(keys.size());
  for (size_t key = 0; key < keys.size(); ++key) {
    const MatchedRanges::Range range = ranges.Of(key);
    for (uint32_t number = range.first; number < range.end; ++number)
      codes[key] += (codes[key].empty() ? "" : " ") + kept[number];
  }
  return codes;
}

// Counts in no order, so that the key's order is not that of the positions; keys given twice, keys
// without records, and more keys than one batch of the pass takes, some far apart and some near.
TEST_F(ReadMatchingTest, GivesEachKeyWhatAMatchingWalkGives) {
  constexpr int kItems = 6000, kCounts = 400;
  ItemFile file = Create("items");
  std::mt19937 random;
  for (int item = 0; item < kItems; ++item) {
    ASSERT_OK(
        file.Insert(MakeItem(fmt::format("{:05}", item), static_cast<int>(random() % kCounts))));
  }
  ASSERT_OK(Commit());
  file.UseKey(ItemKey::kCount);

  std::vector<KeyValue> keys(5000);
  for (KeyValue& key : keys) key = static_cast<int>(random() % (kCounts + 20)) - 10;
  keys.emplace_back(3);
  keys.emplace_back(3);
  const std::vector<std::string> codes = CodesByKey(file, keys);
  for (size_t key = 0; key < keys.size(); ++key) {
    ASSERT_EQ(codes[key], CodesOf(file.Matching(keys[key]))) << "key " << key;
  }
  EXPECT_EQ(codes.back(), codes[codes.size() - 2]);
}

TEST_F(ReadMatchingTest, FewKeysAndNoneAtAll) {
  ItemFile file = Create("items", "ABCDE");
  EXPECT_EQ(CodesByKey(file, {"D", "A", "Z", "D"}), (std::vector<std::string>{"D", "A", "", "D"}));
  EXPECT_TRUE(CodesByKey(file, {}).empty());
  file.UseKey(KeyNumber(2));
  MatchedRanges ranges;
  const Outcome read = file.ReadMatching(
      1, [](size_t) { return KeyValue("A"); }, ranges, [](const Item&) {});
  EXPECT_EQ(read.status(), Status::kInvalidKeyNumber);
}

}  // namespace
