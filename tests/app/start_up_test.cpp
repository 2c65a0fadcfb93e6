#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/start_checks.h"
#include "base/include/catalogue.h"
#include "base/include/records/host_defaults.h"
#include "base/include/settings.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/settings_store/settings_store.h"
#include "tests/base/core/security/secured_company_test.h"
#include "tests/support/ledger_entry.h"
#include "tools/sample/sample_company.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using StartUpTest = InstalledTest;

TEST_F(StartUpTest, AFolderWithoutACompanyIsRefused) {
  StartProgram({home + "/nowhere"});
  user.Dismiss("The path is invalid. Please try again.");
  EXPECT_EQ(exitStatus, 1);
  EXPECT_EQ(ZqWRegGetInt("BaseFiles", "Converted"), 1);
}

TEST_F(StartUpTest, AGeneralFileThatDoesNotOpenIsNamedAsDamaged) {
  const std::string folder = home + "/BOOKS", general = folder + "/ZQAGNRL.DB";
  ASSERT_EQ(CreateEmptyCompany(folder, "Books", Date(2026, 1, 1)), Status::kOk);
  ASSERT_TRUE(ZqFxCommit());
  ASSERT_TRUE(RecMgrShutdown().outcome);
  const std::string whole = *ReadWholeFile(general);
  // Cut, emptied, zeroed, and replaced by a text.
  for (const std::string& bytes : {whole.substr(0, whole.size() / 2), std::string(),
                                   std::string(whole.size(), '\0'), std::string("Books\r\n")}) {
    SCOPED_TRACE(bytes.size());
    ASSERT_TRUE(WriteWholeFile(general, bytes));
    StartProgram({folder});
    EXPECT_TRUE(user.Sees(general)) << user.Screen();
    user.Dismiss("Btrieve Error #  30");
    EXPECT_EQ(exitStatus, 1);
  }
}

TEST_F(StartUpTest, AMissingBaseFileIsNamed) {
  std::filesystem::remove(FileGetPath(FileNo::kKeyDefinitions));
  StartProgram();
  user.Dismiss(FileGetName(FileNo::kKeyDefinitions));
  EXPECT_EQ(exitStatus, 1);
}

TEST_F(StartUpTest, TheArgumentsFileNamesAFolderInItsOwnCase) {
  EXPECT_EQ(ReadArgumentsFile(home), "");
  const std::pair<std::string, std::string> kCases[] = {
      {"/files:/srv/My Books\r\n/other", "/srv/My Books"},
      {"/x /FILES:books", home + "/books"},
      {"/FILES:\n/srv", ""},
  };
  for (const auto& [text, folder] : kCases) {
    ASSERT_TRUE(WriteWholeFile(home + "/ZqAcArgs.ini", text));
    EXPECT_EQ(ReadArgumentsFile(home), folder);
  }
}

// The real executable, in a process of its own and without a display.
template <class Company>
class Executable : public Company {
 protected:
  using Company::home;

  void SetUp() override {
    Company::SetUp();
    std::filesystem::copy(QUILLET_STAGE "/zqa12", home);
    std::filesystem::create_directory(home + "/lib");
    for (const auto& library : std::filesystem::directory_iterator(QUILLET_STAGE "/lib")) {
      std::filesystem::create_symlink(library, home + "/lib/" + library.path().filename().string());
    }
  }

  int Run(const std::string& arguments) {
    const std::string line = "cd " + home + " && env -u DISPLAY -u WAYLAND_DISPLAY ./zqa12 ";
    const int status = std::system((line + arguments + " >output 2>&1").c_str());
    output = *ReadWholeFile(home + "/output");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;
};
using ExecutableTest = Executable<CompanyTest>;
using SecuredExecutableTest = Executable<SecuredCompanyTest>;

TEST_F(ExecutableTest, SaysWhatHappenedAndGivesAStatusToMatch) {
  const struct {
    const char* arguments;
    int status;
    const char* says;
  } kCases[] = {
      {"--version", 0, "Quillet Accounting 12"},
      {"--help", 0, "--embedded"},
      {"--embedded", 2, "needs --command"},
      {"TESTCO", 1, "no display"},
      {"--embedded --command 103", 0, ""},
      {"TESTCO --embedded --command 410", 1, "Chart of Accounts"},
      {"nowhere --embedded --command 103", 1, "The path is invalid"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(Run(test.arguments), test.status) << test.arguments;
    EXPECT_THAT(output, HasSubstr(test.says));
  }
}

TEST_F(ExecutableTest, WritesTheSampleJournalAndActivityAsHtmlUnattended) {
  ASSERT_EQ(BuildSampleCompany(home + "/SAMPDATA", kTestToday), Status::kOk);
  ASSERT_TRUE(ZqFxCommit());
  const std::pair<std::string, std::string> kCases[] = {
      {"411 --arguments \"", "TOTAL TRANSACTION"},
      {"301 --arguments \"type='1' ", "GRAND TOTALS"},
  };
  for (const auto& [command, lastLine] : kCases) {
    const std::string path = home + "/Ledger-" + command.substr(0, 3) + ".htm";
    const std::string line = std::string("SAMPDATA --embedded --date 2026-03-15 --command ")
                                 .append(command)
                                 .append("input='default' output='")
                                 .append(path)
                                 .append("'\"");
    EXPECT_EQ(Run(line), 0);
    EXPECT_EQ(output, "");
    EXPECT_THAT(*ReadWholeFile(path), HasSubstr(lastLine));
  }
}

// A run that would have to ask says what it lacks, not only what the screen would have asked.
TEST_F(ExecutableTest, AnEmbeddedRunThatLacksAnArgumentSaysWhich) {
  ASSERT_EQ(BuildSampleCompany(home + "/SAMPDATA", kTestToday), Status::kOk);
  ASSERT_TRUE(ZqFxCommit());
  const std::string report = "output='" + home + "/Report.htm'";
  const struct {
    std::string command;
    const char* says;
    std::string lacks;
  } kCases[] = {
      {"411 --arguments \"" + report + "\"", "From account:", "hold input='default'"},
      {"411 --arguments \"input='default' output=" + home + "/Report.htm\"", "Print to: Screen",
       "cannot be read from: output=" + home + "/Report.htm"},
      {"301 --arguments \"input='default' " + report + "\"", "Nothing was found", "type='1'"},
      {"301", "Report type: Journal", "hold input='default'"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(Run("SAMPDATA --embedded --date 2026-03-15 --command " + test.command), 1);
    EXPECT_THAT(output, HasSubstr(test.says)) << test.command;
    EXPECT_THAT(output, HasSubstr(test.lacks)) << output;
  }
  EXPECT_THAT(output, HasSubstr("type='1'"));
}

// With no one to ask, a run writes over nothing but a page of its own, and keeps a name whole.
TEST_F(ExecutableTest, AnEmbeddedRunReplacesOnlyWhatItMadeAndFailsOtherwise) {
  ASSERT_EQ(BuildSampleCompany(home + "/SAMPDATA", kTestToday), Status::kOk);
  Open(home + "/SAMPDATA");
  ASSERT_TRUE(SettingsHostDefaultsWrite({.exportReference = 7, .toDate = Date(2026, 12, 31)}));
  ASSERT_TRUE(ZqFxCommit());
  ASSERT_EQ(symlink((home + "/SAMPDATA").c_str(), (home + "/books.htm.d").c_str()), 0);
  ASSERT_TRUE(WriteWholeFile(home + "/keep.htm", "keep"));
  const std::string customers = home + "/SAMPDATA/ZQACUST.DB";
  const auto size = FileSize(customers);
  const auto activity = [&](const std::string& output) {
    return "411 --arguments \"input='default' output='" + output + "'\"";
  };
  const std::string longest(255 - home.size() - 1 - std::string_view(".htm").size(), 'x');
  const struct {
    std::string command;
    const char* says;
  } kCases[] = {
      {"115 --arguments \"output='" + customers + "'\"", "holds the books"},
      {"115 --arguments \"output='" + home + "/zqa12'\"", "part of the program"},
      {activity(home + "/books.htm.d/ZQACUST.DB"), "holds the books"},
      {activity(home + "/keep.htm"), "already exists"},
      {activity(home + '/' + longest + ".htm"), "longer than 254"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(Run("SAMPDATA --embedded --date 2026-03-15 --command " + test.command), 1)
        << test.command;
    EXPECT_THAT(output, HasSubstr(test.says)) << test.command;
    // The export has no screen, so no input='default' could have spared it.
    if (test.command.starts_with("115")) {
      EXPECT_THAT(output, Not(HasSubstr("input="))) << output;
    }
  }
  EXPECT_EQ(FileSize(customers), size);
  EXPECT_EQ(FileSize(home + "/zqa12"), FileSize(QUILLET_STAGE "/zqa12"));
  EXPECT_EQ(*ReadWholeFile(home + "/keep.htm"), "keep");
  const std::string fits = home + '/' + longest.substr(1) + ".htm";
  EXPECT_FALSE(ZqFxFileAccess(fits));

  // A name of exactly 254 characters is taken, and so is a page that the program made before.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Run("SAMPDATA --embedded --date 2026-03-15 --command " + activity(fits)), 0)
        << output;
  }
  EXPECT_TRUE(ZqFxFileAccess(fits));
}

// As on the screens, a day that does not exist is refused, and nothing is written.
TEST_F(ExecutableTest, AnEmbeddedRunRefusesADayThatDoesNotExist) {
  ASSERT_EQ(BuildSampleCompany(home + "/SAMPDATA", kTestToday), Status::kOk);
  ASSERT_TRUE(ZqFxCommit());
  const std::string report = "input='default' output='" + home + "/Report.htm'";
  const std::string kCases[] = {
      "411 --arguments \"" + report + " dateend='13/45/26'\"",
      "411 --arguments \"" + report + " datebeg='02/29/26'\"",
      "301 --arguments \"" + report + " type='1' datebeg='02/30/26'\"",
      "301 --arguments \"" + report + " type='1' datebeg='hello'\"",
      "412 --arguments \"" + report + " dateend='02/29/27'\"",
  };
  for (const std::string& command : kCases) {
    EXPECT_EQ(Run("SAMPDATA --embedded --date 2026-03-15 --command " + command), 1) << command;
    EXPECT_THAT(output, HasSubstr("not a valid date")) << command;
  }
  EXPECT_FALSE(ZqFxFileAccess(home + "/Report.htm"));
}

TEST_F(SecuredExecutableTest, ACommandRunsOnlyWithThePasswordAndTheRight) {
  const std::string report = home + "/Activity.htm";
  const auto printActivity = [&](const std::string& login) {
    EXPECT_TRUE(ZqFxFileDelete(report));
    const int status = Run(
        "TESTCO --embedded --date 2026-03-15 --command 411 --arguments \"input='default' output='" +
        report + "'\" " + login);
    EXPECT_EQ(ZqFxFileAccess(report), status == 0) << login << ": " << output;
    return status;
  };
  const std::string clerk = "--user CLERK --password '" + std::string(kClerkPassword) + "'";
  PostEntry(kTestToday, {Debit("1110", 5), Credit("4101", 5)});
  ASSERT_TRUE(WriteWholeFile(home + "/secret", std::string(kControllerPassword) + "\n"));

  EXPECT_EQ(printActivity(""), 1);
  EXPECT_EQ(printActivity("--user CONTROLLER"), 1);
  EXPECT_EQ(printActivity("--user CONTROLLER --password - <secret"), 0);
  EXPECT_EQ(printActivity(clerk), 1);
  EXPECT_THAT(output, HasSubstr("not allowed to this user"));
  EXPECT_THAT(output, Not(HasSubstr("input='default'")));
  EXPECT_EQ(Run("TESTCO --embedded --command 411 " + clerk), 1);
  EXPECT_THAT(output, HasSubstr("not allowed to this user"));
  EXPECT_THAT(output, Not(HasSubstr("input='default'")));
  EXPECT_EQ(Run("TESTCO --embedded --command 701 " + clerk), 1);
  EXPECT_THAT(output, HasSubstr("not allowed to this user"));
  EXPECT_THAT(output, Not(HasSubstr("input='default'")));
  Grant(CommandId::kAccountActivity);
  EXPECT_EQ(printActivity(clerk), 0);
  // As the log-in prompt takes it.
  EXPECT_EQ(printActivity("--user clerk --password '" + std::string(kClerkPassword) + "'"), 0);
  EXPECT_EQ(printActivity("--user CLERK --password guess"), 1);
}

}  // namespace
