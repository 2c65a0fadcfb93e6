// Damage from outside is found where it lies and named, and nothing is read from it.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/recmgr/engine/sqlite.h"
#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

namespace fs = std::filesystem;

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

  const Position damaged{3};
};

constexpr int kEveryRead = -1;

struct RecordDamage {
  const char* name;
  std::string sql;
  int failsBy;  // the key whose reads fail, or kEveryRead
};

// A byte changed in the bytes of record C, in its place under either key, or a record that was
// written over by another one. C lies at position 3.
const RecordDamage kRecordDamage[] = {
    {"record",
     "UPDATE records SET data = CAST(substr(data, 1, 20) || 'N' || substr(data, 22) AS"
     " BLOB) WHERE position = 3",
     kEveryRead},
    {"code key",
     "UPDATE records SET key0 = CAST('D' || substr(key0, 2) AS BLOB) WHERE position = 3", 0},
    {"count key",
     "UPDATE records SET key1 = CAST(substr(key1, 1, 3) || x'09' || substr(key1, 5) AS BLOB)"
     " WHERE position = 3",
     1},
    {"other row",
     "UPDATE records SET data = (SELECT data FROM records WHERE position = 4),"
     " key0 = (SELECT key0 FROM records WHERE position = 4) WHERE position = 3",
     kEveryRead},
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
      const auto fails = [&](int key) {
        return damage.failsBy == kEveryRead || damage.failsBy == key;
      };
      const auto found = file.Find("C");
      if (fails(0)) {
        EXPECT_EQ(file.Update(MakeItem("C", 9)).status(), Status::kNoCurrentRecord);
      }
      const auto direct = file.At(damaged);
      for (const auto& [error, failed] :
           {std::pair(found.error(), fails(0)), std::pair(direct.error(), fails(kEveryRead))}) {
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
        const bool failed = fails(static_cast<int>(key));
        EXPECT_EQ(walk.outcome().status(), failed ? Status::kDamagedRecord : Status::kOk);
        EXPECT_EQ(total < 1 + 2 + 3 + 4 + 5, failed);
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

TEST_F(DamageTest, AFileOfAnEarlierBuildIsBroughtOverOnceAndThenChecked) {
  Edit(
      "ALTER TABLE records DROP COLUMN checksum; ALTER TABLE header DROP COLUMN identity;"
      "UPDATE header SET spec = x'70' || substr(spec, 2)");
  {
    ItemFile file = Open("items");
    EXPECT_EQ(CodesOf(file.All()), "A B C D E");
    ASSERT_OK(file.Find("B"));
    ASSERT_OK(file.Update(MakeItem("B", 7)));
    ASSERT_OK(Commit());
  }
  ASSERT_OK(RecMgrShutdown().outcome);
  Edit(kRecordDamage[0].sql);
  ItemFile file = Open("items");
  EXPECT_EQ(file.Find("B")->count, 7);
  EXPECT_EQ(file.Find("C").status(), Status::kDamagedRecord);
  EXPECT_EQ(RecMgrFindDamage(file.handle())->records, std::vector{damaged});
}

}  // namespace
