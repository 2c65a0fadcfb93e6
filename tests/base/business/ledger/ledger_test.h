#pragma once

#include <string>

#include "base/include/ledger_posting.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"

class LedgerTest : public CompanyTest {
 protected:
  static constexpr PeriodSlot kMarch{2, false};

  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_EQ(files.Open(), Status::kOk);
  }

  TagAccount Account(std::string_view number) {
    return books.Get<TagAccount>(FileNo::kAccounts, number);
  }
  TagGLTranHdr Header(std::string_view entry, std::string_view journal = "GJ") {
    return books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {journal, entry});
  }
  void Orphan(std::string_view number) {
    books.Change<TagAccount>(FileNo::kAccounts, number, [](auto& it) { it.parent = "GONE"; });
  }
  // Every byte of the chart, to show that nothing has changed.
  std::string Chart() {
    const auto all = books.All<TagAccount>(FileNo::kAccounts);
    return {reinterpret_cast<const char*>(all.data()), all.size() * sizeof(TagAccount)};
  }

  LedgerFiles files;
};
