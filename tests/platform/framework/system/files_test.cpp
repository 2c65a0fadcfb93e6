#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/framework/events.h"
#include "platform/framework/process.h"
#include "platform/framework/text_file.h"
#include "tests/platform/framework/system/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FilesTest : public ScratchFolderTest {
 protected:
  std::vector<std::string> Names(std::string_view pattern) const {
    std::vector<std::string> names;
    for (const FoundFile& file : ZqFxFindFiles(folder, pattern)) names.push_back(file.name);
    return names;
  }
};

TEST(Paths, SplitIntoTheirPieces) {
  const char* const cases[][4] = {{"books/v1.2/rent.old.csv", "books/v1.2", "rent.old", ".csv"},
                                  {"books/v1.2/rent/", "books/v1.2", "rent", ""},
                                  {"/.hidden", "/", ".hidden", ""},
                                  {"rent.csv", "", "rent", ".csv"}};
  for (const auto& [path, parent, stem, extension] : cases) {
    EXPECT_THAT((std::vector{PathFolder(path), PathStem(path), PathExtension(path)}),
                ElementsAre(parent, stem, extension));
  }
}

TEST_F(FilesTest, ACopyHoldsWhatWasNotYetCommitted) {
  PutRecordFile("notes");
  ASSERT_TRUE(ZqFxFileCopy(Path("copy"), Path("notes")));
  RecordFile<Note> copy;
  ASSERT_TRUE(copy.Open(Path("copy")));
  EXPECT_EQ(copy.First()->text, "rent");
}

TEST_F(FilesTest, NothingIsTouchedOnceASaveIsLost) {
  Put("input", "entries");
  ZqFxSetCommitFailureHandler([](const CommitResult&) {});
  ZqFxCheckCommit({FileError{.status = Status::kDiskFull}});

  EXPECT_FALSE(ZqFxFileDelete(Path("input")));
  EXPECT_FALSE(ZqFxFileSetMode(Path("input")));
  EXPECT_FALSE(ZqFxFileRename(Path("done"), Path("input")));
  EXPECT_EQ(Content("input"), "entries");
  ZqFxEndCommand();
  EXPECT_TRUE(ZqFxFileDelete(Path("input")));
  EXPECT_FALSE(ZqFxFileAccess(Path("input")));
}

TEST_F(FilesTest, TheOldFileSurvivesEveryFailure) {
  Put("file", "old");
  Put("other", "other");
  EXPECT_EQ(ZqFxFileCopy(Path("file"), Path("absent")).status(), Status::kFileNotFound);
  EXPECT_EQ(ZqFxFileRename(Path("file"), Path("other")).status(), Status::kFileExists);
  EXPECT_TRUE(ZqFxFileCopy(Path("file"), Path("./file")));
  EXPECT_TRUE(ZqFxTextFileCreate(Path("file"))->Write("never closed"));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{10, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const Outcome written = WriteWholeFile(Path("file"), std::string(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(written);

  EXPECT_EQ(Content("file"), "old");
  EXPECT_THAT(Names(".draft*"), IsEmpty());
}

TEST_F(FilesTest, FindingIgnoresCaseButDeletingDoesNot) {
  for (const char* name : {"ZQAACCT.DB", "ZQANOTE", "zqastb.ini", "OTHER.DB"}) Put(name, "");
  ASSERT_TRUE(ZqFxDirCreate(Path("ZQAFILES/deeper")));
  EXPECT_THAT(Names("ZQA*.*"), ElementsAre("ZQAACCT.DB", "ZQANOTE", "zqastb.ini"));
  EXPECT_THAT(Names("*?r.db"), ElementsAre("OTHER.DB"));

  EXPECT_TRUE(ZqFxFileDeleteMatching(folder, "ZQA*.*"));
  EXPECT_THAT(Names("*"), ElementsAre("OTHER.DB", "zqastb.ini"));
}

TEST_F(FilesTest, TellsFoldersFromFilesAndFromNothing) {
  Put("file", "");
  EXPECT_FALSE(ZqFxDirCreate(Path("file")));
  EXPECT_FALSE(ReadWholeFile(folder));
  EXPECT_TRUE(ZqFxDiskSpace(folder));
  EXPECT_FALSE(ZqFxDiskSpace(Path("absent")));
  EXPECT_TRUE(ZqFxPathIsAccessible(Path("new.csv")));
  EXPECT_FALSE(ZqFxPathIsAccessible(Path("absent/new.csv")));
  EXPECT_TRUE(IsSamePath(Path("new/"), Path("./new")));
}

TEST_F(FilesTest, LinesAreReadWhateverWroteThem) {
  Put("lines", "\xEF\xBB\xBFMüller\n\n");
  auto writer = ZqFxTextFileCreate(Path("lines"), WriteMode::kAppend);
  writer->WriteLine("M\xFCller");
  writer->Write("last\x1Aleft over\n");
  ASSERT_TRUE(writer->Close());

  auto reader = ZqFxTextFileOpen(Path("lines"));
  std::vector<std::string> lines;
  while (const auto line = reader->ReadLine()) lines.push_back(*line);
  EXPECT_THAT(lines, ElementsAre("M\xFCller", "", "M\xFCller", "last"));
  EXPECT_TRUE(reader->outcome());
  reader->Rewind();
  EXPECT_EQ(reader->ReadLine(), lines.front());
}

TEST_F(FilesTest, AProgramGetsItsArgumentsUnread) {
  EXPECT_EQ(RunProgram({"touch", {"a b; $HOME"}, folder}), StartResult::kStarted);
  EXPECT_THAT(Names("*"), ElementsAre("a b; $HOME"));
  EXPECT_EQ(StartProgram({Path("absent")}), StartResult::kFailed);
  EXPECT_EQ(StartProgram({"true", {}, Path("absent")}), StartResult::kNoSuchFolder);
}

TEST(OptionalLibrary, MayBeAbsent) {
  EXPECT_EQ(OptionalLibrary("/absent.so").Find<double(double)>("fabs"), nullptr);
  EXPECT_EQ(OptionalLibrary("libm.so.6").Find<double(double)>("fabs")(-2), 2);
}

}  // namespace
