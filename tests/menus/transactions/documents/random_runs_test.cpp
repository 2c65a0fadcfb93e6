// Whatever is entered, changed, deleted or cut off, the books agree afterwards.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <random>

#include "base/include/account_table.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "platform/framework/events.h"
#include "tests/support/document_fixture.h"

namespace {

using enum DocKind;

// The document that a station was working on when it was killed, in memory that outlives it.
struct WorkedOn {
  std::atomic<bool> known{false};
  DocKind kind{};
  TagDocKey key;
};

class RandomClerk {
 public:
  explicit RandomClerk(unsigned seed, WorkedOn* workedOn = nullptr)
      : random_(seed), workedOn_(workedOn) {}

  void WorkOnOneDocument() {
    Clerk clerk(kDocKinds[Below(std::size(kDocKinds))].kind);
    if (!Begin(clerk)) return;
    Note(clerk);
    for (int steps = 1 + Below(5); steps > 0; --steps) {
      Step(clerk);
      Note(clerk);
    }
    if (Below(6) == 0 && DocDelete(clerk.state)) return static_cast<void>(ZqFxCommit());

    const bool hasFreight = IsBilling(clerk.state.kind) && clerk.state.info().isPosted;
    if (hasFreight) DocSetFreight(clerk.state.document, Below(3) * 4.35);
    if (clerk.state.Is(kInvoice)) clerk.header.payment = Below(2) * 12.5;
    clerk.Save();
  }

 private:
  int Below(size_t count) { return random_() % count; }

  void Note(const Clerk& clerk) {
    if (!workedOn_ || !clerk.state.document.onFile) return;
    workedOn_->known = false;
    workedOn_->kind = clerk.state.kind;
    workedOn_->key = clerk.header.key;
    workedOn_->known = true;
  }

  std::optional<TagDocHdr> AnyDocument(DocKind kind) {
    auto all = Books().All<TagDocHdr>(DocKindOf(kind).headers);
    std::erase_if(all, [kind](const TagDocHdr& header) {
      return header.deleted || header.key.docClass != DocKindOf(kind).docClass;
    });
    return all.empty() ? std::nullopt : std::optional(all[Below(all.size())]);
  }

  bool Begin(Clerk& clerk) {
    const DocKind kind = clerk.state.kind;
    const auto order = AnyDocument(kPurchaseOrder);
    if (kind == kMerchandiseReceived && order && Below(2) == 0) {
      return DocOpenNewReceipt(clerk.state, *order) && clerk.WriteHeader();
    }
    const auto old = AnyDocument(kind);
    if (old && (Below(2) == 0 || kind == kRecurringInvoice)) return clerk.Open(old->key);
    clerk.Start(IsBilling(kind) ? "ACME" : "MILL");
    return true;
  }

  void Step(Clerk& clerk) {
    if (Below(6) == 0) return ChangeHeader(clerk);
    const auto lines = clerk.Lines();
    const size_t place = Below(lines.size() + 1);
    std::optional<LineEdit> edit;
    if (place < lines.size() && Below(4) != 0) {
      edit.emplace(clerk.state, lines[place]);
    } else {
      edit.emplace(clerk.state, place == 0 ? kNoLineAbove : *lines[place - 1].line);
    }
    ChangeLine(clerk, *edit);
    EXPECT_TRUE((Below(6) == 0 && edit->Delete()) || edit->Accept());
    ZqFxCommit();
  }

  void ChangeLine(Clerk& clerk, LineEdit& edit) {
    constexpr std::string_view kItems[] = {"MUG", "EGG", "PIN", "C MISC", "M LATE", "BAG", "FIX"};
    const DocKind kind = clerk.state.kind;
    if (edit.empty() || Below(4) == 0) clerk.SetItem(edit, kItems[Below(IsBilling(kind) ? 7 : 5)]);
    const bool takesAmount = edit.line().IsAmountLine() ? clerk.state.MovesStockAtEntry()
                                                        : edit.line().kind == DocLineKind::kCode;
    if (edit.line().IsAmountLine()) {
      // An order is never cut below what has been received of it.
      clerk.SetQuantity(edit, Below(30) + (kind == kPurchaseOrder ? *edit.line().shipped : 0));
      if (kind == kInvoice && Below(4) == 0) edit.SetShipped(Below(30));
      if (Below(2) == 0) edit.SetPrice(Below(99999) / 1e4, Below(3) * 7.5);
    }
    if (takesAmount && Below(2) == 0) edit.SetExtended(Below(9999) / 100.0);
  }

  void ChangeHeader(Clerk& clerk) {
    TagDocEntryState& state = clerk.state;
    if (state.Is(kRecurringInvoice)) return;
    if (IsBilling(state.kind)) {
      DocHdrDefaults(state, *DocHdrCustomerCheck(state, Below(2) ? "ACME" : "BOLT"));
    }
    if (state.MovesStockAtEntry()) clerk.header.updatePayables = Below(3) != 0;
    clerk.header.yourReference = Below(2) ? "" : "REF";
    EXPECT_TRUE(DocTaxCodeRead(state, Below(2) ? "STATE" : "LOCAL"));
    EXPECT_TRUE(DocHdrSetDate(state, Date(2026 + Below(2), 1 + Below(12), 9)));
    EXPECT_TRUE(clerk.WriteHeader());
  }

  std::mt19937 random_;
  WorkedOn* workedOn_;
};

class DocRandomTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    books.Change<TagTaxTable>(FileNo::kTaxCodes, "LOCAL",
                              [](TagTaxTable& tax) { tax.taxFreight = true; });
  }

  // The station answers no message about running short, so nothing may run out of stock there.
  void AllowNegativeStock() {
    for (const auto* code : {"MUG", "EGG"}) {
      ChangeProduct(code, [](TagProduct& item) { item.tracking = InventoryTracking::kNegative; });
    }
  }

  // At a station that its alarm kills. Stock that may go below nothing still refuses to give up a
  // receipt whose worth a return took since, so the station answers that refusal.
  void WorkUntilKilled(RandomClerk& clerk) {
    while (!HasFailure()) {
      user.Start([&] { clerk.WorkOnOneDocument(); });
      while (!user.Finished() && !HasFailure()) user.Dismiss("valued below zero");
    }
  }

  // With all that is unposted, over both years.
  void ExpectTrialBalanceBalances() {
    DocBooks files(kInvoice);
    AcctTable table;
    ASSERT_TRUE(files.Open() && AcctTableBuild(table, files.accounts, files.periods,
                                               2 * files.periods.periodsPerYear, files.interface));
    double debits = 0, credits = 0;
    for (const TagAccount& account : table.entries) {
      if (account.kind != AccountKind::kDetail) continue;
      for (const double amount : account.periodAmounts) {
        (IsDebitNormal(account.group) ? debits : credits) += amount;
      }
    }
    EXPECT_NEAR(debits, credits, 0.004);
    EXPECT_GT(std::abs(debits - books.Balance("1310")), 1) << "nothing unposted was counted";
  }

  // Each salesperson holds the subtotals of the invoices, less the returns, that name them.
  void ExpectSalesAgree() {
    std::map<std::string, double> sales;
    for (const TagDocHdr& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
      const double sign = header.key.docClass == DocClass::kReturn ? -1 : 1;
      sales[header.salesperson.str()] += sign * header.subtotal;
    }
    for (const char* code : {"DM", "LO"}) EXPECT_NEAR(SalesOf(code), sales[code], 0.004) << code;
  }

  // Opened, its header accepted and saved, as a user who comes back to it does.
  void SaveAgain(DocKind kind, const TagDocKey& key) {
    Clerk clerk(kind);
    ASSERT_TRUE(clerk.Open(key) && clerk.WriteHeader());
    clerk.Save();
  }

  // The document that the station worked on, and the newest of each kind, which it may have begun
  // before it could say so.
  void ResaveWhatWasLeft(const WorkedOn& workedOn) {
    std::vector<std::pair<DocKind, TagDocKey>> left;
    if (workedOn.known) left.emplace_back(workedOn.kind, workedOn.key);
    for (const DocKindInfo& info : kDocKinds) {
      std::optional<TagDocKey> newest;
      for (const TagDocHdr& header : books.All<TagDocHdr>(info.headers)) {
        if (header.key.docClass == info.docClass) newest = header.key;
      }
      if (newest) left.emplace_back(info.kind, *newest);
    }
    for (const auto& [kind, key] : left) {
      const auto header = books.Find<TagDocHdr>(DocKindOf(kind).headers, DocKeyValue(key));
      if (header && !header->deleted) SaveAgain(kind, key);
    }
  }

  void OpenAndSaveAll() {
    for (const DocKindInfo& info : kDocKinds) {
      Clerk clerk(info.kind);
      for (const TagDocHdr& header : books.All<TagDocHdr>(info.headers)) {
        if (header.deleted || header.key.docClass != info.docClass) continue;
        ASSERT_TRUE(clerk.Open(header.key) && clerk.WriteHeader());
        clerk.Save();
      }
    }
  }
};

class DocSeededTest : public DocRandomTest, public testing::WithParamInterface<unsigned> {};
INSTANTIATE_TEST_SUITE_P(Seeds, DocSeededTest, testing::Values(1, 2, 3));

TEST_P(DocSeededTest, TheBooksAgreeAfterEveryDocument) {
  RandomClerk clerk(GetParam());
  for (int round = 0; round < 120 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    user.Start([&] { clerk.WorkOnOneDocument(); });
    while (!user.Finished()) {
      user.Dismiss(user.Sees("committed")    ? "committed"
                   : user.Sees("below zero") ? "valued below zero"
                                             : "available");
    }
    ExpectBooksAgree();
  }
  double sales = 0;
  for (const TagDocHdr& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
    sales += header.key.docClass == DocClass::kReturn ? -header.subtotal : *header.subtotal;
  }
  EXPECT_NEAR(SalesOf("DM") + SalesOf("LO"), sales, 0.004);
  ExpectTrialBalanceBalances();
}

TEST_F(DocRandomTest, AKilledStationLeavesNoLockAndNothingThatASaveCannotMend) {
  AllowNegativeStock();
  for (unsigned round = 1; round <= 20 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const pid_t station = StartStation([this, round] {
      ualarm(20'000 + round * 7'919, 0);
      RandomClerk clerk(round);
      WorkUntilKilled(clerk);
    });
    const int end = EndOf(station);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM);
    OpenAndSaveAll();
    ExpectBooksAgree();
    ExpectSalesAgree();
  }
  EXPECT_GT(books.Count(FileNo::kBillingLines), 0);
  ExpectTrialBalanceBalances();
}

// Where a station is killed while it changes a saved invoice of ACME's.
enum class KillPoint { kAfterLine, kAfterHeader, kAfterHeaderOfAnotherCustomer, kAfterSave };

class SalesKillTest : public DocRandomTest, public testing::WithParamInterface<KillPoint> {};
std::string NameOf(const testing::TestParamInfo<KillPoint>& point) {
  constexpr const char* kNames[] = {"AfterLine", "AfterHeader", "AfterHeaderOfAnotherCustomer",
                                    "AfterSave"};
  return kNames[static_cast<int>(point.param)];
}
INSTANTIATE_TEST_SUITE_P(Points, SalesKillTest,
                         testing::Values(KillPoint::kAfterLine, KillPoint::kAfterHeader,
                                         KillPoint::kAfterHeaderOfAnotherCustomer,
                                         KillPoint::kAfterSave),
                         NameOf);

TEST_P(SalesKillTest, TheSalespeopleHoldTheSubtotalsOnceTheInvoiceIsSavedAgain) {
  const TagDocKey key = Enter(kInvoice, {{"MUG", 2}});
  const KillPoint point = GetParam();
  const pid_t station = StartStation([&] {
    Clerk clerk(kInvoice);
    ASSERT_TRUE(clerk.Open(key) && clerk.AddLine("PIN", 3));
    if (point == KillPoint::kAfterLine) raise(SIGKILL);
    if (point == KillPoint::kAfterHeaderOfAnotherCustomer) {
      DocHdrDefaults(clerk.state, *DocHdrCustomerCheck(clerk.state, "BOLT"));
    }
    ASSERT_TRUE(clerk.WriteHeader());
    if (point != KillPoint::kAfterSave) raise(SIGKILL);
    clerk.Save();
    raise(SIGKILL);
  });
  const int end = EndOf(station);
  ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGKILL);

  SaveAgain(kInvoice, key);
  ExpectBooksAgree();
  ExpectSalesAgree();
  EXPECT_NEAR(SalesOf("DM") + SalesOf("LO"), 2 * 6.5 + 3 * 1.1, 0.004);
}

// Only on demand, as QUILLET_SALES_KILLS=1000 (the number of kills): it takes minutes.
TEST_F(DocRandomTest, ManyRandomKillsLeaveTheSalespeopleRight) {
  const char* asked = std::getenv("QUILLET_SALES_KILLS");
  if (!asked) GTEST_SKIP() << "QUILLET_SALES_KILLS is not set";
  const int kills = std::atoi(asked);
  AllowNegativeStock();
  auto* workedOn = new (mmap(nullptr, sizeof(WorkedOn), PROT_READ | PROT_WRITE,
                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) WorkedOn;
  for (int round = 1; round <= kills && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    workedOn->known = false;
    const pid_t station = StartStation([=, this] {
      ualarm(5'000 + round * 7'919 % 60'000, 0);
      RandomClerk clerk(round, workedOn);
      WorkUntilKilled(clerk);
    });
    const int end = EndOf(station);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM);
    ResaveWhatWasLeft(*workedOn);
    ExpectSalesAgree();
  }
  munmap(workedOn, sizeof(WorkedOn));
  OpenAndSaveAll();
  ExpectBooksAgree();
  ExpectSalesAgree();
}

TEST_F(DocRandomTest, TwoStationsInvoicingAtOnceGetDifferentNumbers) {
  constexpr int kEach = 15;
  const auto invoicing = [this](std::string_view item) {
    return StartStation([=, this] {
      for (int count = 0; count < kEach; ++count) Enter(kInvoice, {{item, 1}});
    });
  };
  for (const pid_t station : {invoicing("MUG"), invoicing("EGG")}) EXPECT_EQ(EndOf(station), 0);

  EXPECT_EQ(books.Count(FileNo::kBillingHeaders), 2 * kEach);
  EXPECT_FALSE(Header(kInvoice, 2 * kEach).deleted);
  EXPECT_NEAR(SalesOf("DM"), kEach * (6.5 + 0.25), 0.004);
  ExpectBooksAgree();
}

}  // namespace
