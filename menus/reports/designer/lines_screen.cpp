#include "menus/reports/designer/lines_screen.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "base/include/screen.h"
#include "layouts/RSFinanceEdit.h"
#include "menus/reports/designer/format_files.h"
#include "menus/reports/designer/format_listing.h"
#include "menus/reports/designer/formula.h"
#include "menus/reports/designer/variables_screen.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "messages/statement_designer.h"
#include "platform/framework/line_list.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSFinanceEdit;

constexpr std::string_view kPageBreakText = "PG";
constexpr std::string_view kYes = "YES";
constexpr std::string_view kNo = "NO";
constexpr FinLineStyle kStyles[] = {FinLineStyle::kCentred, FinLineStyle::kUnderline,
                                    FinLineStyle::kDoubleUnderline, FinLineStyle::kNone};

// A line of the statement and where it is stored.
struct StoredLine {
  TagFinFormatLine line{};
  Position position = Position::kNone;
};

// Counted from 1, as the choice counts.
int StyleChoice(FinLineStyle style) {
  const auto found = std::ranges::find(kStyles, style);
  return found == std::end(kStyles) ? static_cast<int>(std::size(kStyles))
                                    : static_cast<int>(found - std::begin(kStyles)) + 1;
}
FinLineStyle StyleOfCode(std::string_view code) {
  const char letter = code.empty() ? ' ' : code[0];
  const auto found = std::ranges::find(kStyles, static_cast<FinLineStyle>(letter));
  return found == std::end(kStyles) ? FinLineStyle::kNone : *found;
}

std::string LinesAfterText(int16_t linesAfter) {
  return linesAfter == TagFinFormatLine::kPageBreak ? std::string(kPageBreakText)
                                                    : std::to_string(linesAfter);
}

// Blank, "PG", or digits with blanks around them.
std::optional<int16_t> ReadLinesAfter(std::string_view text) {
  if (TrimView(text) == kPageBreakText) return TagFinFormatLine::kPageBreak;
  for (const char c : text) {
    if (c != ' ' && !std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  const std::string digits = ZqFxStrTrim(text);
  if (digits.find(' ') != std::string::npos) return std::nullopt;
  return static_cast<int16_t>(digits.empty() ? 0 : std::stoi(digits));
}

class LinesScreen {
 public:
  LinesScreen(RawFile& lines, const TagFinFormatHeader& format)
      : file_(lines), format_(format), name_(format.name.view()) {
    form_.SetText(kName, name_);
    form_.onStart = [] { return Hook::kEnterLines; };
    ConfirmExitOnEscape(form_);
    lines_.onShowLine = [this](const StoredLine& stored) { ShowLine(stored.line); };
    lines_.onEnterLine = [this] { return EnterLine(); };
    lines_.OnExit(kAccount, [this] { return CheckAccount(); });
    lines_.OnExit(kFormula, [this] { return CheckFormula(); });
    lines_.OnExit(kPrintExpression, [this] { return CheckPrintValue(); });
    lines_.OnExit(kLines, [this] { return CheckLinesAfter(); });
    lines_.onLeaveLine = [this] { return StoreLine(); };

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kKeyDelete | kKeyLineDelete | kKeyPrint,
                Lines::kStatementLineKeys);
    keys.Bind(Key::kF3, [this] { return InsertLine(); });
    keys.Bind(Key::kF5, [this] { return LookUpAccount(); });
    keys.Bind(Key::kShiftF5, [this] { return Footer(); });
    keys.Bind(Key::kShiftF6, [this] { return DeleteLine(); });
    keys.SetChecksField(Key::kShiftF6, false);
    // Printing leaves the line as every other key that goes elsewhere does: checked and stored.
    keys.SetChecksField(Key::kF7, true);
    keys.Bind(Key::kF6, [this] { return DeleteAllLines(); });
    keys.Bind(Key::kF8, [this] { return EditVariables(); });
    keys.Bind(Key::kShiftF8, [this] { return NextAccount(); });
    keys.Bind(Key::kF7, [this] { return PrintListing(); });
    keys.Bind(Key::kF10, [] { return Hook::kEndForm; });
  }

  bool Run() {
    if (!FinVariablesEnsure(file_, name_)) return false;
    if (!Succeeded(accounts_.Open())) return false;
    FinLinesLoad();
    ShowVariables(Variables());
    ZqFxFormRun(form_);
    if (renumber_) FinLinesRenumber();
    return true;
  }

 private:
  void FinLinesLoad() {
    std::array<std::byte, 2048> buffer{};
    Outcome read =
        file_.Get(Operation::kGetGreaterOrEqual, {name_, TagFinFormatLine::kFirstLine}, buffer);
    while (read) {
      StoredLine stored{.position = file_.position()};
      std::memcpy(&stored.line, buffer.data(), std::min(sizeof stored.line, file_.lastLength()));
      if (stored.line.name != name_) break;
      nextLine_ = static_cast<int16_t>(std::max<int>(nextLine_, stored.line.line + 1));
      lines_.Append(stored);
      buffer.fill(std::byte{0});
      read = file_.Get(Operation::kGetNext, {}, buffer);
    }
    if (!read && !read.missing()) MsgFileError(read.error());
  }

  void ShowVariables(const TagFinVariables& variables) {
    for (int slot = 0; slot < static_cast<int>(std::size(kVariableName)); ++slot) {
      const bool used = variables.slots[slot].used == 1;
      form_.SetText(kVariableName[slot], used ? variables.slots[slot].name.view() : "");
      form_.SetText(kVariableDescription[slot],
                    used ? variables.slots[slot].description.view() : "");
    }
  }

  TagFinFormatLine BlankLine() const {
    TagFinFormatLine line{.name = Text<15>(name_), .line = TagFinFormatLine::kFirstLine};
    line.style = FinLineStyle::kNone;
    return line;
  }

  void ShowLine(const TagFinFormatLine& line) {
    lines_.SetText(kAccount, line.account.view());
    lines_.SetText(kDescription, line.description.view());
    lines_.SetText(kFormula, line.formula.view());
    const bool onAccount = !line.account.blank();
    ProtectPrintValues(onAccount);
    lines_.SetYes(kPrintAccount, onAccount && IsYesText(line.printValue.view()));
    lines_.SetText(kPrintExpression, onAccount ? "" : line.printValue.view());
    lines_.SetChoice(kFormat, StyleChoice(line.style));
    lines_.SetText(kLines, LinesAfterText(line.linesAfter));
  }

  static bool IsYesText(std::string_view text) {
    const std::string trimmed = ZqFxStrTrim(text);
    return std::ranges::equal(trimmed, kYes, [](char a, char b) {
      return std::toupper(static_cast<unsigned char>(a)) == b;
    });
  }

  // A stored line is read again, as another station may have changed it since it was shown.
  Hook EnterLine() {
    if (StoredLine* stored = lines_.current()) {
      TagFinFormatLine onFile{};
      const Outcome read = file_.GetDirect(stored->position, BytesOf(onFile));
      if (!read) {
        MsgFileError(read.error());
      } else if (std::memcmp(&onFile, &stored->line, sizeof onFile) != 0) {
        stored->line = onFile;
        ShowLine(onFile);
      }
    } else {
      ShowLine(BlankLine());
    }
    ProtectPrintValues(!lines_.IsBlank(kAccount));
    return Hook::kContinue;
  }

  // An account line prints or not; any other line may print an expression.
  void ProtectPrintValues(bool onAccount) {
    lines_.Hide(kPrintAccount, !onAccount);
    lines_.Hide(kPrintExpression, onAccount);
  }

  Hook CheckAccount() {
    const std::string number = lines_.Text(kAccount);
    if (lines_.current() && lines_.current()->line.account == number) return Hook::kContinue;
    ProtectPrintValues(!number.empty());
    if (number.empty()) {
      lines_.SetYes(kPrintAccount, false);
      return Hook::kContinue;
    }
    lines_.SetText(kPrintExpression, "");
    lines_.SetYes(kPrintAccount, true);
    const auto account = accounts_.Peek(number);
    if (account.failed()) return Refuse(account.error());
    if (!account) return Refuse(Msg::kAccountNotFound);
    lines_.SetText(kDescription, account->name.view());
    return Hook::kContinue;
  }

  Hook CheckFormula() {
    const std::string text = lines_.Text(kFormula);
    if (text.empty()) return Hook::kContinue;
    return RefuseFault(FinFormulaCheckLine(text, Variables()));
  }

  Hook CheckPrintValue() {
    const std::string text = lines_.Text(kPrintExpression);
    if (text.empty()) return Hook::kContinue;
    return RefuseFault(FinFormulaCheckPrintValue(text, Variables()));
  }

  static Hook RefuseFault(const FinFault& fault) {
    return fault ? Refuse(*fault) : Hook::kContinue;
  }

  TagFinVariables Variables() const {
    auto variables = FinReadFormatRecord<TagFinVariables>(file_, name_);
    return variables ? *variables : TagFinVariables{};
  }

  Hook CheckLinesAfter() {
    if (!ReadLinesAfter(lines_.PaddedText(kLines))) return Refuse(Msg::kLinesAfterInvalid);
    return Hook::kContinue;
  }

  TagFinFormatLine LineOnScreen(const TagFinFormatLine& base) const {
    TagFinFormatLine line = base;
    line.account = lines_.Text(kAccount);
    line.description = lines_.Text(kDescription);
    line.formula = lines_.Text(kFormula);
    const bool onAccount = !line.account.blank();
    line.printValue = onAccount ? (lines_.IsYes(kPrintAccount) ? kYes : kNo)
                                : std::string_view(lines_.Text(kPrintExpression));
    line.style = StyleOfCode(lines_.ChoiceCode(kFormat));
    line.linesAfter = ReadLinesAfter(lines_.PaddedText(kLines)).value_or(0);
    return line;
  }

  // Whatever its format character.
  static bool HoldsNothing(const TagFinFormatLine& line) {
    return line.account.blank() && line.description.blank() && line.formula.blank() &&
           line.printValue.blank() && line.linesAfter == 0;
  }
  static bool IsEmpty(const TagFinFormatLine& line) {
    return HoldsNothing(line) && line.style == FinLineStyle::kNone;
  }

  Hook StoreLine() {
    StoredLine* stored = lines_.current();
    if (!stored) {
      TagFinFormatLine line = LineOnScreen(BlankLine());
      if (IsEmpty(line)) return Hook::kContinue;
      line.line = nextLine_;
      if (const Outcome inserted = file_.Write(Operation::kInsert, BytesOf(line)); !inserted)
        return Refuse(inserted.error());
      ++nextLine_;
      lines_.Append({line, file_.position()});
      return Hook::kLineAccepted;
    }
    const TagFinFormatLine line = LineOnScreen(stored->line);
    if (Outcome written = Rewrite(stored->position, line); !written) return Refuse(written.error());
    stored->line = line;
    return Hook::kLineAccepted;
  }

  Outcome Rewrite(Position position, TagFinFormatLine line) {
    TagFinFormatLine onFile{};
    if (Outcome read = file_.GetDirect(position, BytesOf(onFile)); !read) return read;
    return file_.Write(Operation::kUpdate, BytesOf(line));
  }

  Hook InsertLine() {
    TagFinFormatLine line = BlankLine();
    if (const Outcome inserted = file_.Write(Operation::kInsert, BytesOf(line)); !inserted)
      return Refuse(inserted.error());
    lines_.Insert(lines_.currentIndex(), {line, file_.position()});
    renumber_ = true;
    return Hook::kLinesChanged;
  }

  // A new line that holds something is looked for on file, where it has no place yet, and the
  // refusal says so; only a new line left empty is passed over.
  Hook DeleteLine() {
    StoredLine* stored = lines_.current();
    if (!stored && HoldsNothing(LineOnScreen(BlankLine()))) return Refuse(Msg::kLineIsEmpty);
    TagFinFormatLine onFile{};
    Outcome deleted = file_.GetDirect(stored ? stored->position : Position::kNone, BytesOf(onFile));
    if (deleted) deleted = file_.Delete();
    if (!deleted) return Refuse(deleted.error());
    lines_.RemoveCurrent();
    return Hook::kLinesChanged;
  }

  Hook DeleteAllLines() {
    if (lines_.empty()) return Hook::kRefuse;
    if (!MsgConfirm(Msg::kAskDeleteStatementLines)) return Hook::kRefuse;
    const ProgressWindow progress("RSMsgDeletingFormat");
    RecMgrTransaction transaction;
    for (const StoredLine& stored : lines_) {
      TagFinFormatLine onFile{};
      Outcome deleted = file_.GetDirect(stored.position, BytesOf(onFile));
      if (deleted && onFile.name == name_) deleted = file_.Delete();
      if (!deleted) {
        transaction.Rollback();
        return Refuse(deleted.error());
      }
    }
    transaction.Commit();
    lines_.RemoveAll();
    renumber_ = false;
    nextLine_ = TagFinFormatLine::kFirstLine;
    return Hook::kLinesChanged;
  }

  Hook LookUpAccount() {
    if (lines_.field() != kAccount) return Hook::kRefuse;
    const auto chosen = LookupAccount(lines_.Text(kAccount), accounts_);
    if (!chosen) return Hook::kRefuse;
    lines_.SetText(kAccount, chosen->number.view());
    return Chosen();
  }

  // From the account that the line holds on file, or, on a new line, from the one typed; either
  // must be in the chart.
  Hook NextAccount() {
    if (lines_.field() != kAccount) return Refuse(Msg::kNextAccountOnlyInAccount);
    std::string number = lines_.Text(kAccount);
    if (StoredLine* stored = lines_.current()) {
      TagFinFormatLine onFile{};
      if (const Outcome read = file_.GetDirect(stored->position, BytesOf(onFile)); !read)
        return Refuse(read.error());
      stored->line = onFile;
      number = onFile.account.str();
    }
    const auto current = accounts_.Peek(number);
    if (current.failed()) return Refuse(current.error());
    if (!current) return Refuse(Msg::kNoNextAccount);
    const auto next = accounts_.After(number);
    if (next.failed()) return Refuse(next.error());
    if (!next) return Refuse(Msg::kNoNextAccount);
    lines_.SetText(kAccount, next->number.view());
    return Chosen();
  }

  // An account put into the field is tested as if typed.
  Hook Chosen() {
    ProtectPrintValues(true);
    lines_.SetText(kPrintExpression, "");
    lines_.SetYes(kPrintAccount, true);
    if (const auto account = accounts_.Peek(lines_.Text(kAccount)))
      lines_.SetText(kDescription, account->name.view());
    return Hook::kValueSet;
  }

  Hook PrintListing() {
    // In the order of the screen, as they now stand in the file.
    std::vector<TagFinFormatLine> shown;
    for (const StoredLine& stored : lines_) {
      TagFinFormatLine& onFile = shown.emplace_back();
      if (const Outcome read = file_.GetDirect(stored.position, BytesOf(onFile)); !read) {
        MsgFileError(read.error());
        shown.pop_back();
        break;
      }
    }
    FinFormatListing(file_, format_, shown);
    return Hook::kLinesChanged;
  }

  Hook Footer() {
    FinFooterScreen(file_, name_);
    return Hook::kRefuse;
  }

  Hook EditVariables() {
    FinVariablesScreen(file_, name_, [this](const TagFinVariables& variables) {
      ShowVariables(variables);
      window_.Redraw();
    });
    return Hook::kRefuse;
  }

  // Inserted lines share number 10 until they are given their places in order.
  void FinLinesRenumber() {
    const ProgressWindow progress("RSMsgRepRenumber");
    RecMgrTransaction transaction;
    int16_t number = TagFinFormatLine::kFirstLine;
    for (StoredLine& stored : lines_) {
      TagFinFormatLine onFile{};
      Outcome written = file_.GetDirect(stored.position, BytesOf(onFile));
      if (!written || onFile.name != name_) break;
      onFile.line = number++;
      written = file_.Write(Operation::kUpdate, BytesOf(onFile));
      if (!written) {
        MsgFileError(written.error());
        break;
      }
    }
    transaction.Commit();
  }

  RawFile& file_;
  const TagFinFormatHeader& format_;
  const std::string name_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts, OpenMode::kReadOnly};
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<StoredLine> lines_{form_};
  int16_t nextLine_ = TagFinFormatLine::kFirstLine;
  bool renumber_ = false;
};

}  // namespace

bool FinFormatLinesScreen(RawFile& lines, const TagFinFormatHeader& format) {
  return LinesScreen(lines, format).Run();
}
