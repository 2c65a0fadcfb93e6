#include "tests/support/books.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/include/records/account.h"
#include "platform/recmgr/engine/sqlite.h"

void Books::Require(const Outcome& outcome) {
  if (outcome) return;
  const FileError& error = outcome.error();
  throw std::runtime_error(fmt::format("status {} of operation {} on {}",
                                       static_cast<int>(error.status),
                                       static_cast<int>(error.operation), error.path));
}

SettingsFile Books::General() {
  SettingsFile general;
  Require(general.Open());
  return general;
}

int Books::Count(FileNo file) {
  RawDataFile records{file};
  Require(records.Open());
  const auto count = records.Count();
  Require(count);
  return *count;
}

double Books::Balance(std::string_view account) {
  return Get<TagAccount>(FileNo::kAccounts, account).currentBalance;
}

void Books::DamageAt(FileNo file, Position position) {
  const std::string path = FileGetPath(file);
  Require(RecMgrCommit().outcome);
  Require(RecMgrReleaseFile(path).outcome);
  recmgr::Connection raw;
  if (raw.Open(path) != Status::kOk ||
      raw.Execute(fmt::format("UPDATE records SET data = x'00' WHERE position = {}",
                              static_cast<uint32_t>(position))) != Status::kOk) {
    throw std::runtime_error("cannot damage " + path);
  }
}
