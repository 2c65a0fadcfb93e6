#include "menus/file/company/create_screen.h"

#include "base/include/app_state.h"
#include "base/include/records/account.h"
#include "messages/common.h"
#include "messages/company.h"
#include "tests/menus/file/company/creation_test.h"

namespace {

using Verdict = CompanyCreation::Verdict;

class CreateScreenTest : public CreationTest {
 protected:
  void Begin(std::string_view name = "Acme") {
    user.Start([this] { creation = CompanyCreateScreen(list, true); });
    user.Enter("Identification name", name);
    user.Enter("Path", folder);
  }
  bool EasySetupFollowsIn(const std::string& opened) {
    AppGetState().dataFolder = opened;
    CompanyQueueEasySetup(creation);
    return AppGetState().currentCommand == CommandId::kEasySetup;
  }

  CompanyCreation creation;
};

TEST_F(CreateScreenTest, CreatesWhatWasChosenAndSetsUpOnlyThatCompany) {
  Begin();
  user.Fill("Use Easy Setup", "Yes");
  user.Fill("Chart of accounts", "Restaurant Company");
  user.Fill("Equity type", "Partnership");
  user.Fill("Departmentalization", "Customer");
  user.Press(Key::kF10);

  EXPECT_EQ(creation.verdict, Verdict::kListed);
  EXPECT_EQ(Listed().at(0).name.view(), "Acme");
  EXPECT_EQ(Listed().at(0).folder.view(), folder);
  EXPECT_EQ(books.Get<TagAccount>(FileNo::kAccounts, "4101").name.view(), "Food Sales");
  EXPECT_EQ(books.Get<TagAccount>(FileNo::kAccounts, "3000").name.view(), "Partners' Equity");
  EXPECT_EQ(books.Settings<TagInterface>().departmentalization, Departmentalization::kByCustomer);
  EXPECT_FALSE(EasySetupFollowsIn(home + "/other"));
  EXPECT_TRUE(EasySetupFollowsIn(folder));
}

TEST_F(CreateScreenTest, BlankCompanyTakesNoEquityAndNoEasySetup) {
  Begin();
  user.Fill("Use Easy Setup", "Yes");
  user.Fill("Chart of accounts", "Non-Profit Organization");
  EXPECT_FALSE(user.CanChange("Equity type"));
  user.Fill("Chart of accounts", "Retail Company");
  EXPECT_TRUE(user.CanChange("Equity type"));
  user.Fill("Chart of accounts", "Custom (Blank)");
  EXPECT_FALSE(user.CanChange("Equity type"));
  EXPECT_TRUE(user.Sees("736,000"));
  user.Press(Key::kF10);

  EXPECT_EQ(creation.verdict, Verdict::kListed);
  EXPECT_FALSE(EasySetupFollowsIn(folder));
}

TEST_F(CreateScreenTest, FailedCreationIsNotSetUp) {
  ASSERT_TRUE(WriteWholeFile(BasePath("ZQACOA0.ZIP"), "damaged"));
  Begin();
  user.Fill("Use Easy Setup", "Yes");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotCopyTemplate);

  EXPECT_EQ(creation.verdict, Verdict::kFailed);
  EXPECT_FALSE(EasySetupFollowsIn(folder));
}

TEST_F(CreateScreenTest, TakenNameAndProgramFolderAreRefused) {
  ASSERT_EQ(CompanyListAdd(list, "Acme", "/elsewhere"), Status::kOk);
  Begin();
  user.Press(Key::kF10);
  user.Dismiss("already exist");
  EXPECT_EQ(user.CursorField(), "Identification name");

  user.Enter("Path", home);
  user.Dismiss(Msg::kPathCannotBeUsed);
  EXPECT_EQ(user.CursorField(), "Path");
}

TEST_F(CreateScreenTest, CompanyInTheFolderIsOnlyListed) {
  ASSERT_EQ(ZQACreateCompany(static_cast<int>(ChartType::kBlank), 'N', 1, "", folder.c_str()), 1);
  for (const std::string_view answer : {"No", "Yes"}) {
    Begin();
    user.Press(Key::kF10);
    user.Answer(Msg::kAskAddExistingCompany, answer);
    EXPECT_EQ(creation.verdict, answer == "Yes" ? Verdict::kListed : Verdict::kCancelled);
    EXPECT_EQ(Listed().size(), answer == "Yes" ? 1u : 0u);
  }
  EXPECT_EQ(books.Count(FileNo::kAccounts), 0);
}

TEST_F(CreateScreenTest, EarlierVersionsAreHandedBackOrRefused) {
  ASSERT_TRUE(ZqFxDirCreate(folder) && WriteWholeFile(folder + "/ZA43ACCT.DB", ""));
  Begin();
  user.Press(Key::kF10);
  user.Answer(Msg::kCompanyTooOld, "Continue");
  EXPECT_EQ(creation.verdict, Verdict::kCancelled);

  ASSERT_EQ(ZQACreateCompany(static_cast<int>(ChartType::kBlank), 'N', 1, "", folder.c_str()), 1);
  books.ChangeSettings<TagFilesVersion>([](auto& version) { version.majorVersion = 11; });
  Begin();
  user.Press(Key::kF10);
  user.Answer(Msg::kAskAddEarlierCompany, "No");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskAddEarlierCompany, "Yes");
  EXPECT_EQ(creation.verdict, Verdict::kEarlierVersion);
  EXPECT_EQ(creation.folder, folder);
  EXPECT_TRUE(Listed().empty());
}

}  // namespace
