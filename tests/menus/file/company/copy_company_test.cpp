#include <filesystem>

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/files_version.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "menus/file/company/company_staging.h"
#include "menus/file/company/copy_files.h"
#include "menus/file/company/copy_listing.h"
#include "messages/common.h"
#include "messages/company.h"
#include "messages/security.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/values/password.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/killed_runs.h"
#include "tools/sample/sample_company.h"

namespace {

class CopyCompanyTest : public SampleCompanyTest {
 protected:
  void SetUp() override {
    SampleCompanyTest::SetUp();
    target = home + "/COPY";
    CompanyListFile list;
    ASSERT_EQ(CompanyListOpen(list), Status::kOk);
    ASSERT_EQ(CompanyListAdd(list, "Sample Books", folder), Status::kOk);
    Books::Require(WriteWholeFile(folder + "/INVOICE.FMT", "format"));
    Books::Require(WriteWholeFile(folder + "/ACME.CST", "note"));
  }

  void StartCopy(std::string_view choice) {
    user.Pick("File", "Copy");
    user.Press(Key::kEnter);  // the open company, where the list starts
    user.Enter("Identification name:", "Copied Books");
    user.Fill("Path:", target);
    user.Fill("Zero balances in:", choice);
  }

  void Copy(std::string_view choice) {
    StartCopy(choice);
    user.Press(Key::kF10);
    user.Answer(Msg::kCompanyCopied, "Continue");
    ExpectOriginalStillOpen();
    EXPECT_EQ(FilesDetectVersion(target).version, FolderVersion::kCurrent);
  }

  void ExpectOriginalStillOpen() {
    EXPECT_EQ(AppGetState().dataFolder, folder);
    EXPECT_EQ(FilesGetDataFolder(), folder);
  }

  template <class Record>
  std::vector<Record> All(std::string_view in, FileNo file) {
    DataFile<Record> records{file};
    Books::Require(records.OpenIn(in));
    std::vector<Record> all;
    auto walk = records.All();
    for (const Record& record : walk) all.push_back(record);
    Books::Require(walk.outcome());
    return all;
  }

  template <class Record>
  Record Setting(std::string_view in) {
    SettingsFile general;
    Books::Require(general.OpenIn(in));
    const auto record = general.Read<Record>();
    Books::Require(record);
    return *record;
  }

  // A copy stopped at any moment leaves no file of it, or the whole copy, and no draft.
  void ExpectNoCopyOrAWholeOne(size_t filesOfTheFolder = 0) {
    EXPECT_TRUE(ZqFxFindFiles(target, ".draft*").empty());
    if (!FilesCheckDataFolder(target)) {
      EXPECT_EQ(ZqFxFindFiles(target, "*").size(), filesOfTheFolder);
      return;
    }
    const auto accounts = All<TagAccount>(target, FileNo::kAccounts);
    ASSERT_EQ(accounts.size(), All<TagAccount>(folder, FileNo::kAccounts).size());
    for (const TagAccount& account : accounts) ASSERT_EQ(account.currentBalance, 0);
    EXPECT_EQ(Setting<TagPeriods>(target).periodsPerYear, 0);
  }

  // Each run copies again over what the one before left, until a copy is there.
  bool CopyUnlessThere() {
    return FilesCheckDataFolder(target) || CompanyCopyInto(ZeroBalances::kAll, folder, target);
  }

  void ExpectTheLastRunLeftOnlyTheCopy(const KilledRuns& runs) {
    EXPECT_GT(runs.killed, 0);
    EXPECT_TRUE(runs.finished);
    EXPECT_TRUE(FilesCheckDataFolder(target));
    for (const std::string_view hidden : {"/.COPY.unfinished", "/.COPY.placing"}) {
      EXPECT_FALSE(ZqFxFileAccess(home + std::string(hidden))) << hidden;
    }
  }

  std::string target;
};

TEST_F(CopyCompanyTest, NoneCopiesTheBooksAsTheyStand) {
  Copy("None");
  const auto accounts = All<TagAccount>(folder, FileNo::kAccounts);
  const auto copied = All<TagAccount>(target, FileNo::kAccounts);
  ASSERT_EQ(copied.size(), accounts.size());
  for (size_t i = 0; i < accounts.size(); ++i) {
    EXPECT_EQ(copied[i].currentBalance, accounts[i].currentBalance) << accounts[i].number.view();
  }
  const auto customers = All<TagCustVend>(folder, FileNo::kCustomers);
  const auto copiedCustomers = All<TagCustVend>(target, FileNo::kCustomers);
  ASSERT_EQ(copiedCustomers.size(), customers.size());
  for (size_t i = 0; i < customers.size(); ++i) {
    EXPECT_EQ(copiedCustomers[i].currentBalance, customers[i].currentBalance);
  }
  EXPECT_EQ(All<TagOpenInvoice>(target, FileNo::kReceivablesOpenInvoices).size(),
            All<TagOpenInvoice>(folder, FileNo::kReceivablesOpenInvoices).size());
  EXPECT_TRUE(FileSize(target + "/INVOICE.FMT") && FileSize(target + "/ACME.CST"));
  EXPECT_EQ(books.Count(FileNo::kCompanyList), 2);
}

TEST_F(CopyCompanyTest, AllKeepsTheMastersWithEveryBalanceCleared) {
  Copy("All");
  const auto customers = All<TagCustVend>(target, FileNo::kCustomers);
  ASSERT_EQ(customers.size(), All<TagCustVend>(folder, FileNo::kCustomers).size());
  for (const TagCustVend& customer : customers) {
    EXPECT_EQ(customer.currentBalance, 0) << customer.code.view();
    EXPECT_EQ(customer.sales[HistorySlot::kThisYear], 0);
  }
  for (const TagAccount& account : All<TagAccount>(target, FileNo::kAccounts)) {
    EXPECT_EQ(account.currentBalance, 0) << account.number.view();
    EXPECT_EQ(account.periodAmounts[0], 0);
  }
  EXPECT_TRUE(All<TagOpenInvoice>(target, FileNo::kReceivablesOpenInvoices).empty());
  EXPECT_EQ(Setting<TagPeriods>(target).periodsPerYear, 0);
  EXPECT_TRUE(Setting<TagPasswords>(target).controllerPassword.blank());
  EXPECT_FALSE(Setting<TagSystemPref>(target).userAccessRights);
  EXPECT_TRUE(FileSize(target + "/ACME.CST"));
}

TEST_F(CopyCompanyTest, AccountsKeepsOnlyTheChartCleared) {
  Copy("Accounts");
  EXPECT_EQ(All<TagAccount>(target, FileNo::kAccounts).size(),
            All<TagAccount>(folder, FileNo::kAccounts).size());
  EXPECT_TRUE(All<TagCustVend>(target, FileNo::kCustomers).empty());
  EXPECT_TRUE(FileSize(target + "/INVOICE.FMT"));
  EXPECT_FALSE(FileSize(target + "/ACME.CST"));
}

TEST_F(CopyCompanyTest, RefusalsEscAndAFailureLeaveTheOpenCompanyAndNoFileBehind) {
  StartCopy("None");
  user.Fill("Path:", folder);
  user.Press(Key::kTab);
  user.Dismiss(Msg::kCopyIntoItsOwnFolder);

  ASSERT_TRUE(ZqFxDirCreate(target));
  Books::Require(WriteWholeFile(target + "/KEEP.TXT", "mine"));
  user.Fill("Path:", target + "/KEEP.TXT");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotCreateFolder);
  EXPECT_EQ(*ReadWholeFile(target + "/KEEP.TXT"), "mine");
  for (const FileNo file : FilesAll()) {
    if (FileIsDataFile(file) && FileExistsInFolder(folder, file)) {
      Books::Require(ZqFxFileCopy(FileGetPathIn(target, file), FileGetPathIn(folder, file)));
    }
  }
  user.Fill("Path:", target);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFolderHoldsCompany);
  // The books of an earlier version lack the files that came later.
  {
    SettingsFile general;
    Books::Require(general.OpenIn(target));
    Books::Require(general.Save(TagFilesVersion{.majorVersion = 11}));
  }
  for (const FileNo file : {FileNo::kPayablesOpenHeaders, FileNo::kReceivablesOpenHeaders,
                            FileNo::kWeightUnits, FileNo::kSubstitutes}) {
    Books::Require(ZqFxFileDelete(FileGetPathIn(target, file)));
  }
  ASSERT_EQ(FilesDetectVersion(target).version, FolderVersion::kVersion11);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kFolderHoldsCompany);
  Books::Require(ZqFxFileDeleteMatching(target, "ZQA*"));

  // A folder where the last of the files should go makes the copy fail. A file of a company
  // alone does not bar the folder, and stays as it was.
  Books::Require(WriteWholeFile(FileGetPathIn(target, FileNo::kTerms), "left"));
  ASSERT_TRUE(ZqFxDirCreate(target + "/INVOICE.FMT"));
  user.Press(Key::kF10);
  user.Dismiss("INVOICE.FMT");
  EXPECT_EQ(ZqFxFindFiles(target, "*").size(), 2u);
  EXPECT_EQ(*ReadWholeFile(FileGetPathIn(target, FileNo::kTerms)), "left");
  EXPECT_TRUE(FileSize(target + "/KEEP.TXT"));
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  ExpectOriginalStillOpen();
  EXPECT_EQ(books.Count(FileNo::kCompanyList), 1);
}

TEST_F(CopyCompanyTest, TheProgramsOwnFoldersAreRefusedHoweverTheyAreWritten) {
  std::filesystem::create_directory_symlink(home, home + "/program");
  StartCopy("None");
  for (const std::string& path :
       {home, home + "/.", FilesGetDictionaryFolder() + "/..", home + "/program/",
        FilesGetDictionaryFolder(), home + "/ZQACDICT/.", FilesGetBaseFolder()}) {
    user.Fill("Path:", path);
    user.Press(Key::kF10);
    user.Dismiss(Msg::kPathCannotBeUsed);
    EXPECT_EQ(user.CursorField(), "Path") << path;
  }
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_TRUE(ZqFxFindFiles(home, "ZQA*.DB").empty());
  EXPECT_EQ(ZQACFilesInFolder(FilesGetDictionaryFolder()), FileNo::kNone);
  EXPECT_EQ(books.Count(FileNo::kCompanyList), 1);
}

TEST_F(CopyCompanyTest, ACopyStoppedAtAnyMomentLeavesNoCopyOrAWholeOne) {
  const KilledRuns runs = KillAtEverLaterMoments([this] { return CopyUnlessThere(); },
                                                 [this](bool) { ExpectNoCopyOrAWholeOne(); });
  ExpectTheLastRunLeftOnlyTheCopy(runs);
}

TEST_F(CopyCompanyTest, ACopyStoppedAtAnyChangeOfNameLeavesNoCopyOrAWholeOne) {
  const KilledRuns runs = KillBeforeEachNameChange([this] { return CopyUnlessThere(); },
                                                   [this](bool) { ExpectNoCopyOrAWholeOne(); });
  ExpectTheLastRunLeftOnlyTheCopy(runs);
}

// A copy is listed once it is placed. One stopped before, even where the staging finishes its
// placing later, among the files of a folder that holds files of its own, is listed by the next
// opening of a company: none is left whole in a folder that no list names.
TEST_F(CopyCompanyTest, ACopyStoppedBeforeItIsListedIsListedByTheNextOpening) {
  ASSERT_TRUE(ZqFxDirCreate(target) && WriteWholeFile(target + "/KEEP.TXT", "mine"));
  const auto rowsOfTheCopy = [this] {
    std::vector<TagCompanyListEntry> entries;
    EXPECT_EQ(CompanyListLoad({}, entries), Status::kOk);
    return std::ranges::count_if(entries, [this](const TagCompanyListEntry& entry) {
      return IsSamePath(TrimView(entry.folder.view()), target);
    });
  };
  const KilledRuns runs = KillBeforeEachNameChange(
      [this] {
        CompanyListFile list;
        return FilesCheckDataFolder(target) ||
               (CompanyListOpen(list) == Status::kOk &&
                CompanyCopyAndList(list, "Copied Books", ZeroBalances::kAll, folder, target));
      },
      [&](bool) {
        {
          CompanyListFile list;
          ASSERT_EQ(CompanyListOpen(list), Status::kOk);
          CompanyCopyListStopped(list);
        }
        ASSERT_TRUE(CompanyStaging(target).Begin());
        ExpectNoCopyOrAWholeOne(1);
        EXPECT_EQ(rowsOfTheCopy(), FilesCheckDataFolder(target) ? 1 : 0);
      });
  ExpectTheLastRunLeftOnlyTheCopy(runs);
}

// Into a folder that holds files of its own the copy goes file by file; the next copy into the
// folder finishes what a stop there left, and then finds the company.
TEST_F(CopyCompanyTest, ACopyStoppedAmongTheFilesOfTheFolderIsFinishedByTheNextOne) {
  ASSERT_TRUE(ZqFxDirCreate(target) && WriteWholeFile(target + "/KEEP.TXT", "mine"));
  const KilledRuns runs =
      KillBeforeEachNameChange([this] { return CopyUnlessThere(); },
                               [this](bool) {
                                 ASSERT_TRUE(CompanyStaging(target).Begin());
                                 ExpectNoCopyOrAWholeOne(1);
                                 EXPECT_EQ(*ReadWholeFile(target + "/KEEP.TXT"), "mine");
                               });
  ExpectTheLastRunLeftOnlyTheCopy(runs);
}

// The list only chooses: companies are added, removed and made the default in "Open Company".
// The list only chooses: companies are added, removed and made the default in "Open Company".
TEST_F(CopyCompanyTest, TheSourceIsChosenFromAListOfItsOwn) {
  user.Pick("File", "Copy");
  EXPECT_EQ(user.Title(), "File Copy");
  for (const Key key : {Key::kF5, Key::kF6, Key::kF8, Key::kShiftF8}) {
    EXPECT_FALSE(user.CanPress(key)) << static_cast<int>(key);
  }
  EXPECT_TRUE(user.CanPress(Key::kF10));
  user.Press(Key::kF10);
  EXPECT_EQ(user.Title(), "Copy Company");
}

TEST_F(CopyCompanyTest, ChoosingAnotherSourceDoesNotOpenIt) {
  const std::string other = home + "/OTHER";
  ASSERT_EQ(CreateEmptyCompany(other, "Other Books", Date(2026, 1, 1)), Status::kOk);
  const TagAppState before = AppGetState();

  user.Pick("File", "Copy");
  user.Choose("Other Books");
  EXPECT_EQ(user.Read("Path"), AppGetState().programFolder);
  ExpectOriginalStillOpen();
  user.Fill("Path:", other);
  user.Press(Key::kTab);
  user.Dismiss(Msg::kCopyIntoItsOwnFolder);
  user.Press(Key::kEsc);
  ExpectOriginalStillOpen();
  EXPECT_EQ(AppGetState().userLevel, before.userLevel);
  EXPECT_EQ(AppGetState().companyEntry.name, before.companyEntry.name);
}

TEST_F(CopyCompanyTest, AnotherCompanyWithSecurityIsCopiedOnlyByWhoMayEnterIt) {
  const std::string locked = home + "/LOCKED";
  ASSERT_EQ(CreateEmptyCompany(locked, "Locked Books", Date(2026, 1, 1)), Status::kOk);
  {
    SettingsFile general;
    Books::Require(general.OpenIn(locked));
    auto system = general.Read<TagSystemPref>();
    Books::Require(system);
    system->userAccessRights = true;
    Books::Require(general.Update(*system));
    auto passwords = general.Read<TagPasswords>();
    Books::Require(passwords);
    passwords->controllerPassword = PasswordMake("secret");
    Books::Require(general.Update(*passwords));
  }
  const auto addClerk = [&](bool mayCopy) {
    DataFile<TagUserRecord> users{FileNo::kUsers};
    Books::Require(users.OpenIn(locked));
    TagUserRecord clerk{Text<15>("CLERK"), PasswordMake("quiet")};
    UserSetAllRights(clerk, false);
    for (const auto& function : books.All<TagSecurityFunction>(FileNo::kSecurityFunctions)) {
      if (function.command == static_cast<int>(CommandId::kCopyCompany)) {
        UserSetRight(clerk, SecurityFunction{*function.id}, mayCopy);
      }
    }
    if (users.Find("CLERK")) {
      Books::Require(users.Update(clerk));
    } else {
      Books::Require(users.Insert(clerk));
    }
    ASSERT_TRUE(ZqFxCommit());
  };
  addClerk(false);

  user.Pick("File", "Copy");
  user.Choose("Locked Books");
  EXPECT_EQ(user.Title(), "Password Entry");
  user.Press(Key::kEsc);
  user.Answer("Cancel");
  EXPECT_EQ(user.Title(), "Larkfield Kitchen Supply - Quillet Accounting");
  ExpectOriginalStillOpen();

  // A user who may log in there, but not copy it, is refused.
  for (const bool mayCopy : {false, true}) {
    addClerk(mayCopy);
    user.Pick("File", "Copy");
    user.Choose("Locked Books");
    user.Enter("User ID:", "CLERK");
    user.Enter("Password:", "quiet");
    if (!mayCopy) user.Dismiss(Msg::kAccessDenied);
    EXPECT_EQ(user.Title(),
              mayCopy ? "Copy Company" : "Larkfield Kitchen Supply - Quillet Accounting");
    ExpectOriginalStillOpen();
    if (mayCopy) user.Press(Key::kEsc);
  }

  user.Pick("File", "Copy");
  user.Choose("Locked Books");
  user.Enter("User ID:", "CONTROLLER");
  user.Enter("Password:", "secret");
  EXPECT_EQ(user.Title(), "Copy Company");
  ExpectOriginalStillOpen();
  user.Press(Key::kEsc);
  EXPECT_EQ(user.Title(), "Larkfield Kitchen Supply - Quillet Accounting");
}

}  // namespace
