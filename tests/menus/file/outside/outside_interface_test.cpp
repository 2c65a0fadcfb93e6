// Uses the interface as an outside program does: it loads the library by its name and finds each
// function by its name.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/core.h>

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "base/include/records/company.h"
#include "base/include/records/passwords.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/users.h"
#include "menus/file/outside/outside_interface.h"
#include "messages/company.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "platform/values/password.h"
#include "tests/support/company_test.h"
#include "tools/sample/sample_company.h"

namespace {

class OutsideProgramTest : public SampleCompanyTest {
 protected:
  void SetUp() override {
    SampleCompanyTest::SetUp();
    library = dlopen("libZqa-1.so", RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
  }
  void TearDown() override {
    if (library != nullptr) dlclose(library);
    SampleCompanyTest::TearDown();
  }

  // The export of that name, as the type of the function declared for it.
  template <class Function>
  Function* Export(const char* name, Function*) {
    void* found = dlsym(library, name);
    EXPECT_NE(found, nullptr) << name;
    return reinterpret_cast<Function*>(found);
  }
#define EXPORT(name) Export(#name, &(name))

  void TurnSecurityOn(bool controllerPassword) {
    books.ChangeSettings<TagSystemPref>(
        [](TagSystemPref& system) { system.userAccessRights = true; });
    books.ChangeSettings<TagPasswords>([&](TagPasswords& passwords) {
      passwords.controllerPassword = controllerPassword ? PasswordMake("secret") : PasswordField();
    });
    AppGetState().userLevel = UserLevel::kChecked;
  }

  void* library = nullptr;
};

TEST_F(OutsideProgramTest, RegistersACompanyAndFindsEveryCompanyInTheList) {
  const std::string outside = home + "/OUTSIDE";
  ASSERT_EQ(CreateEmptyCompany(outside, "Unlisted", Date(2026, 1, 1), Listing::kUnlisted),
            Status::kOk);
  auto* update = EXPORT(ZQACUpdateAppCID);
  auto* first = EXPORT(ZQACGetFirstAppCID);
  auto* next = EXPORT(ZQACGetNextAppCID);
  auto* version = EXPORT(ZQACDataFilesVersion);
  // Beside the program's own function of that name, so the type is named.
  using FilesInFolder = int(const char*, int*);
  auto* inFolder = Export("ZQACFilesInFolder", static_cast<FilesInFolder*>(nullptr));

  int found = 0;
  EXPECT_EQ(inFolder(outside.c_str(), &found), 1);
  EXPECT_EQ(found, static_cast<int>(FileNo::kAccounts));
  EXPECT_EQ(version(outside.c_str(), nullptr), 12);
  ASSERT_EQ(update("Outside Books", outside.c_str()), 1);
  EXPECT_EQ(update("Again", (home + "/OUTSIDE").c_str()), 1);
  const std::string empty = home + "/EMPTY";
  std::filesystem::create_directory(empty);
  const struct {
    std::string folder;
    MessageId why;
  } kRefused[] = {
      {"", Msg::kCompanyFolderNotFull},        {" ", Msg::kCompanyFolderNotFull},
      {"OUTSIDE", Msg::kCompanyFolderNotFull}, {"/", Msg::kFolderHoldsNoCompany},
      {empty, Msg::kFolderHoldsNoCompany},     {home + "/NOWHERE", Msg::kFolderHoldsNoCompany}};
  for (const auto& stray : kRefused) {
    const std::string& refused = stray.folder;
    const MessageId why = stray.why;
    int result = -1;
    user.Start([&] { result = update("Stray", refused.c_str()); });
    user.Dismiss(why);
    EXPECT_EQ(result, 0) << refused;
  }

  std::vector<std::string> names;
  char name[19];
  char folder[8];  // too small: the folder is cut, and still ends with a zero byte
  int32_t date = 0;
  char state = 0;
  for (int more = first(nullptr, name, sizeof name, folder, sizeof folder, &date, &state); more;
       more = next(nullptr, name, sizeof name, folder, sizeof folder, &date, &state)) {
    names.emplace_back(name);
    EXPECT_EQ(std::strlen(folder), sizeof folder - 1);
  }
  EXPECT_THAT(names, testing::Contains("Outside Books"));
  EXPECT_EQ(std::ranges::count(names, "Again"), 0);
  EXPECT_EQ(std::ranges::count(names, "Stray"), 0);
  EXPECT_EQ(date, ZqFxDateCurrent().number());
  EXPECT_EQ(next(nullptr, name, sizeof name, folder, sizeof folder, &date, &state), 0);
}

TEST_F(OutsideProgramTest, AUserAndARightAreCheckedWithTheCompanysPasswordsLoaded) {
  auto* permit = EXPORT(ZQACGetUserPermit);
  auto* check = EXPORT(ZQACCheckUser);
  constexpr int kProgramDateRight = static_cast<int>(SecurityFunction::kProgramDate);

  TurnSecurityOn(false);  // no users and no controller password: open to all
  EXPECT_EQ(permit(kProgramDateRight, "ANYONE"), 1);
  TurnSecurityOn(true);
  EXPECT_EQ(permit(kProgramDateRight, "ANYONE"), 0);
  EXPECT_EQ(check("ANYONE", "guess"), static_cast<int>(LoginAnswer::kUnknownUser));

  // Each permit is about the user it names, whoever logged in last.
  for (const auto& [id, granted] : {std::pair{"CLERK", false}, std::pair{"CASHIER", true}}) {
    TagUserRecord user{Text<15>(id), PasswordMake("quiet")};
    UserSetAllRights(user, false);
    UserSetRight(user, SecurityFunction::kProgramDate, granted);
    books.Add(FileNo::kUsers, user);
  }
  ASSERT_EQ(check("CONTROLLER", "secret"), static_cast<int>(LoginAnswer::kAccepted));
  EXPECT_EQ(permit(kProgramDateRight, "CLERK"), 0);
  EXPECT_EQ(permit(kProgramDateRight, "CASHIER"), 1);
  EXPECT_EQ(permit(kProgramDateRight, "NOBODY"), 0);
  EXPECT_EQ(permit(kProgramDateRight, "CONTROLLER"), 1);
  ASSERT_EQ(check("CASHIER", "quiet"), static_cast<int>(LoginAnswer::kAccepted));
  EXPECT_EQ(permit(kProgramDateRight, "CLERK"), 0);
}

TEST_F(OutsideProgramTest, ACustomersCreditIsCheckedAsThePreferencesSay) {
  auto* credit = EXPORT(ZQACCustomerCreditCheck);
  books.ChangeSettings<TagSystemPref>([](TagSystemPref& system) {
    system.verifyAvailableCredit = CreditVerification::kNo;
    system.verifyOverdueBalances = CreditVerification::kNo;
  });
  EXPECT_EQ(credit(nullptr, "GRANARY", "9001", 1'000'000), 1);

  books.ChangeSettings<TagSystemPref>(
      [](TagSystemPref& system) { system.verifyAvailableCredit = CreditVerification::kEnforce; });
  int result = -1;
  user.Start([&] { result = credit(nullptr, "GRANARY", "9001", 1'000'000); });
  user.Dismiss("credit");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(credit(nullptr, "GRANARY", "9001", 1), 1);
  user.Start([&] { result = credit(nullptr, "NOBODY", "9001", 1'000'000); });
  user.Dismiss("ZQACUST");  // a customer that cannot be read does not stop the document
  EXPECT_EQ(result, 1);
}

TEST_F(OutsideProgramTest, TheInformationOfTheCompanyIsWrittenWithinItsFields) {
  auto* info = EXPORT(ZQACUpdateCompanyInfo);
  const std::string longName(60, 'N');
  ASSERT_EQ(info(longName.c_str(), "1 Road", "Suite 2", "Town OH 44000", "Town", "OH", "44000",
                 "555-0100 ext 123", "555-0101", "555-0102", "books@example.com", "USA",
                 "12-3456789", "SID-1"),
            1);
  const auto company = books.Settings<TagCompany>();
  EXPECT_EQ(company.address.name, std::string(40, 'N'));
  EXPECT_EQ(company.otherIds[2], std::string(23, 'N'));
  EXPECT_EQ(company.address.phone1, "555-0100 ext 1");
  EXPECT_EQ(company.address.city, "Town");
  EXPECT_EQ(company.federalId, "12-3456789");

  auto* rebuild = EXPORT(ZQACUpdateArOiHeader);
  EXPECT_EQ(rebuild("ALDER", "12345678901"), -1);
  EXPECT_EQ(rebuild(nullptr, "1"), -1);
  auto* rebuildPayables = EXPORT(ZQACUpdateApOiHeader);
  for (const auto& [code, invoice] : {std::pair{"", "0000000001"}, std::pair{"ALDER", "  "}}) {
    EXPECT_EQ(rebuild(code, invoice), -1) << code << invoice;
    EXPECT_EQ(rebuildPayables(code, invoice), -1) << code << invoice;
  }
  auto* generalVersion = EXPORT(ZQACGetGeneralFileVer);
  int version = -1;
  EXPECT_EQ(generalVersion((home + "/NOWHERE").c_str(), &version), 0);
  EXPECT_EQ(version, 0);
  EXPECT_EQ(generalVersion(folder.c_str(), &version), 1);
  EXPECT_EQ(version, 12);
}

// What the program of the family prints, run in a process of its own; what it says of its
// failures goes to the test's log.
std::string RunOutsideProgram(const std::string& library, const std::string& company) {
  const std::string command =
      fmt::format("'{}' '{}' '{}'", QUILLET_OUTSIDE_PROGRAM, library, company);
  std::string output;
  FILE* program = popen(command.c_str(), "r");
  if (program == nullptr) return output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, program) != nullptr) output += buffer;
  pclose(program);
  return output;
}

// It loads the library from the program's "lib" folder and never says where the program lies.
TEST_F(OutsideProgramTest, AProgramOfItsOwnFindsTheBooksFromTheLibraryAlone) {
  namespace fs = std::filesystem;
  const fs::path built = QUILLET_FILE_LIBRARY;
  fs::create_directory_symlink(built.parent_path(), home + "/lib");
  ASSERT_TRUE(ZqFxCommit());

  const std::string output = RunOutsideProgram(home + "/lib/" + built.filename().string(), folder);
  EXPECT_EQ(output, fmt::format("session 1\nregistered 1\ncompany Outside Books {}\nuser {}\n"
                                "right 1\ncredit 1\nended 1\n",
                                folder, static_cast<int>(LoginAnswer::kSecurityOff)));
}

}  // namespace
