#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/recmgr/engine/checksum.h"
#include "platform/recmgr/engine/sqlite.h"
#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPage = 4096;

class BadInputTest : public RecMgrTest {
 protected:
  // No file can grow beyond `bytes` while `work` runs.
  static void WithFullDisk(rlim_t bytes, const std::function<void()>& work) {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{bytes, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    work();
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  static void Fill(ItemFile& file, int first, int count) {
    for (int i = first; i < first + count; ++i)
      ASSERT_OK(file.Insert(MakeItem(std::to_string(i), i)));
  }

  std::string BytesOfAFullFile() {
    ItemFile file = Create("whole");
    Fill(file, 0, 400);
    EXPECT_OK(Commit());
    std::ifstream in(PathOf("whole"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // A save of both files whose log is stored, and of which "first" alone got its part before the
  // disk was full: "second" had no room to grow.
  void LeaveHalfASave() {
    ItemFile first = Create("first", "A"), second = Create("second");
    Fill(second, 0, 3000);
    ASSERT_OK(Commit());
    ASSERT_OK(first.Insert(MakeItem("B")));
    Fill(second, 3000, 100);
    CommitResult result;
    WithFullDisk(fs::file_size(PathOf("second")), [&] { result = RecMgrCommit(); });
    ASSERT_EQ(result.outcome.status(), Status::kDiskFull);
    ASSERT_TRUE(result.saveStands);
    ASSERT_OK(RecMgrShutdown().outcome);
    ASSERT_TRUE(fs::exists(Log()));
  }

  std::string Log() const { return PathOf(".quillet-log"); }

  // Read behind the record manager's back, which would finish the log.
  int64_t RawCount(std::string_view name) const {
    recmgr::Connection raw;
    EXPECT_EQ(raw.Open(PathOf(name)), Status::kOk);
    recmgr::Statement count = raw.Prepare("SELECT count(*) FROM records");
    EXPECT_EQ(count.Step(), Status::kOk);
    return count.Integer(0);
  }

  std::string BytesIn(std::string_view name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void PutBack(std::string_view name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
  }

  std::string Plant(const std::string& bytes) {
    fs::remove(PathOf("bad"));
    std::ofstream(PathOf("bad"), std::ios::binary) << bytes;
    return PathOf("bad");
  }
};

TEST_F(BadInputTest, WhatIsNoRecordFileDoesNotOpen) {
  const std::string whole = BytesOfAFullFile();
  for (const std::string& bytes :
       {std::string(), std::string(size_t{3} * kPage, 'x'), whole.substr(0, 50),
        whole.substr(0, kPage), whole.substr(0, whole.size() - kPage),
        whole.substr(0, whole.size() - 1)}) {
    EXPECT_EQ(RawFile().Open(Plant(bytes)).status(), Status::kNotRecordFile) << bytes.size();
    EXPECT_EQ(fs::file_size(PathOf("bad")), bytes.size());
  }

  recmgr::Connection foreign;
  ASSERT_EQ(foreign.Open(Plant("")), Status::kOk);
  ASSERT_EQ(foreign.Execute("CREATE TABLE header(spec)"), Status::kOk);
  mkfifo(PathOf("pipe").c_str(), S_IRWXU);
  for (const auto name : {"bad", "pipe", "."}) {
    EXPECT_EQ(RawFile().Open(PathOf(name)).status(), Status::kNotRecordFile) << name;
  }
  EXPECT_EQ(RawFile().Open("").status(), Status::kInvalidPath);
  EXPECT_EQ(RecMgrCreate(PathOf("no/folder"), ItemSpec()), Status::kCannotCreate);
  EXPECT_EQ(RecMgrCreate(PathOf("whole"), {}), Status::kInvalidRecordLength);
}

TEST_F(BadInputTest, DamageAnywhereNeitherCrashesNorHangs) {
  const std::string whole = BytesOfAFullFile();
  std::mt19937 random(1);
  int noticed = 0;
  for (int round = 0; round < 150; ++round) {
    std::string bytes = whole;
    const size_t start = random() % (bytes.size() - 200);
    for (size_t i = start; i < start + 200; ++i) bytes[i] = static_cast<char>(random());

    ItemFile file;
    bool failed = file.Open(Plant(bytes)).failed();
    RecMgrTransaction undone;
    for (const ItemKey key : {ItemKey::kCode, ItemKey::kCount}) {
      file.UseKey(key);
      auto walk = file.All();
      for (const Item& item : walk) failed |= item.count % 50 == 0 && file.Delete().failed();
      failed |= walk.failed() || file.Insert(MakeItem("A")).status() == Status::kNotRecordFile;
    }
    undone.Rollback();
    noticed += Commit().failed() || failed;
  }
  EXPECT_GT(noticed, 0);
}

TEST_F(BadInputTest, AFullDiskBeforeTheSaveStandsLeavesNothingOfIt) {
  ItemFile first = Create("first", "A"), second = Create("second", "A");
  for (const bool both : {false, true}) {
    Fill(first, 0, 2000);
    if (both) Fill(second, 0, 1);
    CommitResult result;
    WithFullDisk(rlim_t{10} * kPage, [&] { result = RecMgrCommit(); });

    EXPECT_EQ(result.outcome.status(), Status::kDiskFull);
    EXPECT_FALSE(result.saveStands);
    EXPECT_EQ(CodesIn("first") + CodesIn("second"), "AA");
  }

  Status created = Status::kOk;
  WithFullDisk(kPage, [&] { created = RecMgrCreate(PathOf("first"), ItemSpec()); });
  EXPECT_EQ(created, Status::kDiskFull);
  EXPECT_EQ(CodesOf(first.All()), "A");
}

TEST_F(BadInputTest, AfterAWriteBrokeDownNoPartOfTheSaveGetsThrough) {
  ItemFile first = Create("first"), second = Create("second");
  ASSERT_OK(first.Insert(MakeItem("A")));
  Outcome broken;
  WithFullDisk(kPage, [&] { broken = second.Insert(MakeItem("A")); });

  EXPECT_EQ(broken.status(), Status::kDiskFull);
  EXPECT_EQ(first.Insert(MakeItem("B")).status(), Status::kDiskFull);
  EXPECT_EQ(Commit().status(), Status::kDiskFull);
  EXPECT_TRUE(second.Insert(MakeItem("C")) && Commit());
  EXPECT_EQ(CodesIn("first") + CodesIn("second"), "C");
}

TEST_F(BadInputTest, OnceTheLogIsStoredTheSaveStandsInEveryFolder) {
  fs::create_directory(PathOf("base"));
  const std::string names[] = {"large", "base/large"};
  unsigned records = 3000;
  for (const std::string& name : names) {
    ItemFile file = Create(name);
    Fill(file, 0, records);
  }
  for (const int lookedAtFirst : {0, 1}) {
    ASSERT_OK(Commit());
    for (const std::string& name : names) {
      ItemFile file = Open(name);
      Fill(file, records, 100);
    }
    records += 100;
    CommitResult result;
    WithFullDisk(fs::file_size(PathOf("large")), [&] { result = RecMgrCommit(); });
    EXPECT_EQ(result.outcome.status(), Status::kDiskFull);
    EXPECT_TRUE(result.saveStands);

    EXPECT_EQ(*Open(names[lookedAtFirst]).Count(), records);
    ASSERT_OK(RecMgrReleaseFile(PathOf(names[1 - lookedAtFirst])).outcome);
    fs::remove(PathOf("copy"));
    fs::copy_file(PathOf(names[1 - lookedAtFirst]), PathOf("copy"));
    EXPECT_EQ(*Open("copy").Count(), records);
  }
}

TEST_F(BadInputTest, ALogIsFinishedOverAFileThatHasItsPartOfTheSaveAlready) {
  LeaveHalfASave();
  ASSERT_EQ(RawCount("first"), 2);
  ASSERT_EQ(RawCount("second"), 3000);

  EXPECT_EQ(CodesIn("first"), "A B");
  EXPECT_EQ(*Open("second").Count(), 3100U);
  EXPECT_FALSE(fs::exists(Log()));
}

// Every kind of write comes back from the log: an update, a delete, an insert, and records that the
// save itself inserted and then changed or removed.
TEST_F(BadInputTest, ALoggedSaveBringsBackEveryKindOfWrite) {
  ItemFile large = Create("large", "ABC"), small = Create("small", "X");
  Fill(large, 0, 3000);
  ASSERT_OK(Commit());
  ASSERT_TRUE(small.Find("X") && small.Update(MakeItem("Y")));
  ASSERT_TRUE(large.Find("A") && large.Update(MakeItem("A", 7)));
  ASSERT_TRUE(large.Find("B") && large.Delete());
  ASSERT_TRUE(large.Insert(MakeItem("D")) && large.Find("D") && large.Update(MakeItem("E", 5)));
  ASSERT_TRUE(large.Insert(MakeItem("F")) && large.Find("F") && large.Delete());
  Fill(large, 3000, 100);
  CommitResult result;
  WithFullDisk(fs::file_size(PathOf("large")), [&] { result = RecMgrCommit(); });
  ASSERT_EQ(result.outcome.status(), Status::kDiskFull);
  ASSERT_TRUE(result.saveStands);
  ASSERT_OK(RecMgrShutdown().outcome);
  ASSERT_EQ(RawCount("large"), 3003);

  EXPECT_EQ(CodesIn("small"), "Y");
  large = Open("large");
  EXPECT_EQ(*large.Count(), 3103U);
  EXPECT_EQ(large.Find("A")->count, 7);
  EXPECT_EQ(large.Find("E")->count, 5);
  for (const char* gone : {"B", "D", "F"})
    EXPECT_EQ(large.Find(gone).status(), Status::kKeyNotFound);
  EXPECT_FALSE(fs::exists(Log()));
}

TEST_F(BadInputTest, ADamagedLogIsNamedAndKeptWithEveryFile) {
  LeaveHalfASave();
  const std::string log = BytesIn(".quillet-log"), first = BytesIn("first"),
                    second = BytesIn("second");
  const struct {
    const char* name;
    std::string bytes;  // of the log, when it is not changed by `sql`
    const char* sql;
  } damages[] = {
      {"empty", "", nullptr},
      {"cut", log.substr(0, log.size() / 2), nullptr},
      {"changes", log,
       "UPDATE files SET changes = CAST(substr(changes, 1, 30) || 'x' || substr(changes, 32) AS"
       " BLOB) WHERE name = CAST('second' AS BLOB)"},
      {"header", log, "UPDATE header SET files = 1"},
      {"lost entry", log, "DELETE FROM files WHERE name = CAST('second' AS BLOB)"},
      {"lost entry of a log without header", log,
       "DROP TABLE header; DELETE FROM files WHERE name = CAST('second' AS BLOB)"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    PutBack(".quillet-log", damage.bytes);
    PutBack("first", first);
    PutBack("second", second);
    if (damage.sql) {
      recmgr::Connection raw;
      ASSERT_EQ(raw.Open(Log()), Status::kOk);
      ASSERT_EQ(raw.Execute(damage.sql), Status::kOk);
    }
    const std::string damaged = BytesIn(".quillet-log");
    for (const char* name : {"first", "second"}) {
      ItemFile file = Open(name);
      const Outcome read = file.First();
      EXPECT_EQ(read.status(), Status::kUnfinishedSave);
      EXPECT_EQ(read.error().path, Log());
    }
    ASSERT_OK(RecMgrShutdown().outcome);
    EXPECT_TRUE(BytesIn(".quillet-log") == damaged);
    EXPECT_TRUE(BytesIn("first") == first && BytesIn("second") == second);
  }

  PutBack(".quillet-log", log);
  EXPECT_EQ(CodesIn("first"), "A B");
  EXPECT_EQ(*Open("second").Count(), 3100U);
}

TEST_F(BadInputTest, ALogChangesOnlyTheFilesOfItsOwnFolder) {
  LeaveHalfASave();
  fs::create_directory(PathOf("sub"));
  fs::copy_file(PathOf("second"), PathOf("sub/second"));
  const std::string log = BytesIn(".quillet-log"), first = BytesIn("first"),
                    copy = BytesIn("sub/second");
  const std::string elsewhere[] = {"sub/second",
                                   "../" + fs::path(folder).filename().string() + "/sub/second"};
  for (const std::string& name : elsewhere) {
    SCOPED_TRACE(name);
    PutBack(".quillet-log", log);
    {
      // A sound entry in all but its name, as a log of another build might have it.
      recmgr::Connection raw;
      ASSERT_EQ(raw.Open(Log()), Status::kOk);
      recmgr::Statement entry = raw.Prepare(
          "SELECT commit_number, identity, changes FROM files WHERE name = CAST('second' AS BLOB)");
      ASSERT_EQ(entry.Step(), Status::kOk);
      const int64_t checksum = recmgr::Checksum()
                                   .Add(name)
                                   .Add(entry.Integer(0))
                                   .Add(entry.Integer(1))
                                   .Add(entry.Blob(2))
                                   .value();
      entry.Reset();
      ASSERT_EQ(raw.Prepare("UPDATE files SET name = ?, checksum = ?"
                            " WHERE name = CAST('second' AS BLOB)")
                    .Bind(1, name)
                    .Bind(2, checksum)
                    .Run(),
                Status::kOk);
    }
    const std::string damaged = BytesIn(".quillet-log");
    const Outcome read = Open("first").First();
    EXPECT_EQ(read.status(), Status::kUnfinishedSave);
    EXPECT_EQ(read.error().path, Log());
    ASSERT_OK(RecMgrShutdown().outcome);
    EXPECT_TRUE(BytesIn(".quillet-log") == damaged);
    EXPECT_TRUE(BytesIn("first") == first && BytesIn("sub/second") == copy);
    PutBack("first", first);
    PutBack("sub/second", copy);
  }
}

TEST_F(BadInputTest, AReplacedFileIsPassedOverButAFileThatCannotTakeItsPartKeepsTheLog) {
  LeaveHalfASave();
  const std::string log = BytesIn(".quillet-log"), second = BytesIn("second");
  Create("other", "XY");
  ASSERT_OK(RecMgrShutdown().outcome);
  fs::copy_file(PathOf("other"), PathOf("second"), fs::copy_options::overwrite_existing);
  EXPECT_EQ(CodesIn("second"), "X Y");
  EXPECT_EQ(CodesIn("first"), "A B");
  EXPECT_FALSE(fs::exists(Log()));
  ASSERT_OK(RecMgrShutdown().outcome);

  PutBack(".quillet-log", log);
  PutBack("second", second);
  {
    // The first position that the save gives out is taken behind its back.
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(PathOf("second")), Status::kOk);
    ASSERT_EQ(raw.Execute("INSERT INTO records(position, data) VALUES(3001, x'00')"), Status::kOk);
  }
  const std::string changed = BytesIn("second");
  EXPECT_EQ(Open("second").First().status(), Status::kUnfinishedSave);
  ASSERT_OK(RecMgrShutdown().outcome);
  EXPECT_EQ(BytesIn(".quillet-log"), log);
  EXPECT_EQ(BytesIn("second"), changed);
}

TEST_F(BadInputTest, AReadOnlyFolderCanBeReadButNotWritten) {
  constexpr uid_t kNobody = 65534;
  Create("items", "A");
  ASSERT_OK(RecMgrShutdown().outcome);
  chmod(PathOf("items").c_str(), DEFFILEMODE);
  chmod(folder.c_str(), ACCESSPERMS & ~(S_IWUSR | S_IWGRP | S_IWOTH));

  OnAnotherStation([&] {
    ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
    ItemFile file = Open("items");
    EXPECT_EQ(file.Insert(MakeItem("B")).status(), Status::kPermissionDenied);
    EXPECT_EQ(RecMgrCreate(PathOf("items"), ItemSpec()), Status::kPermissionDenied);
    EXPECT_OK(Commit());
    EXPECT_EQ(CodesOf(file.All()), "A");
  });
}

}  // namespace
