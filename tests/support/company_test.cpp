#include "tests/support/company_test.h"

#include "app/main_loop.h"
#include "app/program.h"
#include "base/include/app_state.h"
#include "menus/file/desktop_commands.h"
#include "platform/framework/events.h"
#include "platform/framework/main_window.h"
#include "tools/sample/sample_company.h"

namespace {

void RunDesktop() {
  AppCreateDesktop();
  ZqFxAppShowMainWindow();
  RefreshCompanyDisplay();
  AppFinishDesktop();
  MainLoop().Run();
  AppShutdown();
}

}  // namespace

void CompanyTest::SetUp() {
  const std::string created = home + "/TESTCO";
  ASSERT_EQ(CreateEmptyCompany(created, "Test Company", Date(kTestToday.year(), 1, 1)),
            Status::kOk);
  Open(created);
  ASSERT_TRUE(ZqFxCommit());
}

void CompanyTest::Open(const std::string& companyFolder) {
  folder = companyFolder;
  FilesSetPaths(home, folder);
  AppGetState().dataFolder = folder;
  AppGetState().userLevel = UserLevel::kUnrestricted;
  MenuSetRecordFolders();
  user.desktop = RunDesktop;
}

void SampleCompanyTest::SetUp() {
  const std::string created = home + '/' + std::string(kSampleFolderName);
  ASSERT_EQ(BuildSampleCompany(created, kTestToday), Status::kOk);
  Open(created);
  ASSERT_TRUE(ZqFxCommit());
}
