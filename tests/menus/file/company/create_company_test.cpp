#include <filesystem>

#include "base/include/records/aging_schedule.h"
#include "base/include/records/periods.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/trans_info.h"
#include "base/include/records/udf_settings.h"
#include "messages/common.h"
#include "messages/company.h"
#include "tests/menus/file/company/creation_test.h"
#include "tests/support/killed_runs.h"

namespace {

class CreateCompanyTest : public CreationTest {
 protected:
  void Create() {
    user.Start([this] { status = CompanyCreateFiles(company, list); });
  }
  void ExpectFailure() {
    ASSERT_TRUE(user.Finished());
    EXPECT_NE(status, Status::kOk);
    EXPECT_TRUE(Listed().empty());
  }

  NewCompany company{.name = "Acme", .folder = folder};
  Status status = Status::kOk;
};

TEST_F(CreateCompanyTest, BlankCompanyHasSettingsAndFormsButNoAccounts) {
  company.chart = ChartType::kBlank;
  company.departmentalization = Departmentalization::kNone;
  Create();

  ASSERT_EQ(status, Status::kOk);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
  EXPECT_EQ(books.Count(FileNo::kAccounts), 0);
  EXPECT_GT(books.Count(FileNo::kWeightUnits), 0);
  EXPECT_FALSE(FileExistsInFolder(folder, FileNo::kQueryColumns));
  EXPECT_TRUE(ZqFxFileAccess(folder + "/BOM.FMT") && ZqFxFileAccess(folder + "/PLAINSB.FMT"));
  EXPECT_TRUE(books.Settings<TagInterface>().accounts[InterfaceAccount::kSales].blank());
  EXPECT_EQ(books.Settings<TagPeriods>().periodsPerYear, 0);
  EXPECT_EQ(books.Settings<TagAgingSchedule>().payables[1].toDays, 31);
  EXPECT_EQ(books.Settings<TagTransInfo>().forms[TransKind::kStatement].detailLinesPerItem, 1);

  SettingsFile general;
  ASSERT_TRUE(general.Open());
  const auto labels = general.ReadByKey<TagUDFSettings>(TagUDFSettings::kServiceKey);
  EXPECT_EQ(labels->dateLabels[1].view(), "Date Label 2:");
}

TEST_F(CreateCompanyTest, OnlyACompanyWithoutDepartmentsPostsToTheFirstOnesAccounts) {
  const std::pair<char, std::string_view> cases[] = {{'N', "4201"}, {'C', "42"}, {'I', "42"}};
  for (const auto& [method, returns] : cases) {
    const std::string own = folder + method;
    ASSERT_EQ(ZQACreateCompany(1, method, 1, "Acme", own.c_str()), 1);
    FilesSetPaths(home, own);
    const auto interface = books.Settings<TagInterface>();
    EXPECT_EQ(static_cast<char>(interface.departmentalization), method);
    EXPECT_EQ(interface.accounts[InterfaceAccount::kSalesReturns].view(), returns);
  }
}

TEST_F(CreateCompanyTest, UnknownTypesOfAnOutsideCallerCreateNothing) {
  EXPECT_EQ(ZQACreateCompany(12, 'N', 1, "Acme", folder.c_str()), 0);
  EXPECT_EQ(ZQACreateCompany(1, 'N', 5, "Acme", folder.c_str()), 0);
  EXPECT_EQ(ZQACreateCompany(1, 'X', 1, "Acme", folder.c_str()), 0);
  EXPECT_FALSE(ZqFxFileAccess(folder));
}

TEST_F(CreateCompanyTest, RefusedFoldersStayAsTheyWere) {
  const std::string customers = FileGetPathIn(folder, FileNo::kCustomers);
  ASSERT_TRUE(ZqFxDirCreate(folder) && WriteWholeFile(customers, "precious"));
  std::filesystem::create_directory_symlink(FilesGetDictionaryFolder(), home + "/dictionary");
  const std::pair<std::string, MessageId> cases[] = {
      {folder, Msg::kFolderHoldsCompany},
      {customers, Msg::kCannotCreateFolder},
      {home + "/", Msg::kPathCannotBeUsed},
      {home + "/.", Msg::kPathCannotBeUsed},
      {home + "/ZQACDICT", Msg::kPathCannotBeUsed},
      {home + "/ZQA4BASE/../ZQACDICT/.", Msg::kPathCannotBeUsed},
      {FilesGetBaseFolder(), Msg::kPathCannotBeUsed},
      {home + "/dictionary", Msg::kPathCannotBeUsed},
      {folder + "/no/such", Msg::kPathCannotBeUsed},
      {folder + "/" + std::string(143, 'x'), Msg::kCompanyFolderTooLong},
      {" ", Msg::kFolderIsBlank},
  };
  for (const auto& [path, message] : cases) {
    company.folder = path;
    Create();
    user.Dismiss(message);
    ExpectFailure();
    EXPECT_EQ(status, kCreationRefused);
  }
  EXPECT_EQ(*ReadWholeFile(customers), "precious");
  EXPECT_EQ(ZqFxFindFiles(folder, "*").size(), 1u);
}

TEST_F(CreateCompanyTest, MissingTemplateIsNamedAndLeavesTheFolderFitForASecondTry) {
  ASSERT_TRUE(ZqFxDirCreate(folder) && WriteWholeFile(folder + "/ZA43NOTE.DB", "earlier"));
  ASSERT_TRUE(ZqFxFileRename(BasePath("ASIDE"), BasePath("ZQAMSGS.ZIP")));
  Create();
  user.Dismiss("ZQAMSGS.ZIP");
  user.Dismiss(Msg::kCannotCopyTemplate);

  ExpectFailure();
  EXPECT_EQ(ZqFxFindFiles(folder, "*").size(), 1u);
  EXPECT_EQ(*ReadWholeFile(folder + "/ZA43NOTE.DB"), "earlier");

  ASSERT_TRUE(ZqFxFileRename(BasePath("ZQAMSGS.ZIP"), BasePath("ASIDE")));
  Create();
  EXPECT_EQ(status, Status::kOk);
  EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(CreateCompanyTest, ACreationStoppedAtAnyChangeOfNameLeavesNoCompanyOrAWholeOne) {
  const KilledRuns runs = KillBeforeEachNameChange(
      [this] { return FilesCheckDataFolder(folder) || CompanyCreateFiles(company) == Status::kOk; },
      [this](bool) {
        if (!FilesCheckDataFolder(folder)) {
          EXPECT_EQ(ZQACFilesInFolder(folder), FileNo::kNone);
        }
      });
  EXPECT_GT(runs.killed, 0);
  EXPECT_TRUE(runs.finished);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
  EXPECT_FALSE(ZqFxFileAccess(home + "/.acme.unfinished"));
}

TEST_F(CreateCompanyTest, DamagedTemplatesStopTheCreation) {
  for (const char* name :
       {"ZQACOA0.ZIP", "ZQAEQU1.ZIP", "ZQATERM.ZIP", "ZQAGNRL.DB", "ZQAWUNI.DB"}) {
    SCOPED_TRACE(name);
    const std::string whole = *ReadWholeFile(BasePath(name));
    ASSERT_TRUE(WriteWholeFile(BasePath(name), whole.substr(0, whole.size() / 2)));
    Create();
    user.Dismiss(Msg::kCannotCopyTemplate);

    ExpectFailure();
    EXPECT_TRUE(ZqFxFindFiles(folder, "*").empty());
    ASSERT_TRUE(WriteWholeFile(BasePath(name), whole));
  }
}

TEST_F(CreateCompanyTest, TemplateWithoutPreferencesIsAFailure) {
  SettingsFile general;
  ASSERT_TRUE(general.OpenIn(FilesGetBaseFolder()));
  ASSERT_TRUE(general.Read<TagSystemPref>() && general.Delete());
  general.Close();
  Create();
  user.Dismiss("ZQAGNRL");
  ExpectFailure();
}

TEST_F(CreateCompanyTest, MissingFormIsReportedAndKeepsTheOneInTheFolder) {
  ASSERT_TRUE(ZqFxDirCreate(folder) && WriteWholeFile(folder + "/INVOICE.FMT", "mine"));
  ASSERT_TRUE(ZqFxFileDelete(BasePath("INVOICE.FMT")));
  Create();
  user.Dismiss(Msg::kCannotCopyFile);

  EXPECT_EQ(Listed().size(), 1u);
  EXPECT_EQ(*ReadWholeFile(folder + "/INVOICE.FMT"), "mine");
}

}  // namespace
