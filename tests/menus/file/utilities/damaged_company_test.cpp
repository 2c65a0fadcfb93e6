// The sample company with one file damaged as a failing disk or another program leaves it: Verify
// names the file when it reads it, Recover rebuilds it from what is sound, and the program then
// opens the company and its trial balance balances on the records that were sound.
#include <fmt/core.h>

#include <array>
#include <map>
#include <regex>
#include <set>

#include "base/include/catalogue.h"
#include "messages/utilities.h"
#include "platform/framework/application.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

enum class Damage { kRecordByte, kIndexByte, kCutInHalf, kFirstPageZeroed };

constexpr std::pair<Damage, const char*> kDamages[] = {
    {Damage::kRecordByte, "a byte in a record"},
    {Damage::kIndexByte, "a byte in an index"},
    {Damage::kCutInHalf, "the file cut in half"},
    {Damage::kFirstPageZeroed, "its first page zeroed"},
};

size_t PageSize(const std::string& bytes) {
  const size_t size = (static_cast<uint8_t>(bytes[16]) << 8) | static_cast<uint8_t>(bytes[17]);
  return size == 1 ? 65536 : size;
}

// A byte in the middle leaf page of the records or of an index, inside its cells, which fill the
// page from its end.
void FlipByteOfLeaf(const std::string& path, std::string_view tables, std::string& bytes) {
  std::vector<int64_t> leaves;
  {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(path), Status::kOk);
    auto pages = raw.Prepare(fmt::format(
        "SELECT pageno FROM dbstat WHERE pagetype = 'leaf' AND name GLOB '{}'", tables));
    while (pages.Step() == Status::kOk) leaves.push_back(pages.Integer(0));
  }
  ASSERT_FALSE(leaves.empty()) << path;
  const size_t page = PageSize(bytes);
  bytes[(leaves[leaves.size() / 2] - 1) * page + page - 40] ^= 0x5A;
}

std::string Damaged(const std::string& path, const std::string& sound, Damage damage) {
  std::string bytes = sound;
  switch (damage) {
    case Damage::kRecordByte: FlipByteOfLeaf(path, "records", bytes); break;
    case Damage::kIndexByte: FlipByteOfLeaf(path, "by_*", bytes); break;
    case Damage::kCutInHalf: bytes.resize(bytes.size() / 2); break;
    case Damage::kFirstPageZeroed: std::fill_n(bytes.begin(), PageSize(bytes), '\0'); break;
  }
  return bytes;
}

// The bytes of each record of the file, in any order: a rebuilt file gives them new positions.
std::multiset<std::string> RecordsOf(const std::string& path) {
  std::multiset<std::string> records;
  recmgr::Connection raw;
  if (raw.Open(path) != Status::kOk) return records;
  auto rows = raw.Prepare("SELECT data FROM records");
  while (rows.Step() == Status::kOk) records.emplace(rows.Blob(0));
  return records;
}

// The records whose bytes and checksum the damaged file still holds as they were, each sought by
// its position alone. The first page, which holds no record, is taken from the sound file, with
// the number of pages that are left.
std::multiset<std::string> SoundRecords(const std::string& scratch, const std::string& sound,
                                        std::string damaged) {
  const size_t page = PageSize(sound);
  damaged.replace(0, std::min(page, damaged.size()), sound.substr(0, page));
  const auto pages = static_cast<uint32_t>(damaged.size() / page);
  for (int byte = 0; byte < 4; ++byte)
    damaged[28 + byte] = static_cast<char>(pages >> (24 - 8 * byte));
  EXPECT_TRUE(WriteWholeFile(scratch + ".sound", sound));
  EXPECT_TRUE(WriteWholeFile(scratch, damaged));
  std::multiset<std::string> found;
  recmgr::Connection before, after;
  if (before.Open(scratch + ".sound") != Status::kOk || after.Open(scratch) != Status::kOk)
    return found;
  auto all = before.Prepare("SELECT position, data, checksum FROM records");
  auto row = after.Prepare("SELECT data, checksum FROM records WHERE position = ?");
  while (all.Step() == Status::kOk) {
    row.Bind(1, all.Integer(0));
    if (row.Step() == Status::kOk && row.Blob(0) == all.Blob(1) &&
        row.Integer(1) == all.Integer(2)) {
      found.emplace(all.Blob(1));
    }
    row.Reset();
  }
  return found;
}

// The three pairs of debit and credit on the totals line of a trial balance printed to HTML.
std::vector<double> TotalsOf(const std::string& html) {
  std::vector<double> totals;
  const auto lines = html.rfind("<p");
  if (lines == std::string::npos) return totals;
  const std::string last = std::regex_replace(html.substr(lines), std::regex("<[^>]*>"), " ");
  const std::regex number(R"(-?[0-9]+\.[0-9]{2})");
  for (auto it = std::sregex_iterator(last.begin(), last.end(), number);
       it != std::sregex_iterator(); ++it) {
    totals.push_back(std::stod(it->str()));
  }
  return totals;
}

struct DamagedFile {
  FileNo file;
  // Whether Verify meets each damage, in the order of kDamages, and names the file. It reads the
  // transaction files, their open invoices and the settings that it needs, and builds the open
  // invoices anew, which mends a damaged index of theirs on the way.
  std::array<bool, std::size(kDamages)> verifyNames;
};

const DamagedFile kFiles[] = {
    {FileNo::kAccounts, {false, false, false, false}},
    {FileNo::kCustomers, {false, false, false, false}},
    {FileNo::kReceivablesOpenInvoices, {true, false, true, true}},
    {FileNo::kGeneral, {false, true, true, true}},
    {FileNo::kBillingHeaders, {true, false, true, true}},
    {FileNo::kBillingLines, {true, false, true, true}},
};

class DamagedCompanyTest : public SampleCompanyTest {
 protected:
  struct Run {
    bool finished = false;  // with the operation's message of success
    std::string shown;      // the texts of the boxes and of the message log
  };

  // Runs the operation on every file from the screen.
  Run RunOnEveryFile(std::string_view operation, MessageId finished) {
    Run run;
    if (user.Finished()) StartDesktop();
    for (; user.SeesBox(); user.Dismiss("")) run.shown += user.Screen() + "\n";
    user.Pick("File", "Utilities");
    for (; user.SeesBox(); user.Dismiss("")) run.shown += user.Screen() + "\n";
    if (!user.SeesField("File selection")) {
      run.shown += "NO SCREEN\n" + user.Screen();
      return run;
    }
    user.Enter("File selection", "A");
    user.Fill("File operation", operation);
    user.Press(Key::kF10);
    for (;;) {
      if (user.SeesBox()) {
        run.shown += user.Screen() + "\n";
        run.finished = run.finished || user.SeesBox(finished);
        user.Dismiss("");
      } else if (!user.SeesField("File selection")) {
        for (const std::string& line : ReadPreview(user).Lines()) run.shown += line + "\n";
      } else {
        break;
      }
    }
    Leave();
    return run;
  }

  // Leaves the screen or the desktop, past whatever it still shows.
  void Leave() {
    user.Press(Key::kEsc);
    while (user.SeesBox()) user.Sees("Yes") ? user.Answer("Yes") : user.Dismiss("");
  }

  // The totals of the trial balance of the program run from its start, as another program runs
  // it; none when it printed none.
  std::vector<double> TrialBalance(std::string& shown) {
    const std::string output = home + "/trial.htm";
    static_cast<void>(ZqFxFileDelete(output));
    if (!user.Finished()) Leave();
    static_cast<void>(RecMgrShutdown());
    StartProgram({folder, "--embedded", "--command", "412", "--arguments",
                  "input='default' output='" + output + "'"});
    for (; user.SeesBox(); user.Dismiss("")) shown += user.Screen() + "\n";
    // The desktop starts afresh for the next operation.
    ZqFxAppSetCommandLine({});
    Open(folder);
    const auto html = ReadWholeFile(output);
    return html ? TotalsOf(*html) : std::vector<double>();
  }
};

TEST_F(DamagedCompanyTest, VerifyNamesTheFileAndRecoverKeepsEveryRecordThatWasSound) {
  ASSERT_TRUE(RecMgrShutdown().outcome);
  std::map<FileNo, std::string> sound;
  for (const DamagedFile& damaged : kFiles)
    sound[damaged.file] = *ReadWholeFile(FileGetPath(damaged.file));
  std::string shown;
  const std::vector<double> balanced = TrialBalance(shown);
  ASSERT_EQ(balanced.size(), 6u) << shown;
  const std::string scratch = home + "/scratch.db";

  for (const DamagedFile& damaged : kFiles) {
    const std::string path = FileGetPath(damaged.file);
    const std::string name = FileGetName(damaged.file);
    const size_t all = RecordsOf(path).size();
    for (size_t kind = 0; kind < std::size(kDamages); ++kind) {
      SCOPED_TRACE(fmt::format("{}, {}", name, kDamages[kind].second));
      ASSERT_TRUE(RecMgrShutdown().outcome);
      ASSERT_TRUE(WriteWholeFile(path, sound[damaged.file]));
      const std::string bytes = Damaged(path, sound[damaged.file], kDamages[kind].first);
      const auto kept = SoundRecords(scratch, sound[damaged.file], bytes);
      ASSERT_TRUE(WriteWholeFile(path, bytes));

      const Run verified = RunOnEveryFile("Verify", Msg::kVerifyFinished);
      // What it names is damage, not a record that someone deleted.
      const bool namesDamage = verified.shown.find(name) != std::string::npos &&
                               verified.shown.find("damaged") != std::string::npos;
      EXPECT_EQ(namesDamage, damaged.verifyNames[kind]) << verified.shown;
      ASSERT_TRUE(RecMgrShutdown().outcome);
      const bool stillDamaged = *ReadWholeFile(path) == bytes;

      // With nothing sound left the file stays as it is, for its backup to take its place.
      const Run recovered = RunOnEveryFile("Recover", Msg::kRecoverFinished);
      EXPECT_EQ(recovered.finished, !kept.empty()) << recovered.shown;
      if (stillDamaged) {
        EXPECT_NE(recovered.shown.find(name), std::string::npos) << recovered.shown;
      }
      ASSERT_TRUE(RecMgrShutdown().outcome);
      if (kept.empty()) {
        EXPECT_TRUE(*ReadWholeFile(path) == bytes);
      } else {
        EXPECT_TRUE(RecordsOf(path) == kept) << RecordsOf(path).size() << " of " << kept.size();
      }

      std::string refusals;
      const std::vector<double> totals = TrialBalance(refusals);
      if (damaged.file == FileNo::kGeneral && kept.empty()) {
        EXPECT_TRUE(totals.empty());
        EXPECT_NE(refusals.find(name), std::string::npos) << refusals;
      } else if (damaged.file == FileNo::kAccounts && kept.size() < all) {
        EXPECT_EQ(totals.size(), balanced.size()) << "the sound accounts are printed";
      } else {
        EXPECT_EQ(totals, balanced) << refusals;
      }
    }
    ASSERT_TRUE(RecMgrShutdown().outcome);
    ASSERT_TRUE(WriteWholeFile(path, sound[damaged.file]));
  }
}

}  // namespace
