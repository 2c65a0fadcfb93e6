// The record manager against bare prepared SQLite doing the same, on 300,000 ledger lines with four
// keys. The ratios must stay within: insert 1.2, walk 2, get_equal 1.1, save 15.
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/support/bench.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/text.h"

namespace {

constexpr int kRecords = 300'000;
constexpr int kFilesInSave = 7;

struct Line {
  Text<7> journal;
  Text<6> entry;
  Stored<int16_t> line;
  Text<11> account;
  Text<26> description;
  Stored<double> amount;
  Stored<int32_t> date;
};
static_assert(sizeof(Line) == 64);

FileSpec LineSpec() {
  const KeySegment journal{offsetof(Line, journal), sizeof(Line::journal)};
  const KeySegment entry{offsetof(Line, entry), sizeof(Line::entry)};
  const KeySegment line{offsetof(Line, line), sizeof(Line::line), SegmentType::kInteger};
  const KeySegment account{offsetof(Line, account), sizeof(Line::account)};
  const KeySegment date{offsetof(Line, date), sizeof(Line::date), SegmentType::kInteger};
  return {.recordLength = sizeof(Line),
          .keys = {{.segments = {journal, entry, line}, .duplicates = false},
                   {{journal, entry, account}},
                   {{account, date}},
                   {{account, journal, entry}}}};
}

std::vector<Line> MakeLines() {
  constexpr int kLinesPerEntry = 4, kAccounts = 500, kDays = 365;
  std::mt19937 random(1);
  std::vector<Line> lines(kRecords);
  for (int i = 0; Line & line : lines) {
    line.journal = "GJ";
    line.entry = fmt::format("{:05}", i / kLinesPerEntry);
    line.line = static_cast<int16_t>(i % kLinesPerEntry);
    line.account = fmt::format("{:04}", random() % kAccounts);
    line.amount = 1;
    line.date = i++ * kDays / kRecords;
  }
  return lines;
}

// The same table, indexes, durability and cache, with nothing on top.
class BareFile {
 public:
  explicit BareFile(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &connection_,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Execute(
        "PRAGMA synchronous = EXTRA; PRAGMA cache_size = -32768; PRAGMA cache_spill = OFF; BEGIN;"
        "CREATE TABLE lines(id INTEGER PRIMARY KEY, data, a, b, c, d);"
        "CREATE UNIQUE INDEX a ON lines(a); CREATE INDEX b ON lines(b);"
        "CREATE INDEX c ON lines(c); CREATE INDEX d ON lines(d); COMMIT");
    insert_ = Prepare("INSERT INTO lines VALUES(NULL, ?, ?, ?, ?, ?)");
    scan_ = Prepare("SELECT data FROM lines ORDER BY a");
    find_ = Prepare("SELECT data FROM lines WHERE a = ?");
  }
  ~BareFile() {
    for (sqlite3_stmt* statement : {insert_, scan_, find_}) sqlite3_finalize(statement);
    sqlite3_close(connection_);
  }
  BareFile(const BareFile&) = delete;
  BareFile& operator=(const BareFile&) = delete;

  void Execute(const char* sql) {
    Require(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
  }

  void Insert(const Line& line) {
    int parameter = 1;
    sqlite3_bind_blob(insert_, parameter, &line, sizeof line, SQLITE_STATIC);
    for (size_t key = 0; key < spec_.keys.size(); ++key) BindKey(insert_, ++parameter, key, line);
    Require(sqlite3_step(insert_) == SQLITE_DONE, "bare insert");
    sqlite3_reset(insert_);
  }

  double Total() {
    double total = 0;
    while (sqlite3_step(scan_) == SQLITE_ROW) total += LineAt(scan_).amount;
    sqlite3_reset(scan_);
    return total;
  }

  double AmountOf(const Line& wanted) {
    BindKey(find_, 1, 0, wanted);
    const double amount = sqlite3_step(find_) == SQLITE_ROW ? *LineAt(find_).amount : 0;
    sqlite3_reset(find_);
    return amount;
  }

 private:
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) == SQLITE_OK, sql);
    return statement;
  }

  void BindKey(sqlite3_stmt* statement, int parameter, size_t key, const Line& line) {
    std::string& bytes = keys_[key];
    bytes.clear();
    for (const KeySegment& segment : spec_.keys[key].segments) {
      bytes.append(reinterpret_cast<const char*>(&line) + segment.offset, segment.length);
      if (segment.type == SegmentType::kInteger) {
        std::reverse(bytes.end() - segment.length, bytes.end());
      }
    }
    sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_STATIC);
  }

  static Line LineAt(sqlite3_stmt* statement) {
    Line line;
    std::memcpy(&line, sqlite3_column_blob(statement, 0), sizeof line);
    return line;
  }

  const FileSpec spec_ = LineSpec();
  std::vector<std::string> keys_{spec_.keys.size()};
  sqlite3* connection_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* scan_ = nullptr;
  sqlite3_stmt* find_ = nullptr;
};

class RecordManagerBench {
 public:
  ~RecordManagerBench() { Require(bool(RecMgrShutdown().outcome), "shut down"); }

  void Insert() {
    const auto ours = [&] {
      file_ = NewFile();
      for (const Line& line : lines_) Require(bool(file_.Insert(line)), "insert");
      Commit();
    };
    const auto bare = [&] {
      bare_ = std::make_unique<BareFile>(NewPath());
      bare_->Execute("BEGIN");
      for (const Line& line : lines_) bare_->Insert(line);
      bare_->Execute("COMMIT");
    };
    Compare("insert", 3, ours, bare);
  }

  void Walk() {
    const auto ours = [&] {
      double total = 0;
      for (const Line& line : file_.All()) total += line.amount;
      Require(total == kRecords, "walk");
      Commit();
    };
    Compare("walk", 9, ours, [&] { Require(bare_->Total() == kRecords, "bare walk"); });
  }

  void GetEqual() {
    std::vector<Line> wanted = lines_;
    std::ranges::shuffle(wanted, std::mt19937(1));
    const auto ours = [&] {
      double total = 0;
      for (const Line& line : wanted)
        total += file_.Find({line.journal, line.entry, line.line})->amount;
      Require(total == kRecords, "get equal");
      Commit();
    };
    const auto bare = [&] {
      double total = 0;
      bare_->Execute("BEGIN");
      for (const Line& line : wanted) total += bare_->AmountOf(line);
      bare_->Execute("COMMIT");
      Require(total == kRecords, "bare get equal");
    };
    Compare("get_equal", 3, ours, bare);
  }

  void Save() {
    std::vector<RecordFile<Line>> others(kFilesInSave - 1);
    for (auto& other : others) other = NewFile();
    Line line = lines_.front();
    line.journal = "NEW";
    const auto ours = [&] {
      line.line += 1;
      Require(bool(file_.Insert(line)), "insert");
      for (auto& other : others) Require(bool(other.Insert(line)), "insert");
      Commit();
    };
    Compare("save", 101, ours, [&] { bare_->Insert(line); });
  }

 private:
  static void Commit() { Require(bool(RecMgrCommit().outcome), "commit"); }

  std::string NewPath() { return folder_.PathOf(std::to_string(++files_)); }

  RecordFile<Line> NewFile() {
    const std::string path = NewPath();
    RecordFile<Line> file;
    Require(RecMgrCreate(path, LineSpec()) == Status::kOk && file.Open(path), "create");
    return file;
  }

  ScratchFolder folder_;
  int files_ = 0;
  const std::vector<Line> lines_ = MakeLines();
  RecordFile<Line> file_;
  std::unique_ptr<BareFile> bare_;
};

}  // namespace

int main() {
  RecordManagerBench bench;
  bench.Insert();
  bench.Walk();
  bench.GetEqual();
  bench.Save();
}
