#include <filesystem>
#include <set>

#include "app/menu_tables.h"
#include "base/include/app_state.h"
#include "base/include/records/company.h"
#include "base/include/records/system_preferences.h"
#include "base/include/shell.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/framework/toolbar.h"
#include "platform/framework/window_position.h"
#include "platform/values/code_page.h"
#include "tests/support/company_test.h"

namespace {

using DesktopTest = CompanyTest;
using testing::HasSubstr;

void ExpectDistinctHotLetters(std::span<const TagMenuEntry> items) {
  std::set<char> letters;
  for (const TagMenuEntry& item : items) {
    if (item.label.empty()) continue;
    const size_t mark = item.label.find('&');
    ASSERT_NE(mark, item.label.npos) << item.label;
    EXPECT_TRUE(letters.insert(ToUpper(item.label[mark + 1])).second) << item.label;
    ExpectDistinctHotLetters(item.items);
  }
}

TEST(MenuTablesTest, EveryItemHasAHotLetterOfItsOwn) { ExpectDistinctHotLetters(AppMenuBar()); }

TEST_F(DesktopTest, ShowsTheCompanyAndThePeriodOfTheProgramDate) {
  books.ChangeSettings<TagCompany>([](TagCompany& company) {
    company.address.name = "Fir & <b>Oak</b>";
    company.address.address1 = "  1 Mill Lane";
    company.address.address2 = "";
    company.address.cityLine = "Dover, DE";
  });
  StartDesktop();

  EXPECT_EQ(user.Title(), "Fir & <b>Oak</b> - Quillet Accounting");
  EXPECT_TRUE(user.Sees("1 Mill Lane\nDover, DE"));
  EXPECT_TRUE(user.Sees("Period  3"));
  EXPECT_TRUE(user.Sees("03/01/26 to 03/31/26"));

  AppGetState().programDate = Date(2026, 11, 2);
  {
    const ShellHoldPeriodStatus outer;
    { const ShellHoldPeriodStatus inner; }
    ShellShowPeriodStatus();
    EXPECT_TRUE(user.Sees("Period  3"));
  }
  ShellShowPeriodStatus();
  EXPECT_TRUE(user.Sees("Period 11"));

  AppGetState().programDate = Date(2001, 1, 1);
  ShellShowPeriodStatus();
  EXPECT_TRUE(user.Sees("Period\n"));
}

TEST_F(DesktopTest, HotLettersTypedAheadReachAnItemOfAPopUp) {
  StartDesktop();
  user.TypeAhead({AltKey('E'), Key{'t'}, Key{'s'}, Key{'u'}});
  EXPECT_THAT(user.Title(), HasSubstr("Shipping"));
  EXPECT_EQ(user.Read(user.CursorField()), "U");
}

TEST_F(DesktopTest, EscClosesAMenuBeforeItAsksToLeave) {
  StartDesktop();
  user.TypeAhead({AltKey('F'), Key::kEsc});
  EXPECT_FALSE(user.SeesBox());
  user.Press(Key::kF1);
  EXPECT_EQ(user.Title(), "Help: Main Window");
}

TEST_F(DesktopTest, ItemsThatNoLibraryKnowsAreGrey) {
  const auto refusal = [](const char* text) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
  };
  EXPECT_THAT([&] { user.Pick("File", "Backup/Restore"); }, refusal("is grey"));
  EXPECT_THAT([&] { user.Pick("Periodic", "Payables", "Year End"); },
              refusal("\"Payables\" is grey"));
  EXPECT_THAT([&] { user.Pick("Modules", "Payroll"); }, refusal("is grey"));
}

TEST_F(DesktopTest, EachWayOutAsksOnce) {
  StartDesktop();
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskExitProgram, "No");
  user.Pick("File", "Exit");
  user.Answer("No");
  user.CloseWindow();
  user.Answer(Msg::kAskExitProgram, "Yes");
  EXPECT_TRUE(user.Finished());
}

TEST_F(DesktopTest, StartsASiblingProgramOrSaysWhyNot) {
  const std::string program = home + "/wages/ZQWAGES12.EXE";
  ASSERT_TRUE(ZqFxDirCreate(PathFolder(program)));
  ASSERT_TRUE(WriteWholeFile(program, "#!/bin/sh\n"));
  books.ChangeSettings<TagSystemPref>(
      [](TagSystemPref& system) { system.siblingFolders[SiblingSlot::kPayroll] = "wages"; });

  user.Pick("Modules", "Payroll");
  user.Dismiss("could not be started");

  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  user.Pick("Modules", "Payroll");
  EXPECT_FALSE(user.SeesBox());

  std::filesystem::remove(program);
  user.Pick("Modules", "Payroll");
  user.Dismiss(Msg::kProgramNotInstalled);
}

TEST_F(DesktopTest, AStationGetsTheDefaultToolbarAndKeepsItUnderItsOwnName) {
  AppGetState().stationId = "FRONT DESK";
  StartDesktop();
  user.Click("Help");
  EXPECT_EQ(user.Title(), "Help: Index");
  user.Press(Key::kEsc);
  user.Pick("File", "Exit");
  user.Answer("Yes");

  const std::string path = AppGetState().baseFolder + "/zqastb.ini";
  EXPECT_FALSE(ZqFxToolbarLoad(path, "Default").empty());
  EXPECT_EQ(ZqFxToolbarLoad(path, "FRONT DESK"), ZqFxToolbarLoad(path, "Default"));
}

TEST_F(DesktopTest, EachStationKeepsItsOwnLatestWindowPositions) {
  using Transfer = CQltWinPosition::Transfer;
  ASSERT_TRUE(WinPosStoreOpen("POSITION.DB"));
  EXPECT_FALSE(WinPosStoreOpen("OTHER.DB"));
  CQltWinPosition& store = *CQltWinPosition::Object();

  for (CQltWinPosition::Place place : {CQltWinPosition::Place{1, 2, 3, 4}, {-5, 6, 7, 8}}) {
    EXPECT_TRUE(store.TransferRecord(Transfer::kSave, "Help", place));
  }
  CQltWinPosition::Place place;
  EXPECT_TRUE(store.TransferRecord(Transfer::kLoad, "Help", place));
  EXPECT_THAT(place, testing::FieldsAre(-5, 6, 7, 8));
  AppGetState().stationId = "BACK";
  EXPECT_FALSE(store.TransferRecord(Transfer::kLoad, "Help", place));

  EXPECT_TRUE(WinPosStoreClose());
  EXPECT_EQ(CQltWinPosition::Object(), nullptr);
}

}  // namespace
