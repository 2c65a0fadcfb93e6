// Verifying the ledger's transaction files of a year of 100,000 transactions, against walking both
// files once with the record manager. The ratio must stay within 3.
#include <fmt/core.h>

#include "base/include/data_file.h"
#include "base/include/records/gl_transaction.h"
#include "bench/support/bench.h"
#include "menus/file/utilities/verify.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "tools/sample/sample_company.h"

namespace {

constexpr int kTransactions = 100'000;
constexpr int kLinesEach = 3;
constexpr int kTransactionsPerCommit = 10'000;
constexpr int kRounds = 3;
constexpr Date kFirstDay{2026, 1, 1};
constexpr std::string_view kJournals[] = {"GJ", "CR", "CD", "PR"};

void EnterYear() {
  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
  DataFile<TagGLTranLine> lines{FileNo::kGLTranLines};
  Require(headers.Open() && lines.Open(), "the ledger's files");
  for (int count = 0; count < kTransactions; ++count) {
    TagGLTranHdr header{.date = ZqFxDateAddDays(kFirstDay, count % 365), .total = 10};
    header.journal = kJournals[count % std::size(kJournals)];
    header.entry = fmt::format("{:05}", count / std::size(kJournals) + 1);
    header.reference = fmt::format("Voucher {}", count + 1);
    header.posted = header.deleted = header.reverse = false;
    Require(static_cast<bool>(headers.Insert(header)), "a header");
    for (int16_t number = 1; number <= kLinesEach; ++number) {
      const TagGLTranLine line{.journal = header.journal,
                               .entry = header.entry,
                               .line = number,
                               .account = Text<11>(number == kLinesEach ? "1110" : "6210"),
                               .side = number == kLinesEach ? Side::kCredit : Side::kDebit,
                               .amount = 5,
                               .date = header.date};
      Require(static_cast<bool>(lines.Insert(line)), "a line");
    }
    if (count % kTransactionsPerCommit == 0) Require(ZqFxCommit(), "a commit");
  }
  Require(ZqFxCommit(), "the last commit");
}

void Verify() {
  UtilityRun run(StatusTemplate::kVerifyFile);
  Require(VerifyFile(FileNo::kGLTranHeaders, run) == Status::kOk, "the verify");
}

template <class Record>
int64_t Walk(FileNo file) {
  DataFile<Record> records{file};
  Require(static_cast<bool>(records.Open()), "a file to walk");
  int64_t count = 0;
  auto walk = records.All();
  for (const Record& record : walk) count += record.journal.blank() ? 0 : 1;
  Require(!walk.failed(), "a walk");
  return count;
}

void WalkOnce() {
  Require(Walk<TagGLTranHdr>(FileNo::kGLTranHeaders) == kTransactions, "every header");
  Require(Walk<TagGLTranLine>(FileNo::kGLTranLines) == int64_t{kTransactions} * kLinesEach,
          "every line");
}

}  // namespace

int main() {
  const ScratchFolder scratch;
  const std::string folder = scratch.PathOf("BOOKS");
  FilesSetPaths(QUILLET_STAGE, folder);
  Require(CreateEmptyCompany(folder, "Bench", kFirstDay, Listing::kUnlisted) == Status::kOk,
          "a company");
  EnterYear();
  Compare("verify", kRounds, Verify, WalkOnce);
}
