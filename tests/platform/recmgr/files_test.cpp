#include <filesystem>

#include "tests/platform/recmgr/recmgr_fixture.h"

namespace {

namespace fs = std::filesystem;
using FilesTest = RecMgrTest;

// Each record lies at the position that its insert gave it, whatever was deleted, refused or
// undone before it in the same transaction.
TEST_F(FilesTest, EveryRecordKeepsThePositionItsInsertGaveIt) {
  ItemFile file = Create("items");
  std::vector<std::pair<Position, std::string>> kept;
  const auto insert = [&](std::string_view code) {
    ASSERT_OK(file.Insert(MakeItem(code)));
    kept.emplace_back(file.position(), code);
  };
  insert("A");
  insert("B");
  ASSERT_TRUE(file.Find("B") && file.Delete());
  kept.pop_back();
  insert("C");
  insert("D");
  ASSERT_EQ(file.Insert(MakeItem("A")).status(), Status::kDuplicateKey);
  insert("E");
  {
    RecMgrTransaction undone;
    insert("F");
    kept.pop_back();
  }
  insert("G");
  ASSERT_OK(Commit());
  insert("H");
  ASSERT_OK(Commit());

  for (const auto& [position, code] : kept) EXPECT_EQ(file.At(position)->code, code);
  EXPECT_EQ(CodesIn("items"), "A C D E G H");
  EXPECT_TRUE(RecMgrFindDamage(file.handle())->records.empty());
}

TEST_F(FilesTest, StatGivesBackWhatCreateTookAndNothingLiesBesideTheFile) {
  FileSpec spec = ItemSpec();
  spec.pageSize = 1024;
  spec.variableLength = true;
  spec.keys.push_back({{{10, 8, SegmentType::kZeroEnded, true, true}, kCountSegment}, true, false});
  Create("a.any", "AB", spec);
  ASSERT_OK(RecMgrShutdown().outcome);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

  const auto stat = Open("a.any").Stat();
  EXPECT_EQ(stat->spec, spec);
  EXPECT_EQ(stat->recordCount, 2U);
  EXPECT_GE(stat->formatVersion, 0x70);
}

TEST_F(FilesTest, RecordsKeepTheirOwnLength) {
  FileSpec spec = ItemSpec();
  spec.recordLength = offsetof(Item, name);
  spec.variableLength = true;
  ItemFile file = Create("items", "", spec);
  Item longer = MakeItem("A", 1, "name"), shorter = MakeItem("B");
  ASSERT_OK(file.Insert(longer));
  ASSERT_OK(file.Write(Operation::kInsert, BytesOf(shorter).first(spec.recordLength)));
  EXPECT_EQ(file.Write(Operation::kInsert, BytesOf(shorter.code)).status(),
            Status::kBufferTooShort);

  for (const Item& item : file.All()) {
    EXPECT_EQ(item.name, item.code == "A" ? "name" : "");
    EXPECT_EQ(file.lastLength(), item.code == "A" ? sizeof(Item) : offsetof(Item, name));
  }
  Text<6> code;
  EXPECT_EQ(file.Get(Operation::kGetFirst, {}, BytesOf(code)).status(), Status::kBufferTooShort);
  EXPECT_EQ(code, "A");
  EXPECT_EQ(file.Next()->code, "B");
}

TEST_F(FilesTest, OpenNoticesWhatHappenedToAFileItHadOpenBefore) {
  Create("a", "A");
  Create("b", "B");
  Create("c", "C");

  fs::rename(PathOf("b"), PathOf("a"));
  EXPECT_EQ(CodesIn("a"), "B");
  EXPECT_EQ(RawFile().Open(PathOf("b")).status(), Status::kFileNotFound);

  ASSERT_OK(RecMgrReleaseFile(PathOf("a")).outcome);
  fs::copy_file(PathOf("c"), PathOf("a"), fs::copy_options::overwrite_existing);
  EXPECT_EQ(CodesIn("a"), "C");

  OnAnotherStation([&] { Create("a", "D"); });
  EXPECT_EQ(CodesIn("a"), "D");

  fs::remove_all(folder);
  fs::create_directory(folder);
  EXPECT_EQ(RawFile().Open(PathOf("a")).status(), Status::kFileNotFound);
  Create("a", "E");
  EXPECT_EQ(CodesIn("a"), "E");
}

TEST_F(FilesTest, WritesToAFileThatIsGoneAreNotReportedAsSaved) {
  ItemFile gone = Create("gone"), kept = Create("kept");
  ASSERT_TRUE(gone.Insert(MakeItem("A")) && kept.Insert(MakeItem("A")));
  fs::remove(PathOf("gone"));

  EXPECT_EQ(Commit().status(), Status::kFileNotFound);
  EXPECT_EQ(CodesIn("kept"), "");
}

TEST_F(FilesTest, TwoSpellingsOfAPathAreOneFile) {
  ItemFile file = Create("items");
  fs::create_directory_symlink(folder, PathOf("link"));
  ASSERT_OK(file.Insert(MakeItem("A")));
  EXPECT_OK(Open("link/./items", OpenMode::kExclusive).Insert(MakeItem("B")));
  EXPECT_EQ(CodesOf(file.All()), "A B");
}

TEST_F(FilesTest, AFullCacheKeepsClosedFilesWithUncommittedWrites) {
  constexpr int kFiles = 110;
  Create("empty");
  for (int i = 0; i < kFiles; ++i) {
    fs::copy_file(PathOf("empty"), PathOf(std::to_string(i)));
    ItemFile file = Open(std::to_string(i));
    ASSERT_TRUE(i >= 3 || file.Insert(MakeItem("A")));
  }
  ASSERT_OK(RecMgrShutdown().outcome);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CodesIn(std::to_string(i)), "A");
}

TEST_F(FilesTest, HandlesOutliveTheirFileHarmlessly) {
  ItemFile replaced = Create("a", "A");
  ItemFile fresh = Create("a", "B");
  EXPECT_EQ(replaced.First().status(), Status::kFileNotOpen);
  EXPECT_EQ(replaced.Insert(MakeItem("C")).status(), Status::kFileNotOpen);

  ASSERT_OK(RecMgrShutdown().outcome);
  ItemFile reopened = Open("a", OpenMode::kReadOnly);
  fresh.Close();
  EXPECT_EQ(CodesOf(reopened.All()), "B");
  EXPECT_EQ(reopened.Insert(MakeItem("C")).status(), Status::kReadOnly);
}

TEST_F(FilesTest, WorkFilesStandOutsideTheTransaction) {
  Create("items");
  ASSERT_EQ(RecMgrCreate(PathOf("work"), ItemSpec(), CreateMode::kWorkFile), Status::kOk);
  EXPECT_EQ(RecMgrCreate(PathOf("work"), ItemSpec(), CreateMode::kWorkFile), Status::kFileExists);
  {
    ItemFile work = Open("work");
    RecMgrTransaction undone;
    ASSERT_TRUE(work.Insert(MakeItem("A")) && work.First(Lock::kSingle));
    OnAnotherStation([&] { EXPECT_TRUE(Open("items").Insert(MakeItem("B")) && Commit()); });
  }
  EXPECT_EQ(CodesIn("work"), "A");
}

TEST_F(FilesTest, ANormalExitCommitsAllButOpenScopes) {
  Create("items");
  OnAnotherStation([&] {
    EXPECT_OK(Open("items").Insert(MakeItem("A")));
    RecMgrTransaction unfinished;
    EXPECT_OK(Open("items").Insert(MakeItem("B")));
    std::exit(HasFailure());
  });
  EXPECT_EQ(CodesIn("items"), "A");
}

TEST_F(FilesTest, AScopeUndoesAllFilesAndNothingCommitsInsideIt) {
  ItemFile first = Create("first", "A"), second = Create("second");
  ASSERT_OK(first.First());
  {
    RecMgrTransaction outer;
    ASSERT_OK(first.Update(MakeItem("B")));
    RecMgrTransaction inner;
    ASSERT_OK(second.Insert(MakeItem("C")));
    inner.Commit();
    ASSERT_OK(Commit());
  }
  EXPECT_EQ(CodesIn("first") + CodesIn("second"), "A");
  EXPECT_OK(first.Update(MakeItem("D"))) << "the save can be tried again without a new read";
  EXPECT_EQ(second.Delete().status(), Status::kNoCurrentRecord);
}

}  // namespace
