#include "base/include/numbering.h"

#include <fmt/core.h>

#include "base/include/records/document.h"
#include "messages/ledger.h"
#include "platform/recmgr/recmgr.h"
#include "tests/base/core/files/files_test.h"

namespace {

using NumberingTest = FilesTest;

TEST_F(NumberingTest, DocumentNumberHasTheFormOfItsKind) {
  const struct {
    TransKind kind;
    uint32_t last;
    bool typedFreely;
    std::string text;
  } cases[] = {
      {TransKind::kReceivables, 41, true, "00042"},
      {TransKind::kInvoice, 41, false, "0000000042"},
      {TransKind::kInvoice, 41, true, "42         "},
      {TransKind::kRecurringInvoice, 41, true, "0000000042"},
      {TransKind::kInvoice, UINT32_MAX, false, "4294967296"},
  };
  Create(FileNo::kGeneral);
  for (const auto& [kind, last, typedFreely, text] : cases) {
    TagTransInfo counters;
    counters.lastNumber[kind] = last;
    counters.forms[kind].assignOwnNumber = typedFreely;
    Save(counters);
    EXPECT_EQ(DocNextNumberText(kind, Numbering::kLook), text);
    EXPECT_EQ(DocNextNumberText(kind, Numbering::kTake), text);
    EXPECT_NE(DocNextNumberText(kind, Numbering::kLook), text);
  }
}

TEST_F(NumberingTest, OrdersAndReceiptsAdvanceTogether) {
  Create(FileNo::kGeneral);
  TagTransInfo counters;
  counters.lastNumber[TransKind::kPurchaseOrder] = 5;
  counters.lastNumber[TransKind::kMerchandiseReceived] = 9;
  Save(counters);
  EXPECT_EQ(DocNextNumber(TransKind::kPurchaseOrder, Numbering::kTake), 6);
  EXPECT_EQ(DocNextNumber(TransKind::kMerchandiseReceived, Numbering::kTake), 11);
  EXPECT_EQ(DocNextNumber(TransKind::kPurchaseOrder, Numbering::kLook), 8);
  EXPECT_EQ(DocNextNumber(TransKind::kPurchaseReturn, Numbering::kLook), 1);
}

class JournalNumberingTest : public NumberingTest {
 protected:
  void SetUp() override {
    NumberingTest::SetUp();
    Create(FileNo::kJournals);
    Create(FileNo::kGLTranHeaders);
    ASSERT_EQ(FileOpenList(journals, headers), Status::kOk);
  }
  Result<std::string> Next(Numbering numbering, std::string_view code) {
    return JournalNextNumber(numbering, journals, headers, code);
  }
  void AddEntry(std::string_view code, int entry) {
    TagGLTranHdr header;
    header.journal = code;
    header.entry = fmt::format("{:05}", entry);
    ASSERT_TRUE(headers.Insert(header));
  }

  DataFile<TagJournalCode> journals{FileNo::kJournals};
  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
};

TEST_F(JournalNumberingTest, JournalIsCreatedOnFirstUseAndStartsOverAfter99999) {
  EXPECT_EQ(*Next(Numbering::kLook, "GJ"), "00001");
  EXPECT_EQ(*Next(Numbering::kTake, "GJ"), "00001");
  EXPECT_EQ(*Next(Numbering::kTake, "GJ "), "00002");

  ASSERT_TRUE(journals.Insert({Text<7>("SU"), 99999}));
  EXPECT_EQ(*Next(Numbering::kLook, "SU"), "00001");
  EXPECT_EQ(journals.Find("SU")->lastEntry, 99999);
  EXPECT_EQ(*Next(Numbering::kTake, "SU"), "00001");
  EXPECT_EQ(journals.Find("SU")->lastEntry, 1);
}

// Entries of the journal on file are passed over, also where the numbers start over, and those of
// another journal are not.
TEST_F(JournalNumberingTest, ANumberOnFileIsPassedOver) {
  for (const int entry : {1, 2, 4, 99999}) AddEntry("GJ", entry);
  AddEntry("CH", 5);
  ASSERT_TRUE(journals.Insert({Text<7>("GJ"), 99998}));
  ASSERT_TRUE(journals.Insert({Text<7>("CH"), 4}));
  EXPECT_EQ(*Next(Numbering::kLook, "GJ"), "00003");
  EXPECT_EQ(*Next(Numbering::kTake, "GJ"), "00003");
  EXPECT_EQ(*Next(Numbering::kTake, "GJ"), "00005");
  EXPECT_EQ(journals.Find("GJ")->lastEntry, 5);
  EXPECT_EQ(*Next(Numbering::kTake, "CH"), "00006");
}

TEST_F(JournalNumberingTest, AJournalWithEveryNumberTakenSaysSo) {
  {
    RecMgrTransaction transaction;
    for (int entry = 1; entry <= 99999; ++entry) AddEntry("GJ", entry);
    transaction.Commit();
  }
  Result<std::string> number{std::string()};
  user.Start([&] { number = Next(Numbering::kTake, "GJ"); });
  EXPECT_TRUE(user.Sees("journal GJ,"));
  user.Dismiss(Msg::kJournalNumbersUsedUp);
  EXPECT_EQ(number.status(), Status::kDuplicateKey);
  EXPECT_EQ(journals.Find("GJ")->lastEntry, 0);
}

// A deleted document is known by its flag, so a receipt whose reference was typed as DELETED
// still holds its account.
TEST_F(NumberingTest, OnlyALiveUnpostedDocumentHoldsItsAccount) {
  Create(FileNo::kPurchasingHeaders);
  DataFile<TagDocHdr> headers{FileNo::kPurchasingHeaders};
  ASSERT_TRUE(headers.Open());
  const auto add = [&](std::string_view number, bool posted, bool deleted,
                       std::string_view reference) {
    TagDocHdr header{.key = {DocClass::kInvoice, Text<11>(number)}};
    header.posted = posted;
    header.deleted = deleted;
    header.yourReference = reference;
    header.updatePayables = false;
    header.purchasesAccount = "2150";
    ASSERT_TRUE(headers.Insert(header));
  };
  add("1", true, false, "");
  add("2", false, true, "DELETED");
  EXPECT_FALSE(PurchaseOrderCodeInUse("2150", DocClass::kInvoice));
  add("3", false, false, "DELETED");
  EXPECT_TRUE(PurchaseOrderCodeInUse("2150", DocClass::kInvoice));
  EXPECT_FALSE(PurchaseOrderCodeInUse("215", DocClass::kInvoice));
  EXPECT_FALSE(PurchaseOrderCodeInUse("2150", DocClass::kReturn));
}

}  // namespace
