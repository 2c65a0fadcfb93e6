#include "base/include/numbering.h"

#include "base/include/records/document.h"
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

TEST_F(NumberingTest, JournalIsCreatedOnFirstUseAndStartsOverAfter99999) {
  Create(FileNo::kJournals);
  DataFile<TagJournalCode> journals{FileNo::kJournals};
  ASSERT_EQ(FileOpenList(journals), Status::kOk);
  EXPECT_EQ(*JournalNextNumber(Numbering::kLook, journals, "GJ"), "00001");
  EXPECT_EQ(*JournalNextNumber(Numbering::kTake, journals, "GJ"), "00001");
  EXPECT_EQ(*JournalNextNumber(Numbering::kTake, journals, "GJ "), "00002");

  ASSERT_TRUE(journals.Insert({Text<7>("SU"), 99999}));
  EXPECT_EQ(*JournalNextNumber(Numbering::kLook, journals, "SU"), "00001");
  EXPECT_EQ(journals.Find("SU")->lastEntry, 99999);
  EXPECT_EQ(*JournalNextNumber(Numbering::kTake, journals, "SU"), "00001");
  EXPECT_EQ(journals.Find("SU")->lastEntry, 1);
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
