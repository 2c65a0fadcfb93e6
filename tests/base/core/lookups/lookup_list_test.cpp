#include "base/include/lookup_list.h"

#include "base/include/dictionary.h"
#include "base/include/screen.h"
#include "dictionary/cust_vend.h"
#include "messages/common.h"
#include "tests/base/core/lookups/lookup_test.h"
#include "tests/support/list_mouse.h"
#include "tests/support/printed_report.h"

namespace {

class LookupListTest : public LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    using namespace CustVendField;
    lookup.title = "Customers";
    lookup.columns = *DictReadColumns(FileNo::kCustomers, {kCode, kName, kCurrentBalance});
    KeyBarSetup(lookup.keys, kKeyDelete | kKeySwitchSort);
    LookupOfferSwitch(lookup);
    lookup.keys.Bind(Key::kF6, [this] { return LookupDeleteRecord(lookup, customers); });
  }
  void Show() {
    user.Start([this] { chosen = LookupShow(lookup) ? rows.current().code.str() : "none"; });
  }

  FileRows<TagCustVend> rows{customers};
  TagLookUp lookup{rows};
  std::string chosen;
};

TEST_F(LookupListTest, MovesThroughMoreRowsThanItShowsAndStopsAtTheEnds) {
  AddCustomers(40);
  Show();
  const int page = static_cast<int>(user.Rows().size());
  ASSERT_EQ(page, 14);
  EXPECT_EQ(user.Rows()[1], (Texts{"C002", "Trader 039", "203.00"}));

  const struct {
    Key key;
    int times;
    std::string_view highlighted, top;
  } kMoves[] = {
      {Key::kUp, 1, "C001", "C001"},       {Key::kDown, 13, "C014", "C001"},
      {Key::kDown, 1, "C015", "C002"},     {Key::kUp, 1, "C014", "C002"},
      {Key::kPageDown, 1, "C028", "C016"}, {Key::kPageDown, 1, "C040", "C027"},
      {Key::kDown, 1, "C040", "C027"},     {Key::kPageUp, 1, "C026", "C013"},
      {Key::kCtrlHome, 1, "C001", "C001"}, {Key::kCtrlEnd, 1, "C040", "C027"},
  };
  for (const auto& move : kMoves) {
    user.Press(move.key, move.times);
    EXPECT_EQ(Highlighted(), move.highlighted);
    EXPECT_EQ(FirstColumn().front(), move.top);
    EXPECT_EQ(std::ssize(user.Rows()), page);
  }
  user.Press(Key::kF10);
  EXPECT_EQ(chosen, "C040");
}

TEST_F(LookupListTest, ReadsOnlyAroundTheRowsOnShow) {
  AddCustomers(300);
  int reads = 0;
  rows.admit = [&](TagCustVend&) { return ++reads > 0; };
  lookup.start = "C150";
  Show();
  EXPECT_EQ(Highlighted(), "C150");
  EXPECT_LT(reads, 70);
}

TEST_F(LookupListTest, TypingSearchesTheColumnThatItIsSortedBy) {
  AddCustomers(40);
  Show();
  user.Type("c02");
  EXPECT_EQ(Highlighted(), "C020");
  user.Type("Z");
  EXPECT_EQ(Highlighted(), "C030");

  user.Press(Key::kShiftF9);
  EXPECT_EQ(Highlighted(), "C030");
  user.Type("trader 005");
  EXPECT_EQ(Highlighted(), "C036");
  user.Press(Key::kDown);
  EXPECT_EQ(Highlighted(), "C035");
  user.Type("zz");
  EXPECT_EQ(Highlighted(), "C001");

  // The file's other keys are by columns that this list does not show.
  user.Press(Key::kShiftF9);
  user.Type("C007");
  user.Press(Key::kEnter);
  EXPECT_EQ(chosen, "C007");
}

TEST_F(LookupListTest, TheMouseHighlightsSortsResizesAndChooses) {
  AddCustomers(40);
  Show();
  user.ClickCell(4, "Name");
  EXPECT_EQ(Highlighted(), "C005");
  user.ResizeWindow(800, 700);
  EXPECT_GT(user.Rows().size(), 14u);

  ClickHeading(user, 1);
  EXPECT_EQ(Highlighted(), "C005");
  EXPECT_EQ(FirstColumn().back(), "C001");
  user.Press(Key::kCtrlHome);
  DoubleClickRow(user, 2);
  EXPECT_EQ(chosen, "C038");
}

TEST_F(LookupListTest, DeletesOnlyWithPermissionAndOnYes) {
  AddCustomers(2);
  Show();
  user.Press(Key::kF6);
  EXPECT_EQ(user.Beeps(), 1);

  lookup.mayDelete = true;
  user.Press(Key::kF6);
  user.Cancel(Msg::kAskDeleteListEntry);
  EXPECT_EQ(books.Count(FileNo::kCustomers), 2);

  user.Press(Key::kDown);
  for (const Texts& left : {Texts{"C001"}, Texts{}}) {
    user.Press(Key::kF6);
    user.Answer(Msg::kAskDeleteListEntry, "Yes");
    EXPECT_EQ(FirstColumn(), left);
  }
  user.Press(Key::kEnter);
  EXPECT_FALSE(user.Finished());
  user.Press(Key::kEsc);
  EXPECT_EQ(chosen, "none");
}

TEST_F(LookupListTest, ARowDeletedElsewhereIsNotChosenNorIsItsNeighbour) {
  AddCustomers(3);
  Show();
  DataFile<TagCustVend> other{FileNo::kCustomers};
  ASSERT_TRUE(other.Open() && other.Find("C001") && other.Delete());

  user.Press(Key::kEnter);
  EXPECT_FALSE(user.Finished());
  EXPECT_EQ(FirstColumn(), (Texts{"C002", "C003"}));
}

TEST_F(LookupListTest, PrintsEveryRowInItsOrderWithTheColumnsThatFit) {
  AddCustomers(70);
  const auto more =
      DictReadColumns(FileNo::kCustomers, {CustVendField::kContact, CustVendField::kEmail});
  lookup.columns.insert(lookup.columns.end(), more->begin(), more->end());
  LookupOfferPrint(lookup);
  Show();
  user.Press(Key::kShiftF9);
  user.Press(Key::kF7);

  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Lines("Balance"), Texts(2, "Code Name Current Balance Contact"));
  const Texts lines = report.Lines("Trader");
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(lines.front(), "C070 Trader 001 7105.00");
  user.Press(Key::kEnter);
  EXPECT_EQ(chosen, "C001");
}

// Each heading is centred in its room and ruled under it; a text starts where its room starts and
// a number ends one place after it.
TEST_F(LookupListTest, APrintedListCentresItsHeadingsOverTheRoomOfTheirValues) {
  AddCustomers(1);
  LookupOfferPrint(lookup);
  Show();
  user.Press(Key::kF7);
  const std::vector<std::string> rows = PreviewReport(user).pages.at(0);
  const auto headings = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("Balance") != row.npos; });
  ASSERT_GE(rows.end() - headings, 3);
  // The code's room is 15, the name's 48 and the balance's 18, from 0, 16 and 65.
  EXPECT_EQ(headings->find("Code"), 5U);
  EXPECT_EQ(headings->find("Name"), 16U + 22);
  EXPECT_EQ(headings->find("Current Balance"), 65U + 1);
  EXPECT_EQ(*(headings + 1),
            std::string(15, '-') + ' ' + std::string(48, '-') + ' ' + std::string(18, '-'));
  const std::string& line = *(headings + 2);
  EXPECT_EQ(line.find("C001"), 0U);
  EXPECT_EQ(line.find("Trader 001"), 16U);
  EXPECT_EQ(line.find("101.50") + 6, 65U + 18 + 1);
  user.Press(Key::kEsc);
}

TEST_F(LookupListTest, RowsInMemoryShowWhatAKeyHasChanged) {
  struct Right {
    std::string name;
    bool granted = false;
  };
  std::vector<Right> rights{{"Billing"}, {"Cash"}, {"Ledger"}};
  MemoryRows<Right> memory(rights, [](const Right& right) { return right.name; });
  TagLookUp list(memory);
  list.columns = {
      ComputedColumn<Right>("Right", "%-20s", [](auto& right) { return right.name; }),
      ComputedColumn<Right>("Mark", "%c", [](auto& right) { return right.granted ? "Y" : ""; })};
  list.keys.Bind(Key::kF3, [&] {
    memory.current().granted = true;
    LookupSendMsg(list, Key::kDown);
    return Hook::kContinue;
  });

  user.Start([&] { LookupShow(list); });
  user.Type("c");
  user.Press(Key::kF3);
  EXPECT_EQ(user.Rows()[1], (Texts{"Cash", "Y"}));
  EXPECT_EQ(Highlighted(), "Ledger");
  user.Press(Key::kEsc);
}

}  // namespace
