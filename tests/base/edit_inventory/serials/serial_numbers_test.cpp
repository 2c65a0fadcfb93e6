#include "base/include/serial_numbers.h"

#include <gmock/gmock.h>

#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"
#include "menus/transactions/assembly/serial_entry.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/other_station.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SerialNumbersTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "MIXER", .serialNumbers = true});
    AddProduct({.code = "MUG"});
  }

  // Each as its number, its flag and its date.
  static std::vector<std::string> Numbers() {
    SerialFiles files;
    EXPECT_TRUE(files.Open());
    std::vector<std::string> numbers;
    for (const TagSerialNumber& number : files.numbers.All()) {
      numbers.push_back(number.serial.str() + (number.available ? " in " : " out ") +
                        std::to_string((*number.date).number()));
    }
    return numbers;
  }

  void StartEntry(DocKind kind, TagDocLine& line, Date date, double quantity = 1) {
    header_.date = date;
    line.item = "MIXER";
    line.shipped = quantity;
    user.Start([this, kind, &line] { SerialNumberEntry(kind, header_, line); });
  }

  void Scan(std::initializer_list<std::string_view> serials) {
    for (const auto serial : serials) user.Enter("Serial Number", serial);
  }

  void AddHistory(std::string_view type, std::string_view date) {
    user.Enter("Transaction Type", type);
    user.Enter("Number", "17");
    user.Enter("Date", date);
    user.Press(Key::kEnter);
  }

  TagDocHdr header_;
  TagDocLine received_, sold_;
};

TEST_F(SerialNumbersTest, DocumentsMoveNumbersAndTheirDeletionMovesThemBack) {
  StartEntry(DocKind::kMerchandiseReceived, received_, Date(2026, 3, 1));
  EXPECT_FALSE(user.CanPress(Key::kF5));
  Scan({"A1", "A2"});
  user.Press(Key::kF10);
  StartEntry(DocKind::kInvoice, sold_, Date(2026, 3, 9));
  user.Press(Key::kF5);
  user.Choose("A2");
  Scan({"B7"});
  user.Press(Key::kF10);

  EXPECT_EQ(*received_.serialLinkId, 1);
  EXPECT_EQ(*sold_.serialLinkId, 2);
  EXPECT_THAT(Numbers(), ElementsAre("A1 in 20260301", "A2 out 20260309", "B7 out 20260309"));
  EXPECT_EQ(SerialDeleteDocLines(sold_.serialLinkId), Status::kOk);
  EXPECT_THAT(Numbers(), ElementsAre("A1 in 20260301", "A2 in 20260301"));
}

TEST_F(SerialNumbersTest, RowsAreCorrectedRepeatedAndDeleted) {
  StartEntry(DocKind::kInvoice, sold_, Date(2026, 3, 9), -3);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kFieldIsBlank);
  Scan({"A1", "A2", "A3"});
  user.Press(Key::kF3);
  EXPECT_EQ(user.Read("Serial Number"), "A3");
  user.Press(Key::kF6);
  user.Press(Key::kF10);

  StartEntry(DocKind::kInvoice, sold_, Date(2026, 3, 9), -3);
  Scan({"A9"});
  user.Press(Key::kF6);
  EXPECT_THAT(user.Rows().at(1), ElementsAre("2", "A3", "MIXER"));
  user.Enter("Product/Service", "MUG");
  user.Dismiss(Msg::kItemHasNoSerialNumbers);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_EQ(*sold_.serialLinkId, 1);
  EXPECT_THAT(Numbers(), ElementsAre("A3 in 20260309", "A9 in 20260309"));
}

TEST_F(SerialNumbersTest, EscapeLeavesNoRowsThatNoLinePointsTo) {
  StartEntry(DocKind::kMerchandiseReceived, received_, Date(2026, 3, 1));
  Scan({"A1"});
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_EQ(*received_.serialLinkId, 0);
  EXPECT_THAT(Numbers(), IsEmpty());
}

TEST_F(SerialNumbersTest, AUnitLeavesTheStockAndComesBackOnlyOnce) {
  StartEntry(DocKind::kMerchandiseReceived, received_, Date(2026, 3, 1));
  Scan({"A1"});
  user.Press(Key::kF10);
  StartEntry(DocKind::kInvoice, sold_, Date(2026, 3, 9));
  Scan({"A1"});
  user.Press(Key::kF10);

  TagDocLine line;
  const auto refused = [&](DocKind kind, double quantity, MessageId refusal) {
    line = {};
    StartEntry(kind, line, Date(2026, 3, 20), quantity);
    Scan({"A1"});
    user.Dismiss(refusal);
    user.Press(Key::kEsc);
    user.Answer(Msg::kAskLeaveScreen, "Yes");
  };
  refused(DocKind::kInvoice, 1, Msg::kSerialNotInStock);
  refused(DocKind::kPurchaseReturn, 1, Msg::kSerialNotInStock);
  TagDocLine returned;
  StartEntry(DocKind::kSalesReturn, returned, Date(2026, 3, 15));
  Scan({"A1"});
  user.Press(Key::kF10);
  refused(DocKind::kMerchandiseReceived, 1, Msg::kSerialAlreadyInStock);
  refused(DocKind::kInvoice, -1, Msg::kSerialAlreadyInStock);
  EXPECT_THAT(Numbers(), ElementsAre("A1 in 20260315"));
}

// A line taken back leaves the number where the other lines that hold it put it last.
TEST_F(SerialNumbersTest, TakingBackALineKeepsWhatTheOtherLinesDid) {
  SerialFiles files;
  ASSERT_TRUE(files.Open());
  const auto write = [&](int32_t linkId, SerialAction action, Date date) {
    const TagSerialDetail detail{.item = Text<15>("MIXER"),
                                 .serial = Text<21>("A1"),
                                 .action = action,
                                 .date = date,
                                 .linkId = linkId};
    ASSERT_TRUE(SerialWriteDetail(files, detail));
  };
  write(1, SerialAction::kAdd, Date(2026, 3, 1));
  write(2, SerialAction::kRemove, Date(2026, 3, 9));
  write(3, SerialAction::kRemove, Date(2026, 3, 12));
  EXPECT_EQ(SerialDeleteDocLines(3), Status::kOk);
  EXPECT_THAT(Numbers(), ElementsAre("A1 out 20260309"));
  EXPECT_EQ(SerialDeleteDocLines(2), Status::kOk);
  EXPECT_THAT(Numbers(), ElementsAre("A1 in 20260301"));
}

TEST_F(SerialNumbersTest, EachRowOfAnAdjustmentHasItsOwnLink) {
  user.Start(
      [] { SerialNumberEntry({.product = Text<15>("MIXER"), .kind = ProdTranKind::kTransferIn}); });
  Scan({"A1", "A2"});
  user.Press(Key::kF10);
  EXPECT_EQ(SerialDeleteDocLines(1), Status::kOk);
  EXPECT_THAT(Numbers(), ElementsAre("A2 in 0"));
}

TEST_F(SerialNumbersTest, TheScreenKeepsANumberInStepWithItsHistory) {
  user.Start(EditSerialNumbers);
  user.Enter("Product/Service code", "MUG");
  user.Dismiss(Msg::kItemHasNoSerialNumbers);
  user.Enter("Product/Service code", "MIXER");
  user.Enter("Serial number", "A1");
  user.Press(Key::kEnter);
  AddHistory("Merchandise Received", "01/05/26");
  EXPECT_EQ(user.Read("Available"), "Yes");
  AddHistory("Invoice", "01/20/26");
  EXPECT_THAT(Numbers(), ElementsAre("A1 out 20260120"));

  user.Press(Key::kUp);
  user.Press(Key::kShiftF6);
  EXPECT_THAT(Numbers(), ElementsAre("A1 in 20260105"));
  user.Press(Key::kUp);
  user.Press(Key::kShiftF6);
  EXPECT_THAT(Numbers(), ElementsAre("A1 out 0"));

  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteSerialNumber, "Yes");
  EXPECT_THAT(Numbers(), IsEmpty());
}

TEST_F(SerialNumbersTest, DetailsStayAsTheyAreWhenANumberCannotBeWritten) {
  StartEntry(DocKind::kMerchandiseReceived, received_, Date(2026, 3, 1));
  Scan({"A1", "A2"});
  user.Press(Key::kF10);
  const HeldByOtherStation<TagSerialNumber> held(FileNo::kSerialNumbers, {"MIXER", "A2"});
  SerialFiles files;
  ASSERT_TRUE(files.Open());

  EXPECT_FALSE(SerialWriteDetail(
      files,
      {.item = Text<15>("MIXER"), .serial = Text<21>("A2"), .action = SerialAction::kRemove}));
  user.Start([&] { EXPECT_NE(SerialDeleteDocLines(received_.serialLinkId), Status::kOk); });
  user.Dismiss("ZQASNUM");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(books.Count(FileNo::kSerialTranLines), 2);
  EXPECT_THAT(Numbers(), ElementsAre("A1 in 20260301", "A2 in 20260301"));
}

using SampleSerialNumbersTest = SampleCompanyTest;

TEST_F(SampleSerialNumbersTest, EveryMixerInStockHasItsNumber) {
  SerialFiles files;
  ASSERT_TRUE(files.Open());
  int available = 0;
  for (const TagSerialNumber& number : files.numbers.Matching("MIXER")) {
    if (number.available) ++available;
  }
  EXPECT_EQ(available, *ProductOnFile("MIXER").onHand);
}

}  // namespace
