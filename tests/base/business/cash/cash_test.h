#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "base/include/cash_posting.h"
#include "keys/ledger.h"
#include "tests/support/cash_entry.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

// A check written by hand straight to a ledger account: of a vendor, or with kGeneral of no party
// or of one known only by its code.
inline TestCash CheckToAccount(std::string_view code, std::string_view account, double amount,
                               PayeeKind payee = PayeeKind::kVendor, std::string_view check = {}) {
  return {.type = CashType::kPayment,
          .method = CashMethod::kManualCheck,
          .payeeKind = payee,
          .application = CashApplication::kGeneralLedger,
          .code = code,
          .check = check,
          .lines = {{.account = account, .amount = amount}}};
}

class CashTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_EQ(files.Open(), Status::kOk);
  }

  // Runs Posting > Cash up to the result box, which the test then answers.
  void StartPosting(CashRunOptions options = {}) {
    if (options.date.none()) options.date = kTestToday;
    user.Start([this, options] {
      result = CashPostRun(files, options);
      CashPostShowResult(result);
    });
  }
  void Post(CashRunOptions options = {}) {
    StartPosting(std::move(options));
    user.Press(Key::kEnter);
    ASSERT_TRUE(user.Finished());
  }

  // The error dialog about that transaction: Continue, or Esc.
  void PassOver(std::string_view text, std::string_view number) {
    Answer(text, number, Key::kEnter);
  }
  void Stop(std::string_view text, std::string_view number) { Answer(text, number, Key::kEsc); }
  void Answer(std::string_view text, std::string_view number, Key key) {
    EXPECT_TRUE(user.Sees(text)) << user.Screen();
    EXPECT_EQ(user.Read("Transaction"), number);
    user.Press(key);
  }

  // The log of those dialogs, which the run shows at its end.
  void CloseLog() {
    EXPECT_EQ(user.Title(), "Preview: Message Log");
    user.Click("Close");
    ASSERT_TRUE(user.Finished()) << user.Screen();
  }

  // "line account side amount" for each line of a generated transaction.
  std::vector<std::string> Lines(std::string_view entry) {
    std::vector<std::string> texts;
    files.ledger.lines.UseKey(GLTranLineKey::kLine);
    for (const TagGLTranLine& line : files.ledger.lines.Matching({kCashJournal, entry})) {
      texts.push_back(fmt::format("{} {} {} {}", *line.line, line.account.view(),
                                  static_cast<char>(line.side), *line.amount));
    }
    return texts;
  }
  TagCustVend Customer(std::string_view code) {
    return books.Get<TagCustVend>(FileNo::kCustomers, code);
  }
  TagCustVend Vendor(std::string_view code) {
    return books.Get<TagCustVend>(FileNo::kVendors, code);
  }
  TagOpenInvoiceHdr Receivable(std::string_view code, std::string_view invoice) {
    return books.Get<TagOpenInvoiceHdr>(FileNo::kReceivablesOpenHeaders, {code, invoice});
  }
  TagOpenInvoiceHdr Payable(std::string_view code, std::string_view invoice) {
    return books.Get<TagOpenInvoiceHdr>(FileNo::kPayablesOpenHeaders, {code, invoice});
  }
  TagCashTranHdr Cash(std::string_view number) {
    return books.Get<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", number});
  }
  // The sum of the detail accounts in the sign of debits: zero while the books balance.
  double TrialBalance() {
    double total = 0;
    for (const TagAccount& account : books.All<TagAccount>(FileNo::kAccounts)) {
      if (account.kind != AccountKind::kDetail) continue;
      total += IsDebitNormal(account.group) ? *account.currentBalance : -*account.currentBalance;
    }
    return total;
  }

  CashFiles files;
  CashRunResult result;
};
