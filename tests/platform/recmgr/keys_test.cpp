#include <cstring>
#include <vector>

#include "platform/values/code_page.h"
#include "platform/values/strings.h"
#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

using namespace std::string_view_literals;
using KeysTest = RecMgrTest;

Item WithRawCode(std::string_view bytes) {
  Item item;
  bytes.copy(item.code.bytes, sizeof item.code);
  return item;
}

TEST_F(KeysTest, AllPaddingsOfACodeAreOneKey) {
  ItemFile file = Create("items");
  ASSERT_OK(file.Insert(WithRawCode("AB    ")));
  for (const auto padding : {"AB   \0"sv, "AB\0\0\0\0"sv, "AB\0xy\0"sv}) {
    EXPECT_EQ(file.Insert(WithRawCode(padding)).status(), Status::kDuplicateKey);

    Item probe = WithRawCode(padding), found;
    const Bytes key = BytesOf(probe.code);
    EXPECT_EQ(RecMgrGet(Operation::kGetEqual, file.handle(), key, BytesOf(found)), Status::kOk);
    EXPECT_EQ(std::memcmp(key.data(), "AB    ", key.size()), 0) << "the record's own bytes";
    EXPECT_TRUE(RecMgrKeyMatches(file.handle(), BytesOf(found), file.KeyBytes("AB"), 1));
    EXPECT_FALSE(RecMgrKeyMatches(file.handle(), BytesOf(found), file.KeyBytes("A"), 1));
  }
}

TEST_F(KeysTest, ProbesLandAroundACode) {
  ItemFile file = Create("items");
  for (const auto code : {"\xC4", "AB1", "AB", "a", "AB 1", ""})
    ASSERT_OK(file.Insert(MakeItem(code)));

  EXPECT_EQ(CodesOf(file.From("A")), "AB AB 1 AB1 a \xC4");
  EXPECT_EQ(file.AtOrAfter({})->code, "");
  EXPECT_EQ(file.AtOrAfter(SegmentValue::Past("AB"))->code, "AB 1");
  EXPECT_EQ(file.AtOrBefore(SegmentValue::Past("AB"))->code, "AB");
  EXPECT_EQ(file.AtOrBefore("AB\x7F\x7F\x7F\x7F")->code, "AB1");
  EXPECT_EQ(file.AtOrBefore(SegmentValue::Highest())->code, "\xC4");
}

template <class T>
void ExpectNumericOrder(const std::string& path, SegmentType type, std::vector<T> ascending) {
  for (const bool descending : {false, true}) {
    const KeySpec key{{{0, sizeof(T), type, descending}}};
    ASSERT_EQ(RecMgrCreate(path, {.recordLength = sizeof(T), .keys = {key}}), Status::kOk);
    RecordFile<Stored<T>> file;
    ASSERT_OK(file.Open(path));
    for (size_t i = 0; i < ascending.size(); ++i) {
      ASSERT_OK(file.Insert(ascending[(i + 2) % ascending.size()]));
    }
    std::vector<T> walked;
    for (const T value : file.All())
      walked.insert(descending ? walked.begin() : walked.end(), value);
    EXPECT_EQ(walked, ascending);
    EXPECT_OK(file.Find(0));
    EXPECT_EQ(**file.AtOrBefore(SegmentValue::Highest()),
              descending ? ascending.front() : ascending.back());
  }
}

TEST_F(KeysTest, NumbersSortByValue) {
  const std::string path = PathOf("numbers");
  ExpectNumericOrder<int16_t>(path, SegmentType::kInteger, {-32768, -256, -1, 0, 255, 256, 32767});
  ExpectNumericOrder<int32_t>(path, SegmentType::kInteger, {INT32_MIN, -1, 0, 65536, INT32_MAX});
  ExpectNumericOrder<float>(path, SegmentType::kFloat, {-2.5F, -1, -0.0F, 0.25F, 1e9F});
  ExpectNumericOrder<double>(path, SegmentType::kFloat, {-1e12, -0.01, -0.0, 0.01, 2, 1e12});
}

TEST_F(KeysTest, MatchingWalksEveryRecordWithThePrefixAndNoOther) {
  const KeySegment foldedName{
      .offset = kNameSegment.offset, .length = kNameSegment.length, .foldCase = true};
  ItemFile file =
      Create("items", "", {.recordLength = sizeof(Item), .keys = {{{foldedName, kCountSegment}}}});
  for (const Item& item :
       {MakeItem("A", 5, "caf\xE9"), MakeItem("B", -5, "CAF\xC9"), MakeItem("C", 0, "caf\xE9s"),
        MakeItem("D", 0, "caf"), MakeItem("E", 5, "Caf\xE9")}) {
    ASSERT_OK(file.Insert(item));
  }
  EXPECT_EQ(CodesOf(file.Matching("caf\xE9")), "B A E");
  EXPECT_EQ(CodesOf(file.Matching({"caf\xE9", 5})), "A E");
  EXPECT_EQ(CodesOf(file.Matching("ca")), "");
}

TEST_F(KeysTest, AutoIncrementTakesTheHighestValuePlusOne) {
  const KeySegment number{kCountSegment.offset, kCountSegment.length, SegmentType::kAutoIncrement};
  const KeySpec key{.segments = {number}, .duplicates = false, .modifiable = false};
  ItemFile file = Create("items", "A", {.recordLength = sizeof(Item), .keys = {key}});
  ASSERT_OK(file.Insert(MakeItem("B", 300)));
  Item item = MakeItem("C");
  ASSERT_OK(file.Write(Operation::kInsert, BytesOf(item)));

  EXPECT_EQ(*item.count, 301);
  EXPECT_EQ(file.Find(1)->code, "A");
  EXPECT_EQ(file.Update(MakeItem("A", 2)).status(), Status::kKeyNotModifiable);
}

// Names in every case and padding, under a key where the name follows a number and one where it
// sorts descending.
TEST_F(KeysTest, FindAnyCaseGivesTheRecordsOfATextSegmentWhateverItsCase) {
  KeySegment descending = kNameSegment;
  descending.descending = true;
  const FileSpec spec{.recordLength = sizeof(Item),
                      .keys = {{.segments = {kCodeSegment}, .duplicates = false},
                               {{kCountSegment, kNameSegment}},
                               {{descending}}}};
  ItemFile file = Create("items", "", spec);
  std::vector<Position> acme;
  int code = 0;
  for (const std::string_view name : {"Acme", "Acmes", "ACME", "Bcme", "acme   ", "Acm"}) {
    ++code;
    ASSERT_OK(file.Insert(MakeItem(std::to_string(code), code % 2, name)));
    if (ToUpper(TrimRight(name)) == "ACME") acme.push_back(file.position());
  }
  for (const int key : {1, 2}) {
    const size_t segment = key == 1 ? 1 : 0;
    const auto found = RecMgrFindAnyCase(file.handle(), key, segment, "aCmE ");
    ASSERT_TRUE(found) << key;
    EXPECT_EQ(*found, acme) << key;
  }
  EXPECT_EQ(RecMgrFindAnyCase(file.handle(), 1, 0, "1").status(), Status::kInvalidKeyPosition);
  EXPECT_EQ(RecMgrFindAnyCase(file.handle(), 1, 2, "1").status(), Status::kInvalidKeyPosition);
  EXPECT_EQ(RecMgrFindAnyCase(file.handle(), 3, 0, "1").status(), Status::kInvalidKeyNumber);
}

TEST_F(KeysTest, AKeyThatTheFileLacksFailsTheRead) {
  ItemFile file = Create("items", "A");
  file.UseKey(KeyNumber(2));
  EXPECT_EQ(file.Find("A").status(), Status::kInvalidKeyNumber);
  auto walk = file.All();
  EXPECT_FALSE(walk.begin() != walk.end());
  EXPECT_TRUE(walk.failed());
}

// Records that come in the order of a unique key are inserted without a search for a twin, so
// twins that come back with an undone scope, or from another station, must still be found.
TEST_F(KeysTest, ATwinOfAUniqueKeyIsRefusedWhereverItCameFrom) {
  ItemFile file = Create("items", "ABC");
  ASSERT_TRUE(file.Insert(MakeItem("D")) && Commit());
  OnAnotherStation([&] { EXPECT_TRUE(Open("items").Insert(MakeItem("E")) && Commit()); });
  EXPECT_EQ(file.Insert(MakeItem("E")).status(), Status::kDuplicateKey) << "from the other station";

  ASSERT_OK(file.Insert(MakeItem("F")));
  EXPECT_EQ(file.Insert(MakeItem("F")).status(), Status::kDuplicateKey);
  {
    RecMgrTransaction undone;
    ASSERT_TRUE(file.Find("F") && file.Delete() && file.Insert(MakeItem("EE")));
  }
  EXPECT_EQ(file.Insert(MakeItem("F")).status(), Status::kDuplicateKey) << "back with the undo";
  EXPECT_EQ(CodesOf(file.All()), "A B C D E F");
}

TEST_F(KeysTest, TemporaryIndexesArePrivateAndGoInReverseOrder) {
  ItemFile file = Create("items", "ABC");
  EXPECT_EQ(file.CreateIndex({.segments = {kNameSegment}, .duplicates = false}).status(),
            Status::kDuplicateKey);
  EXPECT_EQ(file.CreateIndex({{{sizeof(Item) - 1, 2}}}).status(), Status::kInvalidKeyPosition);

  KeySegment backwards = kCodeSegment;
  backwards.descending = true;
  ASSERT_OK(file.CreateIndex({{backwards}}));
  EXPECT_EQ(file.key().value, 2);
  EXPECT_EQ(CodesOf(file.All()), "C B A");
  EXPECT_EQ(RecMgrSetKey(Open("items").handle(), 2), Status::kInvalidKeyNumber);

  OnAnotherStation([&] {
    ItemFile theirs = Open("items");
    EXPECT_TRUE(theirs.Find("B") && theirs.Delete());
    EXPECT_TRUE(theirs.Find("C") && theirs.Update(MakeItem("0")) && Commit());
  });
  EXPECT_EQ(CodesOf(file.All()), "A 0");

  EXPECT_OK(file.DropLastIndex());
  EXPECT_EQ(file.DropLastIndex().status(), Status::kInvalidKeyNumber);
  EXPECT_EQ(CodesOf(file.All()), "0 A");
}

}  // namespace
