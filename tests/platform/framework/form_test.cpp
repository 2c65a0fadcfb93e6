#include "platform/framework/events.h"
#include "platform/framework/message_box.h"
#include "platform/values/calendar.h"
#include "tests/platform/framework/layout_fixture.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kTabbedLayout = R"(
window "Tabbed"
field 1 "Code:" "%-5sC"
tabs
  page "One"
    field 2 "Name:" "%-10s"
    row
      field 3 "Amount:" "%8.2f"
      field 4 "Count:" "%3u"
    field 5 "Quantity:" "%11.4fF"
    field 6 "Date:" "nn/nn/nn"
    field 7 "Phone:" "(nnn) nnn-nnnn"
    field 15 "Zip:" "ccccc-cccc"
    password 8 "Password:" "%-8sC"
  page "Two"
    group "Choices"
      choice 9 "Kind:" "A|Average" "S|Standard" "L|Last"
      radio 10 "Side:" "Debit" "Credit"
      check 11 "Taxable:" "No" "Yes"
    folder 12 "Folder:" "%-35sC"
  page "Totals"
    display 13 "Total:" "%6.2f"
field 14 "From:" "%-5sC" first
)";

enum Field {
  kCode = 1,
  kName,
  kAmount,
  kCount,
  kQuantity,
  kDate,
  kPhone,
  kPassword,
  kKind,
  kSide,
  kTaxable,
  kFolder,
  kTotal,
  kFrom,
  kZip
};

class FormTest : public LayoutFixture {
 protected:
  FormTest() {
    form.keys().Add({Key::kF10, "OK", false, true, true, Noting("F10", Hook::kEndForm)});
    form.keys().Add({Key::kF5, "LookUp", false, false, true, Noting("F5", Hook::kRefuse)});
    form.keys().Add({.key = Key::kF7, .caption = "Unbound", .checksField = true});
    form.keys().Add({.key = Key::kEsc, .caption = "Close"});
  }

  Window window{UseLayout(kTabbedLayout)};
  Form form{window};
};

TEST_F(FormTest, ExitHookRunsOnMovesAndCheckingKeysOnly) {
  form.onStart = Noting("start");
  form.OnExit(kCode, Noting("exit code"));
  form.OnEnter(kName, Noting("enter name"));
  form.OnExit(kName, Noting("exit name"));
  Run(form);

  user.Press(Key::kF5);
  user.Press(Key::kF7);
  user.Press(Key::kEnter);
  user.Press(Key::kF10);
  EXPECT_THAT(calls, ElementsAre("start", "F5", "exit code", "enter name", "exit name", "F10"));
  EXPECT_EQ(endedBy, Key::kF10);
}

TEST_F(FormTest, NothingGetsPastARefusingExitHook) {
  RefuseBad(form, kName);
  Run(form);
  user.Fill("Name", "bad");

  for (const auto* target : {"Code", "Amount", "From", "Two", "Totals", "OK"}) {
    user.Click(target);
    EXPECT_EQ(user.CursorField(), "Name") << target;
    EXPECT_EQ(user.Page(), "One") << target;
  }
  for (const Key key : {Key::kTab, Key::kUp, Key::kPageDown, Key::kNextPage, Key::kF10}) {
    user.Press(key);
    EXPECT_EQ(user.CursorField(), "Name");
  }
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(FormTest, AClickPassesEveryFieldOnItsWay) {
  for (const int field : {kCode, kName, kAmount}) form.OnExit(field, Noting(std::to_string(field)));
  form.onPageChange = [this](int page) { calls.push_back("page " + std::to_string(page)); };
  form.Protect(kName);
  Run(form);

  user.Click("Two");
  EXPECT_THAT(TakeCalls(), ElementsAre("1", "3", "page 1"));
  user.Click("Credit");
  user.Click("Taxable");
  EXPECT_EQ(form.Choice(kSide), 2);
  EXPECT_TRUE(form.IsYes(kTaxable));
  EXPECT_EQ(form.Choice(kTaxable), 2);
  user.Click("Code");
  EXPECT_THAT(TakeCalls(), ElementsAre("page 0", "3"));
}

TEST_F(FormTest, TypingAndPastingAreLimitedByThePicture) {
  const struct {
    const char* label;
    int field;
    std::string typed, stored, pasted;
  } cases[] = {
      {"Code", kCode, "abé-xyz", "AB\xC9-X", "AB\xC9-X"},
      {"Name", kName, "a中b", "ab", ""},
      {"Name", kName, std::string(300, 'n'), std::string(10, 'n'), std::string(10, 'n')},
      {"Amount", kAmount, "-1x2.5-67", "-12.56", ""},
      {"Amount", kAmount, "1234567", "12345.00", ""},
      {"Amount", kAmount, "1,234.5", "1234.50", "1234.50"},
      {"Count", kCount, "-4.2", "42", ""},
      {"Quantity", kQuantity, "3.1", "3.1", "3.1"},
      {"Date", kDate, "3x/5/26", "03/05/26", ""},
      {"Date", kDate, "02/30/26", "02/30/26", "02/30/26"},
      {"Phone", kPhone, "555-123x4567", "(555) 123-4567", ""},
      {"Phone", kPhone, "(555) 123-4567", "(555) 123-4567", "(555) 123-4567"},
      {"Phone", kPhone, "330", "(330)", "(330)"},
      {"Zip", kZip, "45501", "45501", "45501"},
      {"Zip", kZip, "45501-", "45501", "45501"},
      {"Zip", kZip, "455011234", "45501-1234", "45501-1234"},
      {"Password", kPassword, "Secret", "Secret", "Secret"},
      {"Folder", kFolder, "/tmp/Büro中", "/tmp/Büro中", "/tmp/Büro中"},
  };
  Run(form);
  for (const auto& entry : cases) {
    user.Enter(entry.label, entry.typed);
    EXPECT_EQ(form.Text(entry.field), entry.stored) << entry.typed;
    user.Fill(entry.label, "");
    user.Paste(entry.typed);
    user.Press(Key::kTab);
    EXPECT_EQ(form.IsBlank(entry.field) ? "" : form.Text(entry.field), entry.pasted) << entry.typed;
  }
  EXPECT_FALSE(ZqFxDateIsValid(form.DateOf(kDate)));
}

// What a field cannot take is refused aloud, whether typed or pasted, so that no figure changes
// unnoticed; a text pasted into the middle keeps what was around it.
TEST_F(FormTest, WhatAFieldCannotTakeIsRefusedWithABeep) {
  const struct {
    const char* label;
    std::string typed;
    int beeps;
  } cases[] = {
      {"Count", "1.06", 1},
      {"Amount", "1234567.5", 2},
      {"Amount", "12345.5", 0},
      {"Code", "abcdefg", 2},
  };
  Run(form);
  for (const auto& entry : cases) {
    const int before = user.Beeps();
    user.Enter(entry.label, entry.typed);
    EXPECT_EQ(user.Beeps() - before, entry.beeps) << entry.label << " " << entry.typed;
  }

  const int before = user.Beeps();
  user.Fill("Amount", "");
  user.Paste("1234567.5");
  EXPECT_EQ(user.Beeps() - before, 1);
  user.Press(Key::kTab);
  EXPECT_TRUE(form.IsBlank(kAmount));

  user.Fill("Name", "abyz");
  user.Press(Key::kLeft);
  user.Press(Key::kLeft);
  user.Paste("cdefghijklmn");
  user.Press(Key::kTab);
  EXPECT_EQ(form.Text(kName), "abcdefghyz");
}

TEST_F(FormTest, FieldsGiveBackWhatWasSet) {
  form.SetText(kName, " ab");
  form.SetText(kTotal, "123456789.00");
  form.SetText(kKind, "L");
  Run(form);
  user.Press(Key::kTab, kFrom);

  EXPECT_EQ(form.PaddedText(kName), " ab       ");
  EXPECT_EQ(user.Read("Total"), "123456789.00");
  EXPECT_EQ(form.Text(kFrom), "");
  EXPECT_EQ(user.Read("Kind"), "Last");
  EXPECT_EQ(form.ChoiceCode(kKind), "L");
}

TEST_F(FormTest, CollectKeepsTheDigitsOfAnUntouchedNumber) {
  double amount = 1.23456;
  char kind = 'S';
  form.Bind(kAmount, amount);
  form.BindChoice(kKind, kind, {'A', 'S', 'L'});
  form.Show();
  Run(form);

  user.Enter("Kind", "Average");
  form.Collect();
  EXPECT_EQ(amount, 1.23456);
  EXPECT_EQ(kind, 'A');
  user.Enter("Amount", "2");
  form.Collect();
  EXPECT_EQ(amount, 2);
}

TEST_F(FormTest, HooksMoveTheCursorStartOverAndOpenOtherWindows) {
  form.onStart = Noting("start");
  form.OnExit(kCode, [this] { return form.GoTo(kSide); });
  form.OnExit(kSide, [this] {
    const int answer = ZqFxMsgBoxLines({.lines = {"Again?"}, .buttons = {"Yes", "No"}});
    calls.push_back(std::to_string(answer));
    return answer == 1 ? Hook::kStartOver : Hook::kRefuse;
  });
  Run(form);

  user.TypeAhead({Key::kF10, Key::kEnter, Key::kEsc, Key::kEnter, Key{'y'}, Key{'x'}});
  EXPECT_THAT(calls, ElementsAre("start", "0", "1", "start"));
  EXPECT_EQ(user.Read("Code"), "X");
}

TEST_F(FormTest, TheCloseButtonIsEsc) {
  form.OnExit(kCode, Noting("exit"));
  form.onEscape = Noting("stay");
  Run(form);
  user.CloseWindow();
  form.onEscape = Noting("leave", Hook::kEndForm);
  user.CloseWindow();
  EXPECT_THAT(calls, ElementsAre("stay", "leave"));
  EXPECT_EQ(endedBy, Key::kEsc);
}

TEST_F(FormTest, CompletionOffersCodesButPicksOnlyOnRequest) {
  struct Codes : AutoFill {
    bool DefineColumns(Columns& columns) override { return columns = {"Code", 5}, true; }
    bool FindOpen(std::string_view) override { return true; }
    bool FindClose() override { return true; }
    bool FindFirst(Item& item) override { return item = {"AB1"}, true; }
    bool FindNext(Item& item) override { return std::exchange(item.code, "AB2") == "AB1"; }
  } codes;
  form.SetAutoFill(kCode, &codes);
  Run(form);

  user.Enter("Code", "a");
  EXPECT_EQ(form.Text(kCode), "A");
  user.Fill("Code", "a");
  user.Press(Key::kDown, 2);
  user.Press(Key::kEnter);
  EXPECT_EQ(form.Text(kCode), "AB2");
  EXPECT_EQ(user.CursorField(), "Name");
}

TEST_F(FormTest, ALostSaveEndsTheCommandWithoutASuccessMessage) {
  ZqFxSetCommitFailureHandler([this](const CommitResult&) { calls.push_back("reported"); });
  form.onEscape = Noting("asked");
  form.keys().Bind(Key::kF5, [] {
    ZqFxCheckCommit({FileError{Status::kDiskFull}});
    ZqFxMsgBoxText("Saved.");
    return Hook::kStartOver;
  });
  Run(form);
  user.Press(Key::kF5);

  EXPECT_TRUE(user.Finished());
  EXPECT_THAT(calls, ElementsAre("reported"));
  EXPECT_FALSE(ZqFxCommandAborted());
}

}  // namespace
