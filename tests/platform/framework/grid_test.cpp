#include "platform/framework/cell_list.h"
#include "platform/framework/line_list.h"
#include "tests/platform/framework/layout_fixture.h"

namespace {

using testing::ElementsAre;
using Row = ScriptedUser::Row;

constexpr std::string_view kDocumentLayout = R"(
window "Document"
field 1 "Number:" "%-10s"
field 2 "Customer:" "%-30s"
lines 4
  field 1 "Item" "%-14s"
  display 2 "Description" "%-30s"
  field 3 "Price" "%11.2f"
footer
  columns
    column
      field 1 "Freight:" "%11.2f"
      field 2 "Reference:" "%-11s"
)";

enum { kNumber = 1, kCustomer };
enum { kItem = 1, kDescription, kPrice };
enum { kFreight = 1, kReference };

class LineListTest : public LayoutFixture {
 protected:
  struct Line {
    std::string item;
    double price = 0;
  };

  LineListTest() {
    RefuseBad(lines, kItem);
    lines.onShowLine = [this](const Line& line) {
      lines.SetText(kItem, line.item);
      lines.SetNumber(kPrice, line.price);
    };
    lines.onLeaveLine = [this] { return Accept(); };
    form.keys().Add({Key::kF10, "OK", false, true, true, Noting("F10", Hook::kEndForm)});
    form.keys().Bind(Key::kShiftF6, [this] {
      lines.RemoveCurrent();
      return Hook::kLinesChanged;
    });
  }

  Hook Accept() {
    const Line line{lines.Text(kItem), lines.Number(kPrice)};
    if (line.price < 0) return lines.GoTo(kPrice);
    if (lines.current()) {
      *lines.current() = line;
    } else if (!line.item.empty()) {
      lines.Append(line);
    }
    return Hook::kLineAccepted;
  }

  Window window{UseLayout(kDocumentLayout)};
  Form form{window};
  LineList<Line> lines{form};
};

// Prices typed down their column pass a line whose price is closed without landing in its item.
TEST_F(LineListTest, AnArrowOntoAClosedColumnRestsOnTheLine) {
  for (const char* item : {"nuts", "fixed", "bolts"}) lines.Append({item, 1});
  lines.onEnterLine = [this] {
    lines.Protect(kPrice, lines.current() && lines.current()->item == "fixed");
    return Hook::kContinue;
  };
  Run(form);
  user.Press(Key::kPageDown);
  user.Fill("Price", "2");
  user.Press(Key::kDown);
  EXPECT_EQ(user.CursorField(), "");
  user.Type("9");
  user.Press(Key::kDown);
  EXPECT_EQ(user.CursorField(), "Price");
  user.Press(Key::kUp);
  user.Press(Key::kShiftTab);
  EXPECT_EQ(user.CursorField(), "Item");
  user.Press(Key::kTab);
  EXPECT_EQ(user.CurrentRow(), 2);
  EXPECT_THAT(user.Rows(), ElementsAre(Row{"nuts", "", "2.00"}, Row{"fixed", "", "1.00"},
                                       Row{"bolts", "", "1.00"}));
}

TEST_F(LineListTest, LinesAreAddedOnTheBlankLineChangedAndRemoved) {
  Run(form);
  user.Type("1\nAcme\nnuts\n2\nbolts\n3\n");
  EXPECT_THAT(user.Rows(), ElementsAre(Row{"nuts", "", "2.00"}, Row{"bolts", "", "3.00"}));

  user.Press(Key::kUp, 2);
  user.Press(Key::kShiftF6);
  user.Fill("Price", "4");
  user.Press(Key::kUp);
  EXPECT_EQ(user.CursorField(), "Customer");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].item, "bolts");
  EXPECT_EQ(lines[0].price, 4);
}

TEST_F(LineListTest, ALongListScrollsAndNoClickLeavesARefusedLine) {
  for (int i = 0; i < 10; ++i) lines.Append({"item " + std::to_string(i)});
  Run(form);
  user.ClickCell(3, "Price");
  user.Press(Key::kDown, 2);
  EXPECT_EQ(user.Rows().front().front(), "item 2");
  EXPECT_EQ(lines.currentIndex(), 5u);

  user.Type("-1");
  user.ClickCell(0, "Item");
  user.Click("Number");
  user.Click("OK");
  EXPECT_EQ(lines.currentIndex(), 5u);
  EXPECT_EQ(user.CursorField(), "Price");
  EXPECT_THAT(calls, ElementsAre());

  user.Type("1");
  user.Click("Number");
  EXPECT_EQ(user.CursorField(), "Number");
  EXPECT_EQ(lines[5].price, 1);
}

// A line's own hooks answer apart from the form's: starting over is not taken for a stored line.
TEST_F(LineListTest, AHookInTheLinesMayStartTheFormOver) {
  form.onStart = Noting("start");
  lines.OnExit(
      kItem, [this] { return lines.Text(kItem) == "again" ? Hook::kStartOver : Hook::kContinue; });
  Run(form);
  user.Type("1\nAcme\nagain\n");
  EXPECT_THAT(calls, ElementsAre("start", "start"));
  EXPECT_EQ(user.CursorField(), "Number");
  EXPECT_TRUE(lines.empty());
}

// A header form, one form for each row and a footer form take turns in one window.
class StagedFormsTest : public LayoutFixture {
 protected:
  void RunStages() {
    Section stage = Section::kHeader;
    for (int row = 0;;) {
      const Key key = stage == Section::kDetail ? RunRow(row) : RunFields(stage);
      if (key == Key::kEsc) return;
      const bool up = key == Key::kUp;
      if (stage != Section::kDetail) {
        stage = Section::kDetail;
      } else if (key == Key::kF10 || (up && row == 0)) {
        stage = up ? Section::kHeader : Section::kFooter;
      } else {
        row = std::min(row + (up ? -1 : 1), cells.rowCount() - 1);
      }
    }
  }

  Key RunFields(Section section) {
    Form form(window, section);
    const bool isHeader = section == Section::kHeader;
    RefuseBad(form, isHeader ? int{kNumber} : kReference);
    form.OnExit(isHeader ? int{kCustomer} : kFreight, [&] {
      return IsForwardKey(form.lastKey()) == isHeader ? Hook::kEndForm : Hook::kContinue;
    });
    return ZqFxFormRun(form);
  }

  Key RunRow(int row) {
    Form form(window, Section::kDetail);
    RefuseBad(form, kItem);
    form.keys().Add({Key::kF10, "OK", false, true, true, [] { return Hook::kEndForm; }});
    cells.SetCurrentRow(row);
    cells.LoadRow(row);
    const Key key = ZqFxFormRun(form);
    cells.StoreRow(row);
    return key;
  }

  Window window{UseLayout(kDocumentLayout)};
  CellList cells{window};
};

TEST_F(StagedFormsTest, AClickCrossesStagesAndLeavesTheirTextsOnShow) {
  user.Start([this] { RunStages(); });
  user.Type("7");
  user.ClickCell(2, "Price");
  user.Type("5");
  user.Click("Reference");
  EXPECT_EQ(user.CursorField(), "Reference");
  EXPECT_EQ(user.Read("Number"), "7");
  EXPECT_EQ(cells.Cell(2, kPrice), "5.00");

  user.Click("Customer");
  EXPECT_EQ(user.CursorField(), "Customer");
}

TEST_F(StagedFormsTest, NoClickGetsPastARefusalInAnyStage) {
  user.Start([this] { RunStages(); });
  for (const std::string field : {"Number", "Item", "Reference"}) {
    user.Click(field == "Item" ? "Customer" : field);
    user.Fill(field, "bad");
    for (const auto* target : {"Customer", "Freight"}) user.Click(target);
    user.ClickCell(0, "Price");
    user.ClickCell(3, "Item");
    EXPECT_EQ(user.CursorField(), field);
    user.Fill(field, "good");
  }
}

TEST_F(StagedFormsTest, ATallerWindowShowsMoreRows) {
  user.Start([this] { RunStages(); });
  user.ResizeWindow(user.Size().width, user.Size().height + 200);
  EXPECT_GT(cells.rowCount(), 8);
}

}  // namespace
