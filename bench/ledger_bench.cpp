// The trial balance and the account activity of a year of 100,000 transactions, beside the same
// reports of the `ledger` program on the same journal. Every figure is of a whole process, and must
// stay within: trial_balance 0.15, trial_balance_unposted 0.35, trial_balance_memory 0.50,
// activity_one 0.20, activity_all 0.30, and custom_statement 0.35: a designed statement of fifteen
// columns over every account, with the unposted transactions. Besides, checksum_read reads every
// record of those books with their checksums checked and without, and must stay within 1.15.
#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "base/include/ledger_posting.h"
#include "base/include/records/statement_format.h"
#include "base/include/settings.h"
#include "bench/support/installation.h"
#include "menus/reports/ledger/trial_balance.h"
#include "platform/framework/events.h"
#include "platform/recmgr/engine/record_table.h"
#include "platform/values/calendar.h"

namespace {

constexpr size_t kAccounts = 300;
constexpr int kTransactions = 100'000;
constexpr int kLinesEach = 3;
constexpr int kTransactionsPerCommit = 10'000;
constexpr int kMostCents = 100'000;
constexpr int kRounds = 3;
constexpr Date kFirstDay{2026, 1, 1};
constexpr Date kLastDay{2026, 12, 31};
constexpr std::string_view kJournals[] = {"GJ", "CR", "CD", "PR"};
constexpr std::string_view kOneAccount = "1110";
constexpr std::string_view kWholeYear = "datebeg='01/01/26' dateend='12/31/26'";

// By account number.
using Chart = std::map<std::string, TagAccount>;
using Cents = int64_t;

Cents ToCents(double amount) { return std::llround(amount * 100); }

bool TakesEntries(const TagAccount& account) {
  return account.kind == AccountKind::kDetail && !AcctIsDifference(account.number);
}

Chart ReadChart(AccountFile& accounts) {
  Chart chart;
  for (const TagAccount& account : accounts.All()) chart[account.number.str()] = account;
  return chart;
}

// The name under which `ledger` knows the account: "1000:1100:1110".
std::string PathOf(const Chart& chart, const TagAccount& account) {
  if (account.parent.blank()) return account.number.str();
  return PathOf(chart, chart.at(account.parent.str())) + ":" + account.number.str();
}

// Gives the shipped chart's detail accounts siblings.
void GrowChart(AccountFile& accounts) {
  const Chart shipped = ReadChart(accounts);
  for (size_t count = shipped.size(); count < kAccounts;) {
    for (auto [number, account] : shipped) {
      if (!TakesEntries(account) || count == kAccounts) continue;
      account.number = fmt::format("{}-{}", number, ++count);
      Require(static_cast<bool>(accounts.Insert(account)), "an account");
    }
  }
}

// Enters the same transactions, unposted, in the open company and in a journal for `ledger`.
class JournalMaker {
 public:
  JournalMaker(LedgerFiles& files, const std::string& journalPath)
      : files_(files), chart_(ReadChart(files.accounts)), journal_(journalPath) {
    for (const auto& [number, account] : chart_) {
      if (TakesEntries(account)) details_.push_back(&account);
    }
  }

  void EnterYear() {
    const int days = DaysBetween(kFirstDay, kLastDay) + 1;
    for (int count = 0; count < kTransactions; ++count) {
      Enter(count, ZqFxDateAddDays(kFirstDay, count * days / kTransactions));
      if (count % kTransactionsPerCommit == 0) Require(ZqFxCommit(), "a commit");
    }
    Require(ZqFxCommit() && journal_.flush(), "the journals");
  }

 private:
  void Enter(int count, Date date) {
    const Cents first = 1 + random_() % kMostCents;
    const Cents second = 1 + random_() % kMostCents;
    TagGLTranHdr header{.date = date, .total = (first + second) / 100.0};
    header.journal = kJournals[count % std::size(kJournals)];
    header.entry = fmt::format("{:05}", count / std::size(kJournals) + 1);
    header.reference = fmt::format("Voucher {}", count + 1);
    header.posted = header.deleted = header.reverse = false;
    Require(static_cast<bool>(files_.headers.Insert(header)), "a header");
    journal_ << FormatDate(date, DateStyle::kLongYearMonthDay) << ' ' << header.reference.view();

    int16_t number = 0;
    for (const Cents cents : {first, second, -first - second}) {
      const TagAccount& account = *details_[random_() % details_.size()];
      const TagGLTranLine line{.journal = header.journal,
                               .entry = header.entry,
                               .line = ++number,
                               .account = account.number,
                               .description = Text<25>(header.reference),
                               .side = cents > 0 ? Side::kDebit : Side::kCredit,
                               .amount = std::abs(cents) / 100.0,
                               .date = date};
      Require(static_cast<bool>(files_.lines.Insert(line)), "a line");
      journal_ << fmt::format("\n  {}  ${:.2f}", PathOf(chart_, account), cents / 100.0);
    }
    journal_ << "\n\n";
  }

  LedgerFiles& files_;
  const Chart chart_;
  std::vector<const TagAccount*> details_;
  std::ofstream journal_;
  std::mt19937 random_;
};

constexpr std::string_view kStatement = "BENCH";

// Number, name, thirteen figures of the account and a formula of two of them, on a line for every
// account, as of the program date.
void DesignStatement(AccountFile& accounts) {
  DataFile<TagFinFormatHeader> headers{FileNo::kStatementFormatHeaders};
  RawDataFile lines{FileNo::kStatementFormatLines};
  Require(headers.Open() && lines.Open(), "the statement files");
  TagFinFormatHeader format{.name = Text<15>(kStatement), .access = FinFormatAccess::kOrdinary};
  format.includeUnposted = true;
  format.customHeader = false;
  format.printMode = FinPrintMode::kSmallFonts;
  format.tableCode = -1;
  const int fields[] = {1, 3, 73, 74, 75, 76, 77, 82, 85, 86, 93, 95, 98, 0, 130};
  for (int column = 0; column < 15; ++column) {
    TagFinColumnDef& definition = format.columns[column];
    definition.fieldNumber = static_cast<int16_t>(fields[column]);
    definition.kind = fields[column] == 0    ? FinColumnKind::kFormula
                      : fields[column] < 73  ? FinColumnKind::kAccountField
                      : fields[column] < 115 ? FinColumnKind::kComputedField
                                             : FinColumnKind::kPercentageField;
    definition.heading = fmt::format("Column {}", column + 1);
    if (fields[column] == 0) definition.formula = "F74-F85";
  }
  Require(static_cast<bool>(headers.Insert(format)), "the statement");
  TagFinVariables variables{.name = Text<15>(kStatement), .line = TagFinVariables::kLine};
  Require(static_cast<bool>(lines.Write(Operation::kInsert, BytesOf(variables))), "variables");
  int16_t number = TagFinFormatLine::kFirstLine;
  for (const TagAccount& account : accounts.All()) {
    TagFinFormatLine line{.name = Text<15>(kStatement), .line = number++};
    line.style = FinLineStyle::kNone;
    line.account = account.number;
    line.description = account.name;
    line.printValue = "YES";
    Require(static_cast<bool>(lines.Write(Operation::kInsert, BytesOf(line))), "a statement line");
  }
  Require(ZqFxCommit(), "the statement's commit");
}

void PostAll(LedgerFiles& files) {
  const TagPeriods periods = *SettingsRead<TagPeriods>();
  int count = 0;
  for (TagGLTranHdr& header : files.headers.All()) {
    const TagPostError error =
        PostGLTranNoLock(files, *PeriodIndexOfDate(header.date, periods), header);
    Require(error.status() == Status::kOk, "a posting");
    if (++count % kTransactionsPerCommit == 0) Require(ZqFxCommit(), "a commit");
  }
  Require(count == kTransactions && ZqFxCommit(), "the posting of all");
}

// Every record of every record file of the folder, by position; gives how many there were.
int64_t ReadEveryRecord(const std::vector<std::string>& paths) {
  constexpr size_t kLongestRecord = size_t{64} * 1024;
  std::vector<std::byte> record(kLongestRecord);
  int64_t records = 0;
  for (const std::string& path : paths) {
    RawFile file;
    Require(static_cast<bool>(file.Open(path, OpenMode::kReadOnly)), path);
    Status status = RecMgrGet(Operation::kStepFirst, file.handle(), {}, record);
    for (; status == Status::kOk;
         status = RecMgrGet(Operation::kStepNext, file.handle(), {}, record))
      ++records;
    Require(status == Status::kEndOfFile, "every record of " + path);
  }
  // The next round connects anew, with or without the checks.
  Require(static_cast<bool>(RecMgrShutdown().outcome), "the files closed");
  return records;
}

void CompareChecksumReads(const std::string& company) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(company)) {
    if (RawFile().Open(entry.path().string(), OpenMode::kReadOnly)) paths.push_back(entry.path());
  }
  const int64_t records = ReadEveryRecord(paths);
  Require(records > int64_t{kTransactions} * (1 + kLinesEach), "the books' records");
  const auto read = [&](bool checked) {
    return [&paths, records, checked] {
      recmgr::SetRecordChecks(checked);
      Require(ReadEveryRecord(paths) == records, "the same records");
    };
  };
  Compare("checksum_read", kRounds, read(true), read(false));
  recmgr::SetRecordChecks(true);
}

class LedgerBench {
 public:
  void Run();

 private:
  void MakeBooks() const;
  void CheckResults() const;
  std::map<std::string, Cents> YardstickBalances() const;
  void CheckTrialBalance(const TagAccount& account, Cents balance) const;
  void CheckStatement(const TagAccount& account, Cents balance) const;
  Process Yardstick(std::vector<std::string> words) const;
  Process TrialBalance() const;
  Process UnpostedTrialBalance() const;
  Process Activity(std::string_view accountRange) const;
  Process Statement() const;

  const ScratchFolder scratch_;
  const std::string home_ = scratch_.PathOf("program");
  const std::string unposted_ = scratch_.PathOf("unposted");
  const std::string posted_ = scratch_.PathOf("posted");
  const std::string journal_ = scratch_.PathOf("journal.dat");
  const std::string yardstickText_ = scratch_.PathOf("yardstick.txt");
  const std::string postedHtml_ = scratch_.PathOf("posted.htm");
  const std::string unpostedHtml_ = scratch_.PathOf("unposted.htm");
  const std::string activityHtml_ = scratch_.PathOf("activity.htm");
  const std::string statementHtml_ = scratch_.PathOf("statement.htm");
};

void LedgerBench::Run() {
  InstallProgram(home_);
  InChildProcess([this] { MakeBooks(); });
  InChildProcess([this] { CheckResults(); });

  CompareProcesses(kRounds, TrialBalance(), Yardstick({"bal"})).PrintTime("trial_balance");
  const auto unposted = CompareProcesses(kRounds, UnpostedTrialBalance(), Yardstick({"bal"}));
  unposted.PrintTime("trial_balance_unposted");
  unposted.PrintMemory("trial_balance_memory");
  CompareProcesses(kRounds, Activity(fmt::format(" acctbeg='{0}' acctend='{0}'", kOneAccount)),
                   Yardstick({"reg", fmt::format(":{}$", kOneAccount)}))
      .PrintTime("activity_one");
  CompareProcesses(kRounds, Activity(""), Yardstick({"reg"})).PrintTime("activity_all");
  CompareProcesses(kRounds, Statement(), Yardstick({"bal"})).PrintTime("custom_statement");
  InChildProcess([this] { CompareChecksumReads(posted_); });
}

void LedgerBench::MakeBooks() const {
  CreateBenchCompany(unposted_);
  {
    LedgerFiles files;
    Require(files.Open() == Status::kOk, "the ledger's files");
    GrowChart(files.accounts);
    DesignStatement(files.accounts);
    JournalMaker(files, journal_).EnterYear();
  }
  std::filesystem::copy(unposted_, posted_, std::filesystem::copy_options::recursive);
  OpenBenchCompany(posted_);
  LedgerFiles files;
  Require(files.Open() == Status::kOk, "the copy's files");
  PostAll(files);
}

void LedgerBench::CheckResults() const {
  for (const Process& report :
       {TrialBalance(), UnpostedTrialBalance(), Activity(""), Statement()}) {
    RunProcess(report);
  }
  Require(LinesWith(activityHtml_, ">Voucher ").size() == size_t{kTransactions} * kLinesEach,
          "the activity has every line");

  const auto balances = YardstickBalances();
  OpenBenchCompany(posted_);
  LedgerFiles files;
  Require(files.Open() == Status::kOk, "the posted files");
  const Chart chart = ReadChart(files.accounts);
  for (const auto& [number, account] : chart) {
    Cents debits = 0;
    for (const auto& [path, cents] : balances) {
      if ((path + ":").starts_with(PathOf(chart, account) + ":")) debits += cents;
    }
    Require(ToCents(account.currentBalance) == (IsDebitNormal(account.group) ? debits : -debits),
            "the balance of account " + number);
    if (TakesEntries(account)) CheckTrialBalance(account, debits);
    CheckStatement(account, IsDebitNormal(account.group) ? debits : -debits);
  }
}

// By the paths of the detail accounts; debits are positive.
std::map<std::string, Cents> LedgerBench::YardstickBalances() const {
  RunProcess(Yardstick(
      {"bal", "--flat", "--no-total", "--format", "%(account) %(quantity(display_total))\n"}));
  std::map<std::string, Cents> balances;
  std::ifstream text(yardstickText_);
  std::string path;
  for (double amount = 0; text >> path >> amount;) balances[path] = ToCents(amount);
  return balances;
}

void LedgerBench::CheckTrialBalance(const TagAccount& account, Cents balance) const {
  for (const std::string& html : {postedHtml_, unpostedHtml_}) {
    auto lines = LinesWith(html, fmt::format(">{}<", account.number.view()));
    Require(lines.size() == 1, account.number.str() + " is in " + html);
    std::erase(lines[0], ',');
    Require(lines[0].find(fmt::format(">{:.2f}<", std::abs(balance) / 100.0)) != std::string::npos,
            "the figure of " + account.number.str() + " in " + html);
  }
}

// The balance now, in the account's own sign, is the statement's third column.
void LedgerBench::CheckStatement(const TagAccount& account, Cents balance) const {
  auto lines = LinesWith(statementHtml_, fmt::format(">{}<", account.number.view()));
  Require(lines.size() == 1, account.number.str() + " is in the statement");
  std::erase(lines[0], ',');
  Require(lines[0].find(fmt::format(">{:.2f}<", balance / 100.0)) != std::string::npos,
          "the statement's figure of " + account.number.str());
}

Process LedgerBench::Yardstick(std::vector<std::string> words) const {
  words.insert(words.begin(), {"ledger", "--args-only", "--file", journal_});
  return {words, yardstickText_};
}

Process LedgerBench::TrialBalance() const {
  return ReportProcess(posted_, CommandId::kTrialBalance, postedHtml_, kWholeYear);
}

// No argument key includes unposted transactions, so this program runs that report itself.
Process LedgerBench::UnpostedTrialBalance() const {
  return {{std::filesystem::read_symlink("/proc/self/exe"), home_, unposted_, unpostedHtml_}};
}

Process LedgerBench::Statement() const {
  return ReportProcess(unposted_, CommandId::kFinancialReporter, statementHtml_,
                       fmt::format("format='{}'", kStatement));
}

Process LedgerBench::Activity(std::string_view accountRange) const {
  return ReportProcess(posted_, CommandId::kAccountActivity, activityHtml_,
                       fmt::format("{}{}", kWholeYear, accountRange));
}

void PrintUnpostedTrialBalance(const char* home, const char* company, const char* htmlPath) {
  FilesSetPaths(home);
  OpenBenchCompany(company);
  TagTrialBalanceSel selection{.fromDate = kFirstDay, .toDate = kLastDay, .includeUnposted = true};
  selection.input = "default";
  selection.output = htmlPath;
  TrialBalanceRun(selection);
  Require(!ZqFxUserWasNeeded(), "a trial balance without messages");
  ZqFxStopDisplay();
}

}  // namespace

int main(int count, char** words) {
  FixClock(kLastDay);
  if (count == 4) {
    PrintUnpostedTrialBalance(words[1], words[2], words[3]);
  } else {
    LedgerBench().Run();
  }
}
