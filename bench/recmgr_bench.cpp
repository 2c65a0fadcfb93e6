// The record manager against bare prepared SQLite doing the same, on 300,000 ledger lines with four
// keys. The ratios must stay within: insert 1.2, walk 2, get_equal 1.1, save 15.
//
// Two more figures have no limit: walk_checked_bare and get_equal_checked_bare are bare SQLite
// reading the record manager's own file as a checked read by key does (its columns, in its order,
// with its checks) against bare SQLite on its own file. They are the least that walk and get_equal
// can come to with the records' checks on that file.
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/support/bench.h"
#include "platform/recmgr/engine/checksum.h"
#include "platform/recmgr/engine/keys.h"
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

// Bare reads of a record file by its first key that check each row as the record manager does: the
// bytes against their checksum, and the places under all keys against theirs.
class CheckedBareReads {
 public:
  explicit CheckedBareReads(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    Require(
        sqlite3_exec(connection_, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr) ==
                SQLITE_OK &&
            sqlite3_prepare_v2(connection_,
                               "SELECT position, key3, key2, key1, key0, key_checksum, checksum,"
                               " data FROM records WHERE key0 >= ? ORDER BY key0",
                               -1, &scan_, nullptr) == SQLITE_OK,
        "checked bare reads");
  }
  ~CheckedBareReads() {
    sqlite3_finalize(scan_);
    sqlite3_close(connection_);
  }
  CheckedBareReads(const CheckedBareReads&) = delete;
  CheckedBareReads& operator=(const CheckedBareReads&) = delete;

  double Total() {
    Begin();
    double total = 0;
    sqlite3_bind_blob(scan_, 1, "", 0, SQLITE_STATIC);
    while (sqlite3_step(scan_) == SQLITE_ROW) total += CheckedLine().amount;
    sqlite3_reset(scan_);
    Commit();
    return total;
  }

  double AmountsOf(const std::vector<std::string>& sortKeys) {
    Begin();
    double total = 0;
    for (const std::string& sortKey : sortKeys) {
      sqlite3_bind_blob(scan_, 1, sortKey.data(), static_cast<int>(sortKey.size()), SQLITE_STATIC);
      Require(sqlite3_step(scan_) == SQLITE_ROW && BlobAt(kPlaceColumns).starts_with(sortKey),
              "checked bare get equal");
      total += CheckedLine().amount;
      sqlite3_reset(scan_);
    }
    Commit();
    return total;
  }

 private:
  static constexpr int kPlaceColumns = 4;  // from the last key down, after the position

  void Begin() { sqlite3_exec(connection_, "BEGIN", nullptr, nullptr, nullptr); }
  void Commit() { sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr); }

  std::string_view BlobAt(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(scan_, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(scan_, column))};
  }

  Line CheckedLine() const {
    const auto position = static_cast<Position>(sqlite3_column_int64(scan_, 0));
    recmgr::Checksum places(position);
    for (int column = kPlaceColumns; column >= 1; --column) places.Add(BlobAt(column));
    const std::string_view data = BlobAt(kPlaceColumns + 3);
    Require(places.value() == sqlite3_column_int64(scan_, kPlaceColumns + 1) &&
                recmgr::RecordChecksum(position, data) ==
                    sqlite3_column_int64(scan_, kPlaceColumns + 2) &&
                data.size() == sizeof(Line),
            "checked bare row");
    Line line;
    std::memcpy(&line, data.data(), sizeof line);
    return line;
  }

  sqlite3* connection_ = nullptr;
  sqlite3_stmt* scan_ = nullptr;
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
    const auto bare = [&] { Require(bare_->Total() == kRecords, "bare walk"); };
    Compare("walk", 9, ours, bare);
    CheckedBareReads checked(file_.path());
    Compare(
        "walk_checked_bare", 9, [&] { Require(checked.Total() == kRecords, "walk"); }, bare);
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

    const FileSpec spec = LineSpec();
    const KeySpec& key = spec.keys[0];
    std::vector<std::string> sortKeys;
    for (const Line& line : wanted) {
      std::string probe(recmgr::KeyLength(key), '\0');
      recmgr::ExtractProbe(key, {reinterpret_cast<const char*>(&line), sizeof line},
                           std::as_writable_bytes(std::span(probe)));
      sortKeys.push_back(recmgr::SortKeyOfProbe(key, probe));
    }
    CheckedBareReads checked(file_.path());
    const auto checkedBare = [&] {
      Require(checked.AmountsOf(sortKeys) == kRecords, "checked bare get equal");
    };
    Compare("get_equal_checked_bare", 3, checkedBare, bare);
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
