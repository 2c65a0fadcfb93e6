#include <fmt/core.h>

#include <filesystem>

#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/records/settings_head.h"
#include "base/include/records/station.h"
#include "menus/file/opening/company_entry.h"
#include "messages/common.h"
#include "messages/company.h"
#include "messages/import.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "tests/base/core/security/secured_company_test.h"
#include "tests/support/other_station.h"
#include "tools/sample/sample_company.h"

namespace {

using testing::ElementsAre;

void LeaveProgram(ScriptedUser& user) {
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskExitProgram, "Yes");
}

std::string AddCompany(const std::string& folder, std::string_view name) {
  EXPECT_EQ(CreateEmptyCompany(folder, name, Date(2026, 1, 1)), Status::kOk);
  EXPECT_TRUE(ZqFxCommit());
  return folder;
}

// Leaves nothing in the folder but what marks a company of an early version.
void MakeEarlierVersion(const std::string& folder) {
  ASSERT_TRUE(ZqFxFileDeleteMatching(folder, "*.DB"));
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "ZA43ACCT.DB"), "old"));
  ASSERT_EQ(CompanyFolderState(folder), FolderState::kEarlierVersion);
}

using FirstRunTest = InstalledTest;

TEST_F(FirstRunTest, F10ReachesTheSampleAndTheNextStartAsksNothing) {
  ASSERT_EQ(BuildSampleCompany(home + "/SAMPDATA", kTestToday), Status::kOk);
  StartProgram();
  EXPECT_EQ(user.Title(), "Welcome to Quillet");
  user.Press(Key::kF10);
  const std::string desktop = user.Title();
  EXPECT_THAT(desktop, testing::EndsWith(" - Quillet Accounting"));
  EXPECT_EQ(FilesGetDataFolder(), home + "/SAMPDATA");
  LeaveProgram(user);
  EXPECT_EQ(exitStatus, 0);

  StartProgram();
  EXPECT_EQ(user.Title(), desktop);
  EXPECT_EQ(AppGetState().companyEntry.name, "Sample Company");
}

// A sample that another station holds is in use, not gone: nothing needs to be installed again.
TEST_F(FirstRunTest, ASampleHeldByAnotherStationIsInUse) {
  const std::string sample = home + "/SAMPDATA";
  ASSERT_EQ(BuildSampleCompany(sample, kTestToday), Status::kOk);
  FilesSetPaths({}, sample);
  {
    const HeldByOtherStation<TagSettingsHead> held(FileNo::kGeneral);
    StartProgram();
    user.Press(Key::kF10);
    user.Dismiss("ZQAGNRL.DB");
    EXPECT_EQ(user.Title(), "Welcome to Quillet");
  }
  user.Press(Key::kF10);
  EXPECT_THAT(user.Title(), testing::EndsWith(" - Quillet Accounting"));
  LeaveProgram(user);
  EXPECT_EQ(exitStatus, 0);
}

TEST_F(FirstRunTest, WithoutTheSampleTheUserAddsACompany) {
  StartProgram();
  user.Press(Key::kF10);
  user.Dismiss("Sample company files cannot be located.");
  user.Fill("Begin with", "Add new company data");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Path:"), home + "/ZQAFILES");
  user.Fill("Identification name:", "Acme");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Title(), "Open Company");
  user.Press(Key::kEnter);
  EXPECT_EQ(AppGetState().dataFolder, home + "/ZQAFILES");
  LeaveProgram(user);
  EXPECT_EQ(exitStatus, 0);
}

TEST_F(FirstRunTest, TurningBackIsNoFailure) {
  StartProgram();
  user.Press(Key::kEsc, 2);
  EXPECT_FALSE(user.CanPress(Key::kF6));
  user.Press(Key::kEsc);
  EXPECT_EQ(exitStatus, 0);
}

using OpeningTest = CompanyTest;

TEST_F(OpeningTest, MissingFilesOfferARestoreAndThenAskAgain) {
  ASSERT_TRUE(ZqFxFileDelete(FileGetPath(FileNo::kAccounts)));
  StartProgram();
  user.Answer(Msg::kAskCompanyFilesMissing, "Restore");
  user.Dismiss("Copy all the files");
  user.Answer(Msg::kAskCompanyFilesMissing, "Exit");
  EXPECT_TRUE(user.Finished());
}

// A file that another station holds, as it does while it saves, is in use and not missing: its box
// says so, and no restore from a backup is offered, at start-up or in the list.
TEST_F(OpeningTest, AFileHeldByAnotherStationIsInUseNotMissing) {
  const std::string other = AddCompany(home + "/OTHER", "Another");
  const HeldByOtherStation<TagSettingsHead> held(FileNo::kGeneral);
  StartProgram();
  user.Dismiss("ZQAGNRL.DB");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(exitStatus, 1);

  StartProgram({other});
  user.Pick("File", "Open");
  user.Choose("Test Company");
  user.Dismiss("ZQAGNRL.DB");
  EXPECT_EQ(user.Title(), "Open Company");
  user.Press(Key::kUp);
  user.Press(Key::kShiftF8);  // Another becomes the default
  user.Press(Key::kDown);
  user.Press(Key::kShiftF8);
  user.Dismiss("ZQAGNRL.DB");
  EXPECT_EQ(user.Title(), "Open Company");
}

// A rebuild that was cut short may have left a file only as its old copy, which opening puts back.
TEST_F(OpeningTest, AFileLeftOnlyAsItsOldCopyIsPutBack) {
  const int accounts = books.Count(FileNo::kAccounts);
  const std::string path = FileGetPath(FileNo::kAccounts);
  ASSERT_TRUE(ZqFxFileRename(FilePathWithExtension(path, "OLD"), path));
  StartProgram();
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");
  EXPECT_EQ(books.Count(FileNo::kAccounts), accounts);
  EXPECT_FALSE(ZqFxFileAccess(FilePathWithExtension(path, "OLD")));
}

TEST_F(OpeningTest, ALostDefaultCompanyDoesNotBarTheOthers) {
  const std::string other = AddCompany(home + "/OTHER", "Another");
  std::filesystem::remove_all(folder);
  StartProgram();
  user.Answer(Msg::kAskCompanyFilesMissing, "Open Another");
  user.Choose("Another");
  EXPECT_EQ(user.Title(), "Another - Quillet Accounting");
  EXPECT_EQ(FilesGetDataFolder(), other);
}

TEST_F(OpeningTest, AnEarlierVersionIsRefusedAndTheListOffersAnother) {
  const std::string other = AddCompany(home + "/OTHER", "Another");
  MakeEarlierVersion(folder);
  StartProgram();
  user.Answer(Msg::kCompanyTooOld, "Continue");
  user.Choose("Another");
  EXPECT_EQ(FilesGetDataFolder(), other);
}

TEST_F(OpeningTest, TheListMovesTheDefaultAndRemovesOnlyOnYes) {
  const std::string other = AddCompany(home + "/OTHER", "Another");
  std::filesystem::remove_all(AddCompany(home + "/GONE", "Vanished"));
  StartProgram();
  user.Pick("File", "Open");
  user.Press(Key::kF6);
  user.Dismiss(Msg::kCannotRemoveDefaultCompany);

  user.Choose("Vanished");
  user.Dismiss(Msg::kCompanyFilesMissing);
  user.Press(Key::kShiftF8);
  user.Dismiss("unable to locate all of your data files");
  user.Press(Key::kF6);
  user.Cancel(Msg::kAskRemoveCompany);
  EXPECT_EQ(user.Rows().size(), 3);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskRemoveCompany, "Yes");

  user.Press(Key::kHome);
  user.Press(Key::kShiftF8);
  EXPECT_THAT(user.Rows(), ElementsAre(ElementsAre("Another", other, "20260315", "Y"),
                                       ElementsAre("Test Company", folder, "20260315", "N")));
  user.Press(Key::kEsc);
  EXPECT_EQ(FilesGetDataFolder(), folder);
  LeaveProgram(user);
  StartProgram();
  EXPECT_EQ(FilesGetDataFolder(), other);
}

TEST_F(OpeningTest, AWaitingTransferFileIsOfferedAtEveryLogin) {
  ASSERT_TRUE(WriteWholeFile(folder + "/GLXFER.DAT",
                             fmt::format("{:126}\r\n", "GLXFER.DAT  03/10/26     2")));
  StartProgram();
  user.Cancel(Msg::kAskImportChronotab);
  user.Pick("File", "Open");
  user.Press(Key::kEnter);
  user.Cancel(Msg::kAskImportChronotab);
}

TEST_F(OpeningTest, AnotherProgramOpensAFolderWithoutListingIt) {
  const std::string other = home + "/OTHER";
  ASSERT_EQ(CreateEmptyCompany(other, "Other", Date(2026, 1, 1), Listing::kUnlisted), Status::kOk);
  EXPECT_TRUE(ZQACFileOpenSelect("Other", other, 7));
  EXPECT_EQ(FilesGetDataFolder(), other);
  EXPECT_EQ(books.Count(FileNo::kCompanyList), 1);
}

using SecuredOpeningTest = SecuredCompanyTest;

TEST_F(SecuredOpeningTest, ARefusedLoginShowsTheListAndEscLeaves) {
  StartProgram({folder});
  user.Press(Key::kEsc);
  user.Answer("Cancel");
  EXPECT_EQ(user.Title(), "Open Company");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

TEST_F(SecuredOpeningTest, RestoredFilesOpenOnlyWithTheirPassword) {
  const std::string accounts = FileGetPath(FileNo::kAccounts);
  ASSERT_TRUE(ZqFxFileRename(home + "/BACKUP", accounts));
  StartProgram();
  user.Answer(Msg::kAskCompanyFilesMissing, "Restore");
  std::filesystem::copy(home + "/BACKUP", accounts);
  user.Dismiss("Copy all the files");
  EXPECT_EQ(user.Title(), "Password Entry");
  EXPECT_EQ(AppGetState().userLevel, UserLevel::kChecked);
}

TEST_F(SecuredOpeningTest, AWrongPasswordOnTheCommandLineFails) {
  StartProgram({"--user", "CLERK", "--password", "guess"});
  user.Answer("OK");
  EXPECT_EQ(exitStatus, 1);
}

TEST_F(SecuredOpeningTest, ACompanyIsNotLeftOpenWithoutItsPassword) {
  const std::string open = AddCompany(home + "/OPEN", "Open House");
  StartProgram({open});
  const TagAppState before = AppGetState();
  user.Pick("File", "Open");
  user.Choose("Test Company");
  user.Press(Key::kEsc);
  user.Answer("Cancel");
  user.Press(Key::kEsc);

  EXPECT_EQ(user.Title(), "Open House - Quillet Accounting");
  EXPECT_EQ(FilesGetDataFolder(), open);
  EXPECT_EQ(AppGetState().userLevel, before.userLevel);
}

TEST_F(SecuredOpeningTest, AddingAndRemovingCompaniesNeedTheirRights) {
  AddCompany(home + "/OTHER", "Another");
  StartProgram({"--user", "CLERK", "--password", std::string(kClerkPassword)});
  user.Pick("File", "Open");
  user.Press(Key::kHome);
  for (const Key key : {Key::kF6, Key::kF8}) {
    user.Press(key);
    user.Answer("OK");
    EXPECT_EQ(user.Title(), "Open Company");
  }
  EXPECT_EQ(user.Rows().size(), 2);
}

class StationIdTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    books.ChangeSettings<TagSystemPref>([](auto& record) { record.askStationAndDate = true; });
  }
};

TEST_F(StationIdTest, ThePromptTakesADateAndAddsAnId) {
  StartProgram();
  user.Press(Key::kF10);
  user.Answer(Msg::kAskAddStation, "Add Id");
  user.Dismiss(Msg::kFieldIsBlank);
  user.Enter("Station id:", "FRONT");
  user.Enter("Program date:", "02/30/2026");
  user.Dismiss(Msg::kDateIsInvalid);
  user.Enter("Program date:", "02/27/2026");
  user.Answer(Msg::kAskAddStation, "Add Id");

  EXPECT_EQ(AppGetState().stationId, "FRONT");
  EXPECT_EQ(ZqFxDateCurrent(), Date(2026, 2, 27));
  EXPECT_EQ(books.Count(FileNo::kStations), 2);
}

TEST_F(StationIdTest, AnIdOnTheCommandLineIsAskedAboutOnlyWhileUnknown) {
  const std::pair<std::string_view, std::string_view> kStarts[] = {
      {"Continue", kDefaultStationId}, {"Add Id", "BACK"}, {"", "BACK"}};
  for (const auto& [answer, station] : kStarts) {
    StartProgram({"--station", "BACK"});
    if (!answer.empty()) user.Answer(answer);
    EXPECT_EQ(AppGetState().stationId, station);
    LeaveProgram(user);
  }
}

}  // namespace
