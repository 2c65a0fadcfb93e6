// Books damaged from outside: a report stops with a box that names the damage, and prints nothing.
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/include/catalogue.h"
#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "base/include/records/cust_vend.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPage = 4096;

std::string BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first byte of the page of the records (not of an index) that holds `text`.
size_t PageWith(const std::string& bytes, std::string_view text) {
  constexpr char kTableLeaf = 0x0D;
  for (size_t found = bytes.find(text); found != std::string::npos;
       found = bytes.find(text, found + 1)) {
    if (bytes[found / kPage * kPage] == kTableLeaf) return found / kPage * kPage;
  }
  ADD_FAILURE() << "no page holds " << text;
  return 0;
}

struct Damage {
  const char* name;
  Status status;
  bool namesRecord;
  // Damages the accounts, at `path`; `folder` is the company's.
  std::function<void(const std::string& path, const std::string& folder)> make;
};

void Execute(const std::string& path, const std::string& sql) {
  recmgr::Connection raw;
  ASSERT_EQ(raw.Open(path), Status::kOk);
  ASSERT_EQ(raw.Execute(sql), Status::kOk) << sql;
}

// A save of the accounts and the customers whose log is stored, and of which only the customers
// got their part: the accounts had no room to grow. Its entry for the accounts is then damaged.
void LeaveADamagedLogEntry(const std::string& accounts, const std::string& folder) {
  constexpr int kStored = 3000, kSaved = 100;
  DataFile<TagAccount> chart{FileNo::kAccounts};
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  ASSERT_TRUE(chart.Open() && customers.Open());
  const auto add = [&](int number) {
    TagAccount account;
    account.number = fmt::format("9{:05}", number);
    account.name = "Filler";
    ASSERT_TRUE(chart.Insert(account));
  };
  for (int number = 0; number < kStored; ++number) add(number);
  ASSERT_TRUE(RecMgrCommit().outcome);
  for (int number = kStored; number < kStored + kSaved; ++number) add(number);
  TagCustVend customer;
  customer.code = "ZZLOG";
  ASSERT_TRUE(customers.Insert(customer));

  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{fs::file_size(accounts), limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const CommitResult result = RecMgrCommit();
  setrlimit(RLIMIT_FSIZE, &limit);
  ASSERT_TRUE(result.saveStands) << static_cast<int>(result.outcome.status());
  chart.Close();
  customers.Close();
  ASSERT_TRUE(RecMgrShutdown().outcome);

  Execute(folder + "/.quillet-log",
          "UPDATE files SET changes = CAST(substr(changes, 1, 30) || 'x' || substr(changes, 32) AS"
          " BLOB) WHERE instr(name, CAST('ZQAACCT' AS BLOB)) > 0");
}

// Account 1110, Checking, is the one that is hit where a record is.
const Damage kDamages[] = {
    {"a byte inside a record", Status::kDamagedRecord, true,
     [](const std::string& path, const std::string&) {
       Execute(path,
               "UPDATE records SET data = CAST(replace(CAST(data AS TEXT), 'Checking', 'Chucking')"
               " AS BLOB) WHERE instr(data, CAST('Checking' AS BLOB)) > 0");
     }},
    {"a byte inside a key", Status::kDamagedRecord, true,
     [](const std::string& path, const std::string&) {
       Execute(path,
               "UPDATE records SET key0 = CAST('1119' || substr(key0, 5) AS BLOB)"
               " WHERE instr(data, CAST('Checking' AS BLOB)) > 0");
     }},
    {"a page header", Status::kNotRecordFile, false,
     [](const std::string& path, const std::string&) {
       std::string bytes = BytesOf(path);
       bytes[PageWith(bytes, "Checking")] ^= 0x40;
       Write(path, bytes);
     }},
    {"a zeroed page", Status::kNotRecordFile, false,
     [](const std::string& path, const std::string&) {
       std::string bytes = BytesOf(path);
       std::fill_n(bytes.begin() + PageWith(bytes, "Checking"), kPage, '\0');
       Write(path, bytes);
     }},
    {"a cut file", Status::kNotRecordFile, false,
     [](const std::string& path, const std::string&) {
       const std::string bytes = BytesOf(path);
       Write(path, bytes.substr(0, bytes.size() - kPage / 2));
     }},
    {"another record file copied over", Status::kWrongKindOfFile, false,
     [](const std::string& path, const std::string&) {
       fs::copy_file(FileGetPath(FileNo::kCustomers), path, fs::copy_options::overwrite_existing);
     }},
    {"an empty commit log", Status::kUnfinishedSave, false,
     [](const std::string&, const std::string& folder) { Write(folder + "/.quillet-log", ""); }},
    {"a damaged log entry", Status::kUnfinishedSave, false, LeaveADamagedLogEntry},
    {"a commit log of garbage", Status::kUnfinishedSave, false,
     [](const std::string&, const std::string& folder) {
       Write(folder + "/.quillet-log", std::string(size_t{3} * kPage, 'x'));
     }},
};

class DamagedBooksTest : public CompanyTest {
 protected:
  void RunChart() {
    user.Pick("Reports", "General Ledger", "Chart of Accounts");
    user.Press(Key::kF10);
  }

  // The hidden lock file holds no data and comes back with the first lock after a shutdown.
  std::map<std::string, std::string> FilesOfCompany() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().filename() != ".quillet-lock")
        files[entry.path().string()] = BytesOf(entry.path().string());
    }
    return files;
  }
};

TEST_F(DamagedBooksTest, AReportStopsAtTheDamageAndNamesIt) {
  RunChart();
  const PrintedReport sound = PreviewReport(user);
  ASSERT_NE(sound.Line("1110 Checking"), "");
  ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(FileNo::kAccounts)).outcome);
  const std::string accounts = FileGetPath(FileNo::kAccounts);
  const std::map<std::string, std::string> before = FilesOfCompany();

  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    damage.make(accounts, folder);
    const std::map<std::string, std::string> damaged = FilesOfCompany();

    // A damaged log stands in the way of the first file that the command reads.
    user.Pick("Reports", "General Ledger", "Chart of Accounts");
    if (!user.SeesBox()) user.Press(Key::kF10);
    if (!user.SeesBox()) user.Press(Key::kEnter);
    const std::string box = user.Screen();
    EXPECT_TRUE(user.Sees(fmt::format("# {:3} ", static_cast<int>(damage.status)))) << box;
    const bool ofLog = damage.status == Status::kUnfinishedSave;
    EXPECT_TRUE(user.Sees(ofLog ? ".quillet-log" : "ZQAACCT.DB")) << box;
    EXPECT_EQ(user.Sees("damaged record"), damage.namesRecord) << box;
    user.Dismiss(ofLog ? ".quillet-log" : "ZQAACCT.DB");
    while (user.SeesBox()) user.Dismiss("");
    EXPECT_EQ(PreviewedPages(), nullptr) << "a report was printed";
    EXPECT_TRUE(user.Sees("Program date")) << user.Screen();

    // Letting go of a file reads it too when there is a log.
    EXPECT_TRUE(RecMgrReleaseFile(accounts).outcome || ofLog);
    EXPECT_TRUE(FilesOfCompany() == damaged) << "a file was changed";

    for (const auto& [path, bytes] : before) Write(path, bytes);
    fs::remove(folder + "/.quillet-log");
    RunChart();
    EXPECT_EQ(PreviewReport(user).pages, sound.pages);
    ASSERT_TRUE(RecMgrReleaseFile(accounts).outcome);
  }
}

TEST_F(DamagedBooksTest, AScreenRefusesADamagedRecordAndKeepsTheOthers) {
  const std::string accounts = FileGetPath(FileNo::kAccounts);
  kDamages[0].make(accounts, folder);
  const std::string damaged = BytesOf(accounts);

  user.Pick("Edit", "Accounts");
  user.Enter("Number:", "1110");
  EXPECT_TRUE(user.Sees("damaged record")) << user.Screen();
  user.Dismiss("ZQAACCT.DB");
  EXPECT_EQ(user.Read("Name:"), "");
  // A number that is typed looks up the ones that begin with what is typed so far: this one never
  // passes the damaged record.
  user.Enter("Number:", "1000");
  EXPECT_NE(user.Read("Name:"), "");
  user.Press(Key::kEsc);
  if (user.SeesBox()) user.Answer("Yes");
  ASSERT_TRUE(RecMgrReleaseFile(accounts).outcome);
  EXPECT_TRUE(BytesOf(accounts) == damaged);
}

using DamagedSampleTest = SampleCompanyTest;

// Without the interface accounts the trial balance names the general file, and writes no report.
TEST_F(DamagedSampleTest, ATrialBalanceWithoutItsSettingsPrintsNothing) {
  const std::string general = FileGetPath(FileNo::kGeneral);
  ASSERT_TRUE(RecMgrReleaseFile(general).outcome);
  Execute(general, "DELETE FROM records WHERE instr(data, CAST('0Interface' AS BLOB)) = 1");
  const std::string output = folder + "/trial.htm";
  StartProgram({folder, "--embedded", "--command", "412", "--arguments",
                "input='default' output='" + output + "'"});
  user.Dismiss("ZQAGNRL.DB");
  EXPECT_TRUE(user.Finished()) << user.Screen();
  EXPECT_FALSE(fs::exists(output)) << "a report was written";
}

}  // namespace
