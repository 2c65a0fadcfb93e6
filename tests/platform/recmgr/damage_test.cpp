// Damage from outside is found where it lies and named, and nothing is read from it.
#include <sys/resource.h>

#include <fmt/core.h>

#include <csignal>
#include <fstream>

#include "platform/recmgr/engine/sqlite.h"
#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

std::string BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DamageTest : public RecMgrTest {
 protected:
  // Items A to E, of counts 1 to 5; C is the one that gets damaged.
  void SetUp() override {
    RecMgrTest::SetUp();
    ItemFile file = Create("items");
    for (int count = 1; const char code : std::string_view("ABCDE")) {
      ASSERT_OK(file.Insert(MakeItem({&code, 1}, count++, "MARKED")));
    }
    ASSERT_OK(Commit());
    ASSERT_OK(file.Find("C"));
    ASSERT_EQ(file.position(), damaged);
    ASSERT_OK(RecMgrShutdown().outcome);
  }

  // Changes the file behind the record manager's back, as a failing disk would.
  void Edit(const std::string& sql) {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(PathOf("items")), Status::kOk);
    ASSERT_EQ(raw.Execute(sql), Status::kOk) << sql;
  }

  // Gives C's entry in the index of the codes another first letter, while its row keeps its own.
  void HoldInIndexAlone(std::string_view code);

  const Position damaged{3};
};

// A read by position checks the record's bytes, a read by key its places too.
enum class Fails { kEveryRead, kReadsByKey };

struct RecordDamage {
  const char* name;
  std::string sql;
  Fails fails;
};

// A byte changed in the bytes of record C, in its place under either key, or a record that was
// written over by another one. C lies at position 3.
const RecordDamage kRecordDamage[] = {
    {"record",
     "UPDATE records SET data = CAST(substr(data, 1, 20) || 'N' || substr(data, 22) AS"
     " BLOB) WHERE position = 3",
     Fails::kEveryRead},
    {"code key",
     "UPDATE records SET key0 = CAST('D' || substr(key0, 2) AS BLOB) WHERE position = 3",
     Fails::kReadsByKey},
    {"count key",
     "UPDATE records SET key1 = CAST(substr(key1, 1, 3) || x'09' || substr(key1, 5) AS BLOB)"
     " WHERE position = 3",
     Fails::kReadsByKey},
    {"other row",
     "UPDATE records SET data = (SELECT data FROM records WHERE position = 4),"
     " key0 = (SELECT key0 FROM records WHERE position = 4) WHERE position = 3",
     Fails::kEveryRead},
};

TEST_F(DamageTest, ADamagedRecordIsNamedAndNoReadThatMeetsTheDamageGivesIt) {
  const std::string sound = BytesOf(PathOf("items"));
  for (const RecordDamage& damage : kRecordDamage) {
    SCOPED_TRACE(damage.name);
    Write(PathOf("items"), sound);
    Edit(damage.sql);
    const std::string damagedBytes = BytesOf(PathOf("items"));
    {
      ItemFile file = Open("items");
      const auto found = file.Find("C");
      EXPECT_EQ(file.Update(MakeItem("C", 9)).status(), Status::kNoCurrentRecord);
      const auto direct = file.At(damaged);
      for (const auto& [error, failed] :
           {std::pair(found.error(), true),
            std::pair(direct.error(), damage.fails == Fails::kEveryRead)}) {
        EXPECT_EQ(error.status, failed ? Status::kDamagedRecord : Status::kOk);
        if (!failed) continue;
        EXPECT_EQ(error.path, PathOf("items"));
        EXPECT_EQ(error.record, static_cast<uint32_t>(damaged));
      }
      for (const ItemKey key : {ItemKey::kCode, ItemKey::kCount}) {
        file.UseKey(key);
        int total = 0;
        auto walk = file.All();
        for (const Item& item : walk) total += item.count;
        EXPECT_EQ(walk.outcome().status(), Status::kDamagedRecord);
        EXPECT_LT(total, 1 + 2 + 3 + 4 + 5);
      }
      file.UseKey(ItemKey::kCode);
      EXPECT_EQ(file.Find("E")->count, 5);

      const auto report = RecMgrFindDamage(file.handle());
      ASSERT_OK(report);
      EXPECT_EQ(report->records, std::vector{damaged});
      EXPECT_OK(Commit());
    }
    ASSERT_OK(RecMgrShutdown().outcome);
    EXPECT_TRUE(BytesOf(PathOf("items")) == damagedBytes)
        << "the damage was left for the utilities";
  }

  Write(PathOf("items"), sound);
  ItemFile file = Open("items");
  EXPECT_EQ(CodesOf(file.All()), "A B C D E");
  const auto report = RecMgrFindDamage(file.handle());
  ASSERT_OK(report);
  EXPECT_TRUE(report->records.empty());
  EXPECT_FALSE(report->indexesDamaged);
}

TEST_F(DamageTest, AnIndexThatNoLongerFitsTheRecordsIsFound) {
  // The index of the counts is taken for one of the codes, which its entries are not.
  Edit(
      "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql ="
      " 'CREATE INDEX by_key1 ON records(key0)' WHERE name = 'by_key1'");
  ItemFile file = Open("items");
  const auto report = RecMgrFindDamage(file.handle());
  ASSERT_OK(report);
  EXPECT_TRUE(report->records.empty());
  EXPECT_TRUE(report->indexesDamaged);
}

// A pass that reads the records of many keys at once reads those between them too, and meets the
// damage that no walk of each key alone would meet.
TEST_F(DamageTest, APassOverManyKeysMeetsTheDamageBetweenThem) {
  const std::string sound = BytesOf(PathOf("items"));
  for (const RecordDamage& damage : kRecordDamage) {
    SCOPED_TRACE(damage.name);
    Write(PathOf("items"), sound);
    Edit(damage.sql);
    ItemFile file = Open("items");
    EXPECT_EQ(CodesOf(file.Matching("A")), "A");
    EXPECT_EQ(CodesOf(file.Matching("E")), "E");
    const KeyValue keys[] = {"A", "E"};
    MatchedRanges ranges;
    const Outcome read = file.ReadMatching(
        2, [&](size_t key) { return keys[key]; }, ranges, [](const Item&) {});
    EXPECT_EQ(read.status(), Status::kDamagedRecord);
    EXPECT_EQ(read.error().record, static_cast<uint32_t>(damaged));
    file.Close();
    ASSERT_OK(RecMgrShutdown().outcome);
  }
}

// The index of the codes is made to hold another code for C than the row does, and then the other
// way round.
void DamageTest::HoldInIndexAlone(std::string_view code) {
  constexpr char kHideIndex[] =
      "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql ="
      " 'CREATE INDEX by_key0 ON records(key1)' WHERE name = 'by_key0'";
  constexpr char kShowIndex[] =
      "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql ="
      " 'CREATE INDEX by_key0 ON records(key0)' WHERE name = 'by_key0'";
  Edit(kHideIndex);
  Edit(
      fmt::format("UPDATE records SET key0 = CAST('{}' || substr(key0, 2) AS BLOB)"
                  " WHERE position = 3",
                  code));
  Edit(kShowIndex);
  Edit("REINDEX by_key0");
  Edit(kHideIndex);
  Edit("UPDATE records SET key0 = CAST('C' || substr(key0, 2) AS BLOB) WHERE position = 3");
  Edit(kShowIndex);
}

TEST_F(DamageTest, APlaceThatTheIndexAloneHoldsDamagedIsFound) {
  HoldInIndexAlone("D");
  ItemFile file = Open("items");
  auto walk = file.All();
  int total = 0;
  for (const Item& item : walk) total += item.count;
  EXPECT_EQ(walk.outcome().status(), Status::kDamagedRecord);
  EXPECT_LT(total, 1 + 2 + 3 + 4 + 5);
  EXPECT_EQ(file.At(damaged)->count, 3) << "the record's bytes are sound";
  EXPECT_TRUE(RecMgrFindDamage(file.handle())->indexesDamaged);
}

// Wherever the damaged place now sorts, a search for the record names the damage, and does not
// say that there is no such record.
TEST_F(DamageTest, ARecordWhosePlaceIsDamagedIsNotTakenForMissing) {
  const std::string sound = BytesOf(PathOf("items"));
  for (const std::string_view code : {"D", "B"}) {
    SCOPED_TRACE(code);
    Write(PathOf("items"), sound);
    HoldInIndexAlone(code);
    ItemFile file = Open("items");
    for (const auto& found : {file.Find("C"), file.Peek("C")}) {
      EXPECT_EQ(found.status(), Status::kDamagedRecord);
      EXPECT_EQ(found.error().record, static_cast<uint32_t>(damaged));
    }
    EXPECT_EQ(file.Find("A")->count, 1);
    EXPECT_EQ(file.Find("E")->count, 5);
    EXPECT_EQ(file.Find("F").status(), Status::kKeyNotFound);
    ASSERT_OK(RecMgrShutdown().outcome);
  }
}

TEST_F(DamageTest, AFileOfAnEarlierBuildIsBroughtOverOnceAndThenChecked) {
  const std::string sound = BytesOf(PathOf("items"));
  const std::pair<const char*, std::string> kEarlierFormats[] = {
      {"without checksums",
       "ALTER TABLE records DROP COLUMN checksum; ALTER TABLE records DROP COLUMN key_checksum;"
       "ALTER TABLE header DROP COLUMN identity; UPDATE header SET spec = x'70' || substr(spec, "
       "2)"},
      {"without the keys' checksums",
       "ALTER TABLE records DROP COLUMN key_checksum;"
       "UPDATE header SET spec = x'71' || substr(spec, 2)"},
  };
  for (const auto& [name, sql] : kEarlierFormats) {
    SCOPED_TRACE(name);
    Write(PathOf("items"), sound);
    Edit(sql);
    {
      ItemFile file = Open("items");
      EXPECT_EQ(CodesOf(file.All()), "A B C D E");
      ASSERT_OK(file.Find("B"));
      ASSERT_OK(file.Update(MakeItem("B", 7)));
      ASSERT_OK(Commit());
    }
    ASSERT_OK(RecMgrShutdown().outcome);
    const std::string broughtOver = BytesOf(PathOf("items"));
    for (const RecordDamage& damage : {kRecordDamage[0], kRecordDamage[2]}) {
      Write(PathOf("items"), broughtOver);
      Edit(damage.sql);
      ItemFile file = Open("items");
      EXPECT_EQ(file.Find("B")->count, 7);
      EXPECT_EQ(file.Find("C").status(), Status::kDamagedRecord);
      EXPECT_EQ(RecMgrFindDamage(file.handle())->records, std::vector{damaged});
      ASSERT_OK(RecMgrShutdown().outcome);
    }
  }
}

}  // namespace
