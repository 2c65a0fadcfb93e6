#include "menus/reports/designer/format_screen.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/include/choice_list.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "layouts/RSRepGenScreen.h"
#include "menus/reports/designer/column_values.h"
#include "menus/reports/designer/copy_screen.h"
#include "menus/reports/designer/custom_header_screen.h"
#include "menus/reports/designer/field_table.h"
#include "menus/reports/designer/format_files.h"
#include "menus/reports/designer/formula_screen.h"
#include "menus/reports/designer/lines_screen.h"
#include "menus/reports/designer/statement_print.h"
#include "messages/common.h"
#include "messages/statement_designer.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSRepGenScreen;

constexpr std::string_view kKindText = "Financial";
constexpr size_t kKindTextLength = 12;
constexpr size_t kShownTitleLength = 15;
constexpr size_t kClearedValueLength = 20;
constexpr std::string_view kFormulaHeading = "Formula";
// How the format files name the accounts, whose fields the columns show.
constexpr int16_t kAccountsTableCode = -1;

constexpr ChoiceRow kCurrencies[] = {
    {'S', "Standard", static_cast<int>(FinCurrencyFormat::kStandard)},
    {'D', "Dollar", static_cast<int>(FinCurrencyFormat::kDollar)},
    {'H', "Hundred", static_cast<int>(FinCurrencyFormat::kHundred)},
    {'T', "Thousand", static_cast<int>(FinCurrencyFormat::kThousand)},
};

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kName,
                                   .file = FileNo::kStatementFormatHeaders,
                                   .command = CommandId::kFinancialReporter,
                                   .codeIsBlank = Msg::kFieldIsBlank,
                                   .askDelete = Msg::kAskDeleteFormat,
                                   .keys = kKeyLookUp | kKeyDelete | kKeyPrint,
                                   .extraKeys = Lines::kStatementFormatKeys};

std::string_view KindCaption(FinColumnKind kind) {
  switch (kind) {
    case FinColumnKind::kNone: return "Blank";
    case FinColumnKind::kFormula: return "Formula";
    default: return "Field Value";
  }
}

bool IsPercentage(int field) {
  return field >= fin_field::kFirstPercentage && field <= fin_field::kLastPercentage;
}

class FormatScreen : public MasterScreen<TagFinFormatHeader> {
 public:
  FormatScreen() : MasterScreen(kSetup, std::nullopt) {
    form_.Bind(kName, record_.name);
    form_.SetChoices(kCurrencyFormat, ChoiceListText(kCurrencies));
    form_.BindChoice(kCurrencyFormat, record_.currencyFormat,
                     {FinCurrencyFormat::kStandard, FinCurrencyFormat::kDollar,
                      FinCurrencyFormat::kHundred, FinCurrencyFormat::kThousand});
    form_.Bind(kCustomHeader, record_.customHeader);
    form_.Bind(kIncludeUnpostedTransactions, record_.includeUnposted);
    form_.BindChoice(kPrintMode, record_.printMode,
                     {FinPrintMode::kLargeFonts, FinPrintMode::kSmallFonts});
    for (int column = 0; column < kFinColumns; ++column) {
      form_.Bind(kHeading[column], record_.columns[column].heading);
      form_.OnEnter(kHeading[column], [this, column] { return EnterColumn(column); });
      form_.OnExit(kHeading[column], [this, column] { return LeaveColumn(column); });
    }
    form_.OnExit(kCustomHeader, [this] { return LeaveCustomHeader(); });
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF7, [this] { return Print(); });
    form_.keys().Bind(Key::kF8, [this] { return EditFormula(); });
    form_.keys().Bind(Key::kF9, [this] { return EditLines(); });
    form_.keys().Bind(Key::kShiftF3, [this] { return CopyFormat(); });
  }

 private:
  bool Prepare() override {
    if (!Succeeded(files_.lines.Open())) return false;
    auto fields = FinFieldTableLoad();
    if (!fields) return false;
    fields_ = std::move(*fields);
    return true;
  }

  TagFinFormatHeader NewRecord() override { return FinFormatDefaults(); }

  static TagFinFormatHeader FinFormatDefaults() {
    TagFinFormatHeader format{};
    format.kindText = ZqFxStrPadRight(kKindText, kKindTextLength);
    format.access = FinFormatAccess::kOrdinary;
    format.customHeader = false;
    format.includeUnposted = false;
    format.tableCode = kAccountsTableCode;
    return format;
  }

  void OnRecordLoaded() override {
    form_.keys().Enable(Key::kF7, !isNew());
    form_.keys().Enable(Key::kF9, !isNew());
    form_.keys().Enable(Key::kShiftF3, !isNew());
    ShowColumn(std::nullopt);
  }

  void OnSaved() override {
    form_.keys().Enable(Key::kF7, true);
    form_.keys().Enable(Key::kF9, true);
    form_.keys().Enable(Key::kShiftF3, true);
  }

  Hook CheckRecord() override {
    record_.kindText = ZqFxStrPadRight(kKindText, kKindTextLength);
    record_.access = FinFormatAccess::kOrdinary;
    record_.tableCode = kAccountsTableCode;
    return Hook::kContinue;
  }

  // Everything else of the format goes with it.
  Outcome DeleteCompanions() override { return FinFormatDeleteLines(); }

  Outcome FinFormatDeleteLines() {
    const ProgressWindow progress("RSMsgRepDelLines");
    std::array<std::byte, 2048> buffer{};
    const std::string name(record_.name.view());
    Outcome read = files_.lines.Get(Operation::kGetGreaterOrEqual, {name}, buffer);
    while (read) {
      TagFinLineHead head{};
      std::memcpy(&head, buffer.data(), sizeof head);
      if (head.name != name) break;
      if (Outcome deleted = files_.lines.Delete(); !deleted) return deleted;
      read = files_.lines.Get(Operation::kGetGreaterOrEqual, {name}, buffer);
    }
    return read || read.missing() ? Outcome() : read;
  }

  Hook LeaveCode() override { return FinFormatLoad(); }

  // A locked format stays out of the designer.
  Hook FinFormatLoad() {
    if (const Hook checked = CheckCode(); checked != Hook::kContinue) return checked;
    if (isNew() || record_.access != FinFormatAccess::kLocked) return Hook::kContinue;
    MsgShow(Msg::kFormatIsLocked);
    return Hook::kStartOver;
  }

  Hook LeaveCustomHeader() {
    const Key key = form_.lastKey();
    if (!form_.IsYes(kCustomHeader) || key == Key::kUp || key == Key::kPageUp ||
        key == Key::kHome) {
      return Hook::kContinue;
    }
    FinCustomHeaderScreen(files_.lines, form_.Text(kName));
    return Hook::kContinue;
  }

  Hook EnterColumn(int column) {
    form_.keys().Enable(Key::kF7, true);
    ShowColumn(column);
    return Hook::kContinue;
  }

  Hook LeaveColumn(int column) {
    if (!form_.IsBlank(kHeading[column])) return Hook::kContinue;
    TagFinColumnDef& definition = record_.columns[column];
    definition.kind = FinColumnKind::kNone;
    definition.fieldNumber = 0;
    definition.formula = std::string(kClearedValueLength, ' ');
    return Hook::kContinue;
  }

  void ShowColumn(std::optional<int> column) {
    const TagFinColumnDef* definition = column ? &record_.columns[*column] : nullptr;
    form_.SetText(kColumnType, KindCaption(definition ? definition->kind : FinColumnKind::kNone));
    form_.SetText(kColumnValue, definition ? TrimView(definition->formula.view()) : "");
  }

  std::optional<int> ColumnUnderCursor() const {
    for (int column = 0; column < kFinColumns; ++column) {
      if (form_.field() == kHeading[column]) return column;
    }
    return std::nullopt;
  }

  Hook LookUp() {
    if (const auto column = ColumnUnderCursor()) return FinColumnFieldPick(*column);
    if (form_.field() != kName) return Hook::kRefuse;
    const auto chosen = LookupReportFormat(form_.Text(kName), file_);
    if (!chosen) return Hook::kRefuse;
    if (chosen->access == FinFormatAccess::kLocked) {
      form_.SetText(kName, "");
      return Refuse(Msg::kFormatIsLocked);
    }
    return ShowChosen(chosen);
  }

  // The column shows a field of the account, or a figure computed from the account.
  Hook FinColumnFieldPick(int column) {
    const auto field = FinFieldLookup(fields_);
    if (!field) return Hook::kRefuse;
    const int number = field->fieldNumber;
    if (IsPercentage(number) && !FinPercentBaseExists(record_.columns, number))
      return Refuse(Msg::kPercentageWithoutBase);

    TagFinColumnDef& definition = record_.columns[column];
    definition.kind = number <= fin_field::kLastRecordField ? FinColumnKind::kAccountField
                      : IsPercentage(number)                ? FinColumnKind::kPercentageField
                                                            : FinColumnKind::kComputedField;
    definition.fieldNumber = static_cast<int16_t>(number);
    const std::string title = field->title.substr(0, kShownTitleLength);
    definition.heading = title;
    definition.formula = title;
    form_.SetText(kHeading[column], title);
    ShowColumn(column);
    return column + 1 < kFinColumns ? Hook::kSetAndMoveOn : Hook::kValueSet;
  }

  Hook Print() {
    if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
    const bool anyColumn = std::ranges::any_of(record_.columns, [](const TagFinColumnDef& column) {
      return column.kind != FinColumnKind::kNone;
    });
    if (!anyColumn) return Refuse(Msg::kFormatHasNoColumns);
    (void)FinStatementPrint(files_.lines, fields_, record_);
    return Hook::kRefuse;
  }

  // A formula column computes from the account's fields.
  Hook EditFormula() {
    const auto column = ColumnUnderCursor();
    if (!column) return Hook::kRefuse;
    TagFinColumnDef& definition = record_.columns[*column];
    const auto formula = FinColumnFormulaScreen(
        definition.kind == FinColumnKind::kFormula ? definition.formula.view() : "", fields_);
    if (formula) {
      definition.kind = FinColumnKind::kFormula;
      definition.fieldNumber = 0;
      definition.formula = *formula;
      definition.heading = kFormulaHeading;
      form_.SetText(kHeading[*column], kFormulaHeading);
    }
    ShowColumn(*column);
    return Hook::kValueSet;
  }

  Hook CopyFormat() {
    if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
    FinFormatCopyScreen(file_, files_.lines, record_);
    return Hook::kRefuse;
  }

  Hook EditLines() {
    if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
    (void)FinFormatLinesScreen(files_.lines, record_);
    return Hook::kRefuse;
  }

  FinFormatFiles files_;
  std::vector<TagDictField> fields_;
};

}  // namespace

void FinFormatScreen() { FormatScreen().Run(); }
