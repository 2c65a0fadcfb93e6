#include "tests/support/books.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/include/records/account.h"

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
