#include <fmt/core.h>

#include <random>

#include "base/include/open_invoices.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/records/index_values.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

using enum OpenInvoiceType;
constexpr FileNo kReceivables = FileNo::kReceivablesOpenInvoices;
constexpr FileNo kPayables = FileNo::kPayablesOpenInvoices;

std::string Describe(const TagOpenInvoiceHdr& h) {
  return fmt::format(
      "{}/{} {}{}{} source {}{} line {} {} due {} {} dated {} {}% "
      "{:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f}",
      h.code.view(), h.invoice.view(), h.precedence, char(h.precedenceClass), char(h.type),
      char(h.source), h.sourceNumber.view(), *h.mainLineId, h.reference.view(),
      (*h.dueDate).number(), (*h.discountDate).number(), (*h.date).number(), *h.discountPercent,
      *h.balance, *h.discountAvailable, *h.discountTaken, *h.charges, *h.netBalance, *h.payments,
      *h.reducingMemos);
}

// Inserts, changes and deletes lines of a few invoices. No two lines get the same date.
class RandomLedger {
 public:
  RandomLedger(FileNo file, unsigned seed) : file_(file), lines_(file), random_(seed) {
    Books::Require(general_.Open());
    Books::Require(lines_.Open());
  }

  void Run(int steps) {
    ZqOIHeader header(file_, lines_);
    ASSERT_TRUE(header.Init());
    while (steps-- > 0 && !testing::Test::HasFailure()) {
      const int action = ids_.empty() ? 0 : Below(10);
      action < 3 ? Insert(header) : action < 8 ? Change(header) : Delete(header);
    }
  }

 private:
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }

  TagOpenInvoice AnyLine() {
    constexpr OpenInvoiceType kTypes[] = {kInvoice, kCreditMemo, kDebitMemo, kPayment,
                                          kFinanceCharge};
    TagOpenInvoice line = OpenItemLine({.code = Below(2) ? "A" : "AB",
                                        .invoice = std::to_string(Below(3)),
                                        .amount = (Below(200000) - 20000) / 100.0,
                                        .type = kTypes[Below(std::size(kTypes))],
                                        .date = Date(Below(9) * 1000 + ++serial_),
                                        .due = Date(2026, 2, 1 + Below(28)),
                                        .discountAvailable = Below(900) / 100.0,
                                        .discountTaken = Below(900) / 100.0,
                                        .reference = std::to_string(Below(1000))});
    line.sourceNumber = std::to_string(serial_);
    line.discountPercent = static_cast<float>(Below(5));
    line.precedence = ZqOIHeader::GetPrecedence(file_, line.precedenceClass);
    return line;
  }

  void Insert(ZqOIHeader& header) {
    TagOpenInvoice line = AnyLine();
    ASSERT_EQ(OpenInvInsert(general_, lines_, file_, line, header), Status::kOk);
    ids_.push_back(line.lineId);
  }

  void Change(ZqOIHeader& header) {
    const TagOpenInvoice before = *OpenInvFind(lines_, ids_[Below(ids_.size())]);
    const TagOpenInvoice other = AnyLine();
    TagOpenInvoice line = before;
    switch (Below(6)) {
      case 0: line.reference = other.reference; break;
      case 1: line.date = other.date; break;
      case 2: line.invoice = other.invoice; break;
      case 3: line.amount = other.amount; break;
      case 4: line = other, line.lineId = before.lineId; break;
      default: break;
    }
    header.SaveDtlBeforeModification(before);
    ASSERT_TRUE(lines_.Update(line));
    ASSERT_TRUE(header.UpdateDtlModification(line));
  }

  void Delete(ZqOIHeader& header) {
    const auto id = ids_.begin() + Below(ids_.size());
    if (Below(2)) {
      ASSERT_TRUE(OpenInvDelete(lines_, file_, *id));
    } else {
      ASSERT_TRUE(header.UpdateDtlDeletion(*OpenInvFind(lines_, *id)));
      ASSERT_TRUE(lines_.Delete());
    }
    ids_.erase(id);
  }

  FileNo file_;
  SettingsFile general_;
  DataFile<TagOpenInvoice> lines_;
  std::mt19937 random_;
  std::vector<int32_t> ids_;
  int serial_ = 0;
};

class OpenInvoiceHeaderTest : public CompanyTest {
 protected:
  std::vector<std::string> Headers(FileNo file) {
    std::vector<std::string> all;
    for (const auto& header : books.All<TagOpenInvoiceHdr>(ZqOIHeader::GetHdrFileId(file))) {
      all.push_back(Describe(header));
    }
    return all;
  }
};

TEST_F(OpenInvoiceHeaderTest, EqualsTheRebuiltHeaderAfterAnyRunOfChanges) {
  for (const FileNo file : {kReceivables, kPayables}) {
    RandomLedger ledger(file, static_cast<unsigned>(file));
    for (int round = 0; round < 25; ++round) {
      ledger.Run(20);
      const auto kept = Headers(file);
      ASSERT_EQ(OpenInvBuildHeaders(), Status::kOk);
      ASSERT_EQ(kept, Headers(file)) << "round " << round;
    }
    EXPECT_FALSE(Headers(file).empty());
  }
}

TEST_F(OpenInvoiceHeaderTest, MemosCountByTheirLedger) {
  for (const auto add : {AddReceivable, AddPayable}) {
    add({.code = "A", .invoice = "1", .amount = 40, .type = kPayment, .discountTaken = 2});
    add({.code = "A", .invoice = "1", .amount = 100, .type = kDebitMemo});
    add({.code = "A", .invoice = "1", .amount = 30, .type = kCreditMemo});
  }
  const auto owed = books.Get<TagOpenInvoiceHdr>(FileNo::kReceivablesOpenHeaders, {"A", "1"});
  EXPECT_EQ(owed.type, kDebitMemo);
  EXPECT_EQ(*owed.balance, 30);
  EXPECT_EQ(*owed.netBalance, 28);
  EXPECT_EQ(*owed.reducingMemos, 30);
  const auto owing = books.Get<TagOpenInvoiceHdr>(FileNo::kPayablesOpenHeaders, {"A", "1"});
  EXPECT_EQ(owing.type, kCreditMemo);
  EXPECT_EQ(*owing.charges, 30);
  EXPECT_EQ(*owing.netBalance, -112);
}

TEST_F(OpenInvoiceHeaderTest, LetsTheOwnerOfTheLinesWalkOnFromADeletedLine) {
  for (const auto invoice : {"1", "2", "3"}) {
    AddReceivable({.code = "A", .invoice = invoice, .amount = 10});
    AddReceivable({.code = "A", .invoice = invoice, .amount = 10, .type = kPayment});
  }
  DataFile<TagOpenInvoice> lines{kReceivables};
  Books::Require(lines.Open());
  ZqOIHeader header(kReceivables, lines);
  ASSERT_TRUE(header.Init());
  for (const TagOpenInvoice& line : lines.All()) {
    ASSERT_TRUE(lines.Delete());
    ASSERT_TRUE(header.UpdateDtlDeletion(line));
  }
  EXPECT_EQ(books.Count(kReceivables), 0);
  EXPECT_TRUE(Headers(kReceivables).empty());
}

TEST_F(OpenInvoiceHeaderTest, LineIdsPassHistoryAndTakenIdsAndStartOverAtTheLimit) {
  const auto nextId = [] { return *AddReceivable({.code = "A", .invoice = "1"}).lineId; };
  const auto setCounter = [this](int32_t id) {
    books.ChangeSettings<TagIndexValues>([id](auto& values) { values.receivables = id; });
  };
  books.Add(FileNo::kCustomerHistoryDetail, TagHistDetail{.line = {.lineId = 70}});
  EXPECT_EQ(nextId(), 71);
  EXPECT_EQ(AddPayable({.code = "A", .invoice = "1"}).lineId, 1);
  setCounter(70);
  EXPECT_EQ(nextId(), 72);
  setCounter(INT32_MAX);
  EXPECT_EQ(nextId(), 1);
}

}  // namespace
