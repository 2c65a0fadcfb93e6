#include "base/include/editors.h"

#include "base/include/merge_picker.h"
#include "base/include/merge_variables.h"
#include "base/include/notes.h"
#include "base/reporting/editor/editor_pool.h"
#include "messages/notes.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using namespace std::string_literals;

class EditorTest : public CompanyTest {
 protected:
  std::string Path() const { return folder + "/ACME.CST"; }
  std::string File() const { return *ReadWholeFile(Path()); }

  void OpenNote() {
    user.Start([] { NoteEdit("", "ACME", FileNo::kCustomers); });
  }
  void OpenBox(std::string_view text, EditorBox box = {}) {
    Books::Require(WriteWholeFile(Path(), text));
    user.Start([=, this] { EditorEditBox(Path(), box); });
  }
};

TEST_F(EditorTest, ANoteIsStampedSavedReopenedAndPrinted) {
  OpenNote();
  user.Press(Key::kF7);
  user.Dismiss(Msg::kNoteIsEmpty);
  user.Type("Café中 called\n");
  user.Press(Key::kF11);
  user.Press(Key::kF12);
  user.Press(Key::kF10);
  EXPECT_EQ(File(), "Caf\xE9 called\r\n03/15/202610:30:00 AM\0"s);

  OpenNote();
  user.Press(Key::kF7);
  EXPECT_EQ(PreviewReport(user).Line("called"), "Caf\xE9 called");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

// A printed note has no heading: each page takes as many rows as it has lines, a line longer than
// the report goes on over rows of its width, and the blank lines at the end are left out.
TEST_F(EditorTest, APrintedBoxFillsEachPageAndCutsLongLinesAtTheReportWidth) {
  std::string text = std::string(85, 'w') + "\r\n";
  for (int line = 2; line <= 100; ++line) text += "Line " + std::to_string(line) + "\r\n";
  OpenBox(text + "  \r\n\r\n");
  user.Press(Key::kF7);
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 2U);
  const std::vector<std::string>& first = report.pages[0];
  ASSERT_GE(first.size(), 3U);
  EXPECT_EQ(first[0], std::string(80, 'w'));
  EXPECT_EQ(first[1], "wwwww");
  EXPECT_EQ(first[2], "Line 2");
  const size_t rows = first.size();
  EXPECT_EQ(report.pages[1].front(), "Line " + std::to_string(rows));
  EXPECT_EQ(report.pages[1].back(), "Line 100");
  EXPECT_EQ(report.pages[1].size(), 101 - rows);
  user.Press(Key::kEsc);
}

TEST_F(EditorTest, AChangedNoteIsNotLeftUnaskedNorAfterAFailedSave) {
  OpenNote();
  user.Type("keep me");
  user.Press(Key::kEsc);
  user.Cancel(Msg::kAskSaveNote);
  Books::Require(ZqFxDirCreate(Path()));
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskSaveNote, "Save");
  user.Dismiss(Msg::kNoteNotSaved);
  EXPECT_TRUE(user.Sees("keep me"));
}

TEST_F(EditorTest, BlanksInRunningTextAreHardAndFillerBlanksAreNot) {
  OpenBox("");
  user.Type("a b");
  user.Press(Key::kRight, 2);
  user.Type(" c\n");
  user.Press(Key::kHome);
  user.Press(Key::kTab);
  user.Type("dx");
  user.Press(CtrlKey('H'));
  user.Press(Key::kF10);
  EXPECT_EQ(File(),
            "a\xB7"
            "b   c\r\n    d\r\n\x1A");
}

TEST_F(EditorTest, AFullLineTakesNoMoreAndAJoinLosesNothing) {
  OpenBox("123456\r\nab\r\ncdef", {.lineLimit = 6});
  user.Dismiss(Msg::kNoteLinesWereCut);
  user.Type("x");
  user.Dismiss(Msg::kNoteLineIsFull);
  user.Press(Key::kInsert);
  user.Type("x");
  user.TypeAhead({Key::kDown, Key::kEnd, Key::kDelete});
  user.Dismiss(Msg::kNoteLineIsFull);
  user.Press(Key::kF10);
  EXPECT_EQ(File(), "x2345\r\nabcde\r\nf\r\n\x1A");
}

TEST_F(EditorTest, ALargeBlockGoesThroughTheScrapFile) {
  std::string text;
  for (int line = 0; line < 300; ++line) text += std::string(line % 41, 'x') + "\r\n";
  OpenBox(text);
  user.TypeAhead({AltKey('B'), Key::kCtrlEnd, AltKey('X')});
  EXPECT_TRUE(ZqFxFileAccess(home + "/SCRAP0.EDT"));
  user.TypeAhead({AltKey('I'), AltKey('I'), Key::kF10});
  EXPECT_EQ(File(), text + text + "\x1A");
  EXPECT_FALSE(ZqFxFileAccess(home + "/SCRAP0.EDT"));
}

TEST_F(EditorTest, ReplaceAsksUntilAllAreChosen) {
  OpenBox("a a\r\na a");
  user.Press(AltKey('R'));
  user.Fill("Find", "a");
  user.Enter("Replace with", "aa");
  user.Answer(Msg::kAskReplaceText, "Replace");
  user.Answer(Msg::kAskReplaceText, "Skip");
  user.Answer(Msg::kAskReplaceText, "Replace All");
  user.Press(CtrlKey('F'));
  user.Dismiss(Msg::kTextNotFound);
  user.Press(Key::kF10);
  EXPECT_EQ(File(), "aa a\r\naa aa\r\n\x1A");
}

TEST_F(EditorTest, APickedVariableIsAsWideAsItPrintsAndCountsAsAChange) {
  OpenBox("", {.merge = MergeContext::kDocuments});
  user.Press(Key::kF5);
  user.Answer(Msg::kAskDocumentVariables, "General");
  const std::string name = user.Rows().front().front();
  user.Press(Key::kF11, 2);
  const int width = std::stoi(user.Rows().front()[2]);
  EXPECT_GT(width, 8);
  user.Press(Key::kEnter);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskSaveNote, "Save");
  EXPECT_EQ(File(), '{' + name + std::string(width - name.size() - 2, '.') + "}\r\n\x1A");
}

// The list's keys step only through the letters they know, and only where the type has zeros.
TEST_F(EditorTest, TheVariableListLeavesLettersItDoesNotKnow) {
  const auto change = [](std::string_view name, auto edit) {
    RecordFile<TagColumnVar> variables;
    ASSERT_EQ(MergeVarFileOpen(variables), Status::kOk);
    auto variable = variables.Find(name);
    ASSERT_TRUE(variable);
    edit(*variable);
    ASSERT_TRUE(variables.Update(*variable));
  };
  const auto stored = [](std::string_view name) {
    RecordFile<TagColumnVar> variables;
    EXPECT_EQ(MergeVarFileOpen(variables), Status::kOk);
    return *variables.Find(name);
  };
  change("S_DATE", [](TagColumnVar& date) { date.justify = MergeAlignment{'X'}; });
  change("S_TIME", [](TagColumnVar& time) {
    time.dataType = ValueType::kMenu;
    time.zeroSuppress = MergeZeroRule{'N'};
  });
  change("PG", [](TagColumnVar& page) {
    page.dataType = ValueType{16};
    page.zeroSuppress = MergeZeroRule::kBlankWhole;
  });

  OpenBox("", {.merge = MergeContext::kDocuments});
  user.Press(Key::kF5);
  user.Answer(Msg::kAskDocumentVariables, "General");
  ASSERT_EQ(user.Rows().at(1).front(), "S_TIME");
  user.Press(Key::kF7);
  user.Press(Key::kDown);
  user.Press(Key::kF8);
  user.Press(Key::kDown);
  user.Press(Key::kF8, 2);
  user.Press(Key::kEsc);

  EXPECT_EQ(stored("S_DATE").justify, MergeAlignment{'X'});
  EXPECT_EQ(stored("S_TIME").zeroSuppress, MergeZeroRule::kBlankWhole);
  EXPECT_EQ(stored("PG").zeroSuppress, MergeZeroRule::kNone);
}

TEST(EditorPoolTest, NeighboursMergeAndTheBestFitIsReused) {
  EditorPool pool;
  const auto first = pool.EditorPoolAlloc(10);
  const auto second = pool.EditorPoolAlloc(16);
  const auto third = pool.EditorPoolAlloc(8);
  const auto last = pool.EditorPoolAlloc(8);
  for (const auto piece : {first, third, second}) pool.EditorPoolFree(piece);
  EXPECT_EQ(pool.EditorPoolAvailable(), EditorPool::kSize - 8);
  EXPECT_EQ(pool.EditorPoolAlloc(40).data(), first.data());
  pool.EditorPoolFree(last);
  EXPECT_EQ(pool.EditorPoolTopRoom(), EditorPool::kSize - 40);
  EXPECT_TRUE(pool.EditorPoolAlloc(EditorPool::kSize - 40).empty());
}

}  // namespace
