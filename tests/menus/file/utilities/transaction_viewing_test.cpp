#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/product.h"
#include "messages/documents.h"
#include "messages/utilities.h"
#include "tests/support/company_test.h"

namespace {

TagGLTranLine Line(std::string_view journal, std::string_view entry, int16_t number) {
  TagGLTranLine line;
  line.journal = journal;
  line.entry = entry;
  line.line = number;
  line.account = "6210";
  return line;
}

class TransactionViewingTest : public CompanyTest {
 protected:
  // Opens the list of a file from the utilities screen.
  void View(std::string_view file) {
    user.Pick("File", "Utilities");
    user.Enter("File selection", file);
    user.Fill("File operation", "Transaction Viewing");
    user.Press(Key::kF10);
  }
  void Leave() {
    user.Press(Key::kEsc);  // the list
    user.Press(Key::kEsc);
    user.Answer("Yes");
  }
};

TEST_F(TransactionViewingTest, TheOnlyLineOfALedgerTransactionTakesItsHeaderWithIt) {
  TagGLTranHdr header;
  header.journal = "GJ";
  header.entry = "00001";
  books.Add(FileNo::kGLTranHeaders, header);
  books.Add(FileNo::kGLTranLines, Line("GJ", "00001", 10));

  View("26");
  EXPECT_EQ(user.Title(), "Look Up General Ledger Lines");
  ASSERT_EQ(user.Rows().size(), 1u);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransactionLine, "Yes");
  EXPECT_TRUE(user.Rows().empty());
  Leave();
  EXPECT_EQ(books.Count(FileNo::kGLTranLines), 0);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 0);
}

TEST_F(TransactionViewingTest, ALineWithOthersLeftKeepsItsReceivablesTransaction) {
  TagARAPTranHdr header;
  header.number = "00007";
  header.posted = false;
  books.Add(FileNo::kReceivablesTranHeaders, header);
  for (const int16_t number : {10, 15}) {
    books.Add(FileNo::kReceivablesTranLines, Line("AR", "00007", number));
  }

  View("6");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransactionLine, "No");
  EXPECT_EQ(user.Rows().size(), 2u);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransactionLine, "Yes");
  EXPECT_EQ(user.Rows().size(), 1u);
  Leave();
  EXPECT_EQ(books.Count(FileNo::kReceivablesTranLines), 1);
  EXPECT_EQ(books.Count(FileNo::kReceivablesTranHeaders), 1);
}

TEST_F(TransactionViewingTest, UnpostedAssembliesGiveBackWhatTheySetAside) {
  struct Case {
    std::string_view number;
    std::string_view product;
    AssemblyKind kind;
    double committed;  // after the deletion, from 10
  };
  const Case kCases[] = {{"00003", "BOLT", AssemblyKind::kAssemble, 8},
                         {"00004", "NUT", AssemblyKind::kDisassemble, 12}};
  for (const Case& test : kCases) {
    TagProduct product;
    product.code = test.product;
    product.tracking = InventoryTracking::kNormal;
    product.committed = 10;
    books.Add(FileNo::kProducts, product);
    TagAsmTranHdr header;
    header.number = test.number;
    header.posted = false;
    header.kind = test.kind;
    books.Add(FileNo::kAssemblyTranHeaders, header);
    TagAsmTranLine line;
    line.number = test.number;
    line.line = 10;
    line.component = test.product;
    line.needed = 3;
    line.shortage = 1;
    books.Add(FileNo::kAssemblyTranLines, line);
  }

  View("11");
  for (size_t deleted = 0; deleted < std::size(kCases); ++deleted) {
    user.Press(Key::kF6);
    user.Answer(Msg::kAskDeleteTransaction, "Yes");
  }
  Leave();
  EXPECT_EQ(books.Count(FileNo::kAssemblyTranHeaders), 0);
  EXPECT_EQ(books.Count(FileNo::kAssemblyTranLines), 0);
  const auto products = books.All<TagProduct>(FileNo::kProducts);
  ASSERT_EQ(products.size(), 2u);
  for (const Case& test : kCases) {
    const auto it = std::ranges::find_if(
        products, [&](const TagProduct& product) { return product.code == test.product; });
    ASSERT_NE(it, products.end());
    EXPECT_EQ(it->committed, test.committed) << test.product;
  }
}

TEST_F(TransactionViewingTest, ALineReceivedAgainstAnOrderOpensTheOrderAgain) {
  TagProduct product;
  product.code = "BOLT";
  product.tracking = InventoryTracking::kNormal;
  product.onHand = 20;
  books.Add(FileNo::kProducts, product);
  TagDocHdr order;
  order.key = {DocClass::kOrder, Text<11>("0000000009"), 0};
  books.Add(FileNo::kPurchaseOrderHeaders, order);
  TagDocLine ordered;
  ordered.key = order.key;
  ordered.line = 10;
  ordered.kind = DocLineKind::kProduct;
  ordered.item = "BOLT";
  ordered.orderLineId = 77;
  ordered.ordered = 10;
  ordered.shipped = 6;
  ordered.backOrdered = 4;
  books.Add(FileNo::kPurchaseOrderLines, ordered);
  TagDocHdr receipt;
  receipt.key = {DocClass::kInvoice, Text<11>("0000000001"), 0};
  receipt.posted = false;
  books.Add(FileNo::kPurchasingHeaders, receipt);
  TagDocLine received = ordered;
  received.key = receipt.key;
  received.shipped = 4;
  books.Add(FileNo::kPurchasingLines, received);

  View("40");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteTransactionLine, "Yes");
  Leave();
  EXPECT_EQ(books.Count(FileNo::kPurchasingLines), 0);
  EXPECT_EQ(books.Count(FileNo::kPurchasingHeaders), 0);
  const auto lines = books.All<TagDocLine>(FileNo::kPurchaseOrderLines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].shipped, 2);
  EXPECT_EQ(lines[0].backOrdered, 8);
}

TEST_F(TransactionViewingTest, ADocumentListHasItsTitleAloneAndAnEmptyListOnlyBeeps) {
  View("32");
  EXPECT_EQ(user.Title(), "Look Up Invoices");
  const int beeps = user.Beeps();
  user.Press(Key::kF6);
  EXPECT_EQ(user.Beeps(), beeps + 1);
  Leave();
}

TEST_F(TransactionViewingTest, OtherFilesAndGroupsAreRefused) {
  user.Pick("File", "Utilities");
  for (const std::string_view file : {"5", "1", "B", "85"}) {
    user.Enter("File selection", file);
    user.Fill("File operation", "Transaction Viewing");
    user.Press(Key::kF10);
    user.Dismiss(Msg::kUtilityFileNotAllowed);
  }
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

}  // namespace

namespace {

TEST_F(TransactionViewingTest, EveryListedFileOpensItsList) {
  for (const std::string_view file :
       {"4",  "3",  "7",  "6",  "8",  "11", "10", "13", "14", "18", "17", "21",
        "61", "27", "26", "32", "31", "39", "38", "41", "40", "36", "53"}) {
    View(file);
    EXPECT_FALSE(user.SeesField("File selection")) << file;
    EXPECT_TRUE(user.Title().starts_with("Look Up")) << file << ": " << user.Title();
    Leave();
  }
}

}  // namespace
