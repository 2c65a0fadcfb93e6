// The little language of a designed statement. One tokenizer family and one evaluator serve its
// three forms: the formula of a line, which adds the line into variables or computes variables from
// others ("+TOT", "GP=SALE-COST", "A=B,+C"); the print value of a line without an account, whose
// result is printed ("TOT-ADJ"); and the formula of a column, over fields of the account
// ("F73-F74").
//
// The checks only compute: they give the message that refuses a text, and nothing when it passes.
// Whatever passes them the evaluator can compute; anything else evaluates to 0, so a formula stored
// before a check was tightened still prints.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/dictionary.h"
#include "base/include/records/statement_format.h"
#include "platform/values/message_id.h"

inline constexpr int kFinColumns = 15;
inline constexpr int kFinMaxTokens = 60;
inline constexpr int kFinMaxNameLength = 4;
// The built-in variables: the base of the percentage columns, and this year's net income.
inline constexpr std::string_view kFinPercentBase = "%";
inline constexpr std::string_view kFinNetIncome = "$";

enum class FinTokenKind { kEnd, kOpen, kClose, kOperator, kNumber, kName };

struct TagFinToken {
  FinTokenKind kind = FinTokenKind::kEnd;
  char op = 0;          // '+', '-', '*', '/', and '=' in line formulas
  std::string name;     // a variable, without its trailing blanks
  int fieldNumber = 0;  // a field reference of a column formula; -1 for one no field has
  double value = 0;     // a number as written; a name's or a field's value once it is filled in
};
using FinTokens = std::vector<TagFinToken>;

// Empty when the text passes.
using FinFault = std::optional<MessageId>;

// One value per column, and a sixteenth that only "$" uses.
struct TagFinVarRow {
  std::string name;
  std::array<double, kFinColumns + 1> values{};
};
// The user's variables in slot order, then "%" and "$", all at 0.
std::vector<TagFinVarRow> FinVariableRows(const TagFinVariables& variables);
TagFinVarRow* FinFindRow(std::vector<TagFinVarRow>& rows, std::string_view name);

// Fails with the message of a name over four characters (line formulas) or of a character that is
// no part of the language (column formulas).
struct FinTokenized {
  FinTokens tokens;
  FinFault fault;
};
FinTokenized FinFormulaTokenizeLine(std::string_view text);
FinTokenized FinFormulaTokenizeColumn(std::string_view text);

FinFault FinFormulaCheckParentheses(std::string_view text);
// The order of operators and operands, over a whole expression.
FinFault FinFormulaCheckSyntax(std::span<const TagFinToken> tokens);

FinFault FinFormulaCheckLine(std::string_view text, const TagFinVariables& variables);
FinFault FinFormulaCheckPrintValue(std::string_view text, const TagFinVariables& variables);
// Kinds of field that a formula cannot compute with.
bool FinFieldHoldsText(ValueType kind);
// Each field must be in the table and hold a number.
FinFault FinFormulaCheckColumn(std::string_view text, std::span<const TagDictField> fields);

// Of a list whose names and fields hold their values. "*" and "/" bind tighter than "+" and "-",
// all four from the left; "=" is passed over with its right operand. A list the syntax check
// refuses gives 0.
double FinFormulaEvaluate(std::span<const TagFinToken> tokens);

// The columns that print numbers, and how the statement rounds them.
struct FinColumnSet {
  std::array<bool, kFinColumns> numeric{};
  FinCurrencyFormat currency = FinCurrencyFormat::kStandard;
};
using FinValues = std::array<double, kFinColumns>;

// Runs the formula of one statement line over the line's current values: into the variables, or,
// for a print value, into `printed`.
void FinFormulaExecute(std::string_view text, FinValues* printed, const FinColumnSet& columns,
                       std::vector<TagFinVarRow>& rows, const FinValues& current);
