#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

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

  std::string Plant(const std::string& bytes) {
    fs::remove(PathOf("bad"));
    std::ofstream(PathOf("bad"), std::ios::binary) << bytes;
    return PathOf("bad");
  }
};

TEST_F(BadInputTest, WhatIsNoRecordFileDoesNotOpen) {
  const std::string whole = BytesOfAFullFile();
  for (const std::string& bytes :
       {std::string(), std::string(3 * kPage, 'x'), whole.substr(0, 50), whole.substr(0, kPage),
        whole.substr(0, whole.size() - kPage), whole.substr(0, whole.size() - 1)}) {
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
    WithFullDisk(10 * kPage, [&] { result = RecMgrCommit(); });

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
