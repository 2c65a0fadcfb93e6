#include "menus/reports/designer/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "messages/statement_designer.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr char kSegmentSeparator = ',';
constexpr char kAssign = '=';
constexpr char kFieldMark = 'F';
constexpr int kMaxFieldDigits = 3;
constexpr int kNoSuchField = -1;

bool IsDigitOrPoint(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }
bool IsArithmetic(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

TagFinToken Operator(char op) { return {.kind = FinTokenKind::kOperator, .op = op}; }

// The longest run of digits and points from `at`, which it moves past.
TagFinToken Number(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigitOrPoint(text[at])) ++at;
  const std::string digits(text.substr(start, at - start));
  return {.kind = FinTokenKind::kNumber, .value = std::strtod(digits.c_str(), nullptr)};
}

// The one-character tokens that both forms share.
std::optional<TagFinToken> Punctuation(char c) {
  if (c == '(') return TagFinToken{.kind = FinTokenKind::kOpen};
  if (c == ')') return TagFinToken{.kind = FinTokenKind::kClose};
  if (IsArithmetic(c)) return Operator(c);
  return std::nullopt;
}

bool IsOperand(FinTokenKind kind) {
  return kind == FinTokenKind::kNumber || kind == FinTokenKind::kName;
}
bool EndsOperand(FinTokenKind kind) { return IsOperand(kind) || kind == FinTokenKind::kClose; }

bool IsUserVariable(const TagFinVariables& variables, std::string_view name) {
  return std::ranges::any_of(variables.slots, [name](const TagFinVariables::Slot& slot) {
    return slot.used == 1 && slot.name == name;
  });
}
bool IsKnownName(const TagFinVariables& variables, std::string_view name) {
  return name == kFinPercentBase || name == kFinNetIncome || IsUserVariable(variables, name);
}

// Tokenizes and resolves every name.
FinTokenized TokenizeWithNames(std::string_view text, const TagFinVariables& variables) {
  auto result = FinFormulaTokenizeLine(text);
  if (result.fault) return result;
  for (const TagFinToken& token : result.tokens) {
    if (token.kind == FinTokenKind::kName && !IsKnownName(variables, token.name))
      return {{}, Msg::kUnknownFormulaName};
  }
  return result;
}

FinFault CheckSegment(std::string_view segment, const TagFinVariables& variables) {
  const auto [tokens, fault] = TokenizeWithNames(segment, variables);
  if (fault) return fault;
  if (tokens.empty()) return Msg::kUnknownFormulaName;

  const TagFinToken& first = tokens[0];
  if (first.kind == FinTokenKind::kOperator) {  // adds the line into a variable
    if (first.op == kAssign) return Msg::kAssignmentWithoutName;
    if (tokens.size() < 2 || tokens[1].kind != FinTokenKind::kName)
      return Msg::kOperatorWithoutName;
    if (tokens.size() > 2) return Msg::kOperatorAtEnd;
    return std::nullopt;
  }
  if (first.kind == FinTokenKind::kNumber) return Msg::kOperatorAtEnd;
  if (tokens.size() < 2 || tokens[1].kind != FinTokenKind::kOperator)
    return Msg::kUnknownFormulaName;
  if (tokens[1].op == kAssign) return FinFormulaCheckSyntax(std::span(tokens).subspan(2));
  return FinFormulaCheckSyntax(tokens);
}

// The parts of a line formula, up to the first empty one.
std::vector<std::string_view> Segments(std::string_view text) {
  std::vector<std::string_view> segments;
  while (true) {
    const size_t comma = text.find(kSegmentSeparator);
    const auto segment = text.substr(0, comma);
    if (segment.empty()) break;
    segments.push_back(segment);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return segments;
}

// A recursive reading of a list that passed the syntax check.
class Evaluator {
 public:
  explicit Evaluator(std::span<const TagFinToken> tokens) : tokens_(tokens) {}

  double Sum() {
    double total = Product();
    while (Peek() == '+' || Peek() == '-' || Peek() == kAssign) {
      const char op = tokens_[at_++].op;
      if (op == kAssign) {
        Product();  // an assignment's right side never reaches here; drop it as well
        continue;
      }
      const double right = Product();
      total = op == '+' ? total + right : total - right;
    }
    return total;
  }

 private:
  char Peek() const {
    if (at_ >= tokens_.size() || tokens_[at_].kind != FinTokenKind::kOperator) return 0;
    return tokens_[at_].op;
  }
  double Product() {
    double total = Primary();
    while (Peek() == '*' || Peek() == '/') {
      const char op = tokens_[at_++].op;
      const double right = Primary();
      total = op == '*' ? total * right : ZqFxNumDivide(total, right);
    }
    return total;
  }
  double Primary() {
    if (at_ >= tokens_.size()) return 0;
    const TagFinToken& token = tokens_[at_++];
    if (token.kind != FinTokenKind::kOpen) return token.value;
    const double inner = Sum();
    ++at_;  // the ")"
    return inner;
  }

  std::span<const TagFinToken> tokens_;
  size_t at_ = 0;
};

double Rounded(double value, FinCurrencyFormat currency) {
  return currency == FinCurrencyFormat::kStandard ? value : ZqFxNumRound(value, 0);
}

double Apply(char op, double left, double right) {
  switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return ZqFxNumDivide(left, right);
    default: return left;
  }
}

// "+TOT": the line's values go into the variable.
void Accumulate(const FinTokens& tokens, const FinColumnSet& columns,
                std::vector<TagFinVarRow>& rows, const FinValues& current) {
  if (tokens.size() < 2) return;
  TagFinVarRow* row = FinFindRow(rows, tokens[1].name);
  if (!row) return;
  for (int column = 0; column < kFinColumns; ++column) {
    if (!columns.numeric[column]) continue;
    row->values[column] =
        Apply(tokens[0].op, row->values[column], Rounded(current[column], columns.currency));
  }
}

void Compute(FinTokens tokens, FinValues* printed, const FinColumnSet& columns,
             std::vector<TagFinVarRow>& rows) {
  const bool assigns =
      tokens.size() > 1 && tokens[1].kind == FinTokenKind::kOperator && tokens[1].op == kAssign;
  TagFinVarRow* target =
      printed || tokens[0].kind != FinTokenKind::kName ? nullptr : FinFindRow(rows, tokens[0].name);
  if (!printed && !target) return;
  const std::span<TagFinToken> expression = std::span(tokens).subspan(assigns ? 2 : 0);

  FinValues results{};
  for (int column = 0; column < kFinColumns; ++column) {
    if (!columns.numeric[column]) continue;
    for (TagFinToken& token : expression) {
      if (token.kind != FinTokenKind::kName) continue;
      const TagFinVarRow* row = FinFindRow(rows, token.name);
      token.value = row ? Rounded(row->values[column], columns.currency) : 0;
    }
    results[column] = FinFormulaEvaluate(expression);
  }
  for (int column = 0; column < kFinColumns; ++column) {
    if (!columns.numeric[column]) continue;
    if (printed)
      (*printed)[column] = results[column];
    else
      target->values[column] = results[column];
  }
}

}  // namespace

std::vector<TagFinVarRow> FinVariableRows(const TagFinVariables& variables) {
  std::vector<TagFinVarRow> rows;
  for (const TagFinVariables::Slot& slot : variables.slots) {
    if (slot.used == 1) rows.push_back({.name = slot.name.str()});
  }
  rows.push_back({.name = std::string(kFinPercentBase)});
  rows.push_back({.name = std::string(kFinNetIncome)});
  return rows;
}

TagFinVarRow* FinFindRow(std::vector<TagFinVarRow>& rows, std::string_view name) {
  const auto found = std::ranges::find(rows, name, &TagFinVarRow::name);
  return found == rows.end() ? nullptr : &*found;
}

// A name runs up to the next digit, operator or "=", and so takes in the blanks and parentheses
// around it. Blanks after it may be dropped, within its four characters; a blank before it makes a
// name that no variable has.
FinTokenized FinFormulaTokenizeLine(std::string_view text) {
  FinTokenized result;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (const auto token = Punctuation(c)) {
      result.tokens.push_back(*token);
      ++at;
    } else if (c == kAssign) {
      result.tokens.push_back(Operator(kAssign));
      ++at;
    } else if (IsDigitOrPoint(c)) {
      result.tokens.push_back(Number(text, at));
    } else {
      const size_t start = at;
      while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at])) &&
             !IsArithmetic(text[at]) && text[at] != kAssign)
        ++at;
      const auto name = text.substr(start, at - start);
      if (name.size() > kFinMaxNameLength) return {{}, Msg::kUnknownFormulaName};
      result.tokens.push_back(
          {.kind = FinTokenKind::kName, .name = std::string(TrimView(name, Trim::kRight))});
    }
    if (result.tokens.size() >= kFinMaxTokens) return {{}, Msg::kUnknownFormulaName};
  }
  return result;
}

FinTokenized FinFormulaTokenizeColumn(std::string_view text) {
  FinTokenized result;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (const auto token = Punctuation(c)) {
      result.tokens.push_back(*token);
      ++at;
    } else if (IsDigitOrPoint(c)) {
      result.tokens.push_back(Number(text, at));
    } else if (c == kFieldMark) {
      const size_t start = ++at;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
      const auto digits = text.substr(start, at - start);
      int number = kNoSuchField;
      if (!digits.empty() && digits.size() <= kMaxFieldDigits)
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
      result.tokens.push_back({.kind = FinTokenKind::kName, .fieldNumber = number});
    } else {
      return {{}, Msg::kUnknownFormulaField};
    }
    if (result.tokens.size() >= kFinMaxTokens) return {{}, Msg::kUnknownFormulaField};
  }
  return result;
}

FinFault FinFormulaCheckParentheses(std::string_view text) {
  int open = 0;
  for (const char c : text) {
    if (c == '(') ++open;
    if (c == ')' && --open < 0) return Msg::kUnbalancedParentheses;
  }
  if (open != 0) return Msg::kUnbalancedParentheses;
  return std::nullopt;
}

FinFault FinFormulaCheckSyntax(std::span<const TagFinToken> tokens) {
  if (tokens.empty()) return Msg::kOperatorAtEnd;
  FinTokenKind previous = FinTokenKind::kOperator;  // the start wants an operand, as after one
  bool atStart = true;
  for (const TagFinToken& token : tokens) {
    if (EndsOperand(previous)) {
      if (IsOperand(token.kind) || token.kind == FinTokenKind::kOpen) return Msg::kMissingOperator;
    } else if (token.kind == FinTokenKind::kOperator) {
      return Msg::kMisplacedOperator;
    } else if (token.kind == FinTokenKind::kClose) {
      if (atStart) return Msg::kUnbalancedParentheses;
      return previous == FinTokenKind::kOpen ? Msg::kMissingOperator : Msg::kOperatorAtEnd;
    }
    previous = token.kind;
    atStart = false;
  }
  if (previous == FinTokenKind::kOperator) return Msg::kOperatorAtEnd;
  if (previous == FinTokenKind::kOpen) return Msg::kUnbalancedParentheses;
  return std::nullopt;
}

FinFault FinFormulaCheckLine(std::string_view text, const TagFinVariables& variables) {
  text = TrimView(text);
  if (auto fault = FinFormulaCheckParentheses(text)) return fault;
  // An empty part ends the formula, and nothing after it is looked at.
  while (!text.empty() && text.front() != kSegmentSeparator) {
    const size_t comma = text.find(kSegmentSeparator);
    const std::string_view segment = text.substr(0, comma);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    if (text.starts_with(kSegmentSeparator)) return Msg::kDoubleComma;
    if (auto fault = CheckSegment(segment, variables)) return fault;
  }
  return std::nullopt;
}

FinFault FinFormulaCheckPrintValue(std::string_view text, const TagFinVariables& variables) {
  text = TrimView(text);
  if (auto fault = FinFormulaCheckParentheses(text)) return fault;
  const auto [tokens, fault] = TokenizeWithNames(text, variables);
  if (fault) return fault;
  return FinFormulaCheckSyntax(tokens);
}

FinFault FinFormulaCheckColumn(std::string_view text, std::span<const TagDictField> fields) {
  text = TrimView(text);
  if (auto fault = FinFormulaCheckParentheses(text)) return fault;
  const auto [tokens, fault] = FinFormulaTokenizeColumn(text);
  if (fault) return fault;
  for (const TagFinToken& token : tokens) {
    if (token.kind != FinTokenKind::kName) continue;
    const auto field = std::ranges::find(fields, token.fieldNumber, &TagDictField::fieldNumber);
    if (field == fields.end()) return Msg::kUnknownFormulaField;
    if (FinFieldHoldsText(field->kind)) return Msg::kTextFieldInFormula;
  }
  return FinFormulaCheckSyntax(tokens);
}

bool FinFieldHoldsText(ValueType kind) {
  switch (kind) {
    case ValueType::kCharacter:
    case ValueType::kText:
    case ValueType::kDate:
    case ValueType::kByte:
    case ValueType::kLongDate:
    case ValueType::kTime: return true;
    default: return false;
  }
}

double FinFormulaEvaluate(std::span<const TagFinToken> tokens) {
  if (tokens.empty() || FinFormulaCheckSyntax(tokens)) return 0;
  int open = 0;
  for (const TagFinToken& token : tokens) {
    if (token.kind == FinTokenKind::kOpen) ++open;
    if (token.kind == FinTokenKind::kClose && --open < 0) return 0;
  }
  if (open != 0) return 0;
  return Evaluator(tokens).Sum();
}

void FinFormulaExecute(std::string_view text, FinValues* printed, const FinColumnSet& columns,
                       std::vector<TagFinVarRow>& rows, const FinValues& current) {
  for (const std::string_view segment : Segments(TrimView(text))) {
    auto [tokens, fault] = FinFormulaTokenizeLine(segment);
    if (fault || tokens.empty()) continue;
    if (!printed && tokens[0].kind == FinTokenKind::kOperator && tokens[0].op != kAssign)
      Accumulate(tokens, columns, rows, current);
    else
      Compute(std::move(tokens), printed, columns, rows);
  }
}
