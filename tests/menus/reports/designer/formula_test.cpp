#include "menus/reports/designer/formula.h"

#include <gtest/gtest.h>

#include "messages/statement_designer.h"

namespace {

TagFinVariables Variables(std::initializer_list<std::string_view> names) {
  TagFinVariables variables{};
  int slot = 0;
  for (const std::string_view name : names) {
    variables.slots[slot].used = 1;
    variables.slots[slot++].name = name;
  }
  return variables;
}

const TagFinVariables kBook = Variables({"TOT", "ADJ", "GP", "SALE", "COST", "A", "B", "C"});

FinColumnSet TwoColumns(FinCurrencyFormat currency = FinCurrencyFormat::kStandard) {
  FinColumnSet columns{.currency = currency};
  columns.numeric[0] = columns.numeric[1] = true;
  return columns;
}

struct CheckCase {
  std::string_view text;
  FinFault expected;
};

class LineCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(LineCheck, AcceptsOrGivesItsMessage) {
  EXPECT_EQ(FinFormulaCheckLine(GetParam().text, kBook), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineCheck,
    testing::Values(
        CheckCase{"+TOT", {}}, CheckCase{"-TOT", {}}, CheckCase{"TOT+ADJ", {}},
        CheckCase{"GP=SALE-COST", {}}, CheckCase{"A=B,+C", {}}, CheckCase{" GP =SALE*2 ", {}},
        CheckCase{"GP = SALE * 2", Msg::kUnknownFormulaName},
        CheckCase{"GP=SALE -COST", Msg::kUnknownFormulaName},
        CheckCase{"A=B, +C", Msg::kUnknownFormulaName}, CheckCase{"+ A", Msg::kUnknownFormulaName},
        CheckCase{"A=B* 2", Msg::kUnknownFormulaName}, CheckCase{",+TOT", {}},
        CheckCase{"+TOT,", {}}, CheckCase{"A=%*$", {}}, CheckCase{"A,,B", Msg::kDoubleComma},
        CheckCase{",A,,B", {}}, CheckCase{"+TO,+TOT,,B", Msg::kUnknownFormulaName},
        CheckCase{"(SALE)", Msg::kUnknownFormulaName}, CheckCase{"+TO", Msg::kUnknownFormulaName},
        CheckCase{"+TOTAL", Msg::kUnknownFormulaName}, CheckCase{"TOT", Msg::kUnknownFormulaName},
        CheckCase{"=TOT", Msg::kAssignmentWithoutName}, CheckCase{"+3", Msg::kOperatorWithoutName},
        CheckCase{"+TOT+ADJ", Msg::kOperatorAtEnd}, CheckCase{"3+TOT", Msg::kOperatorAtEnd},
        CheckCase{"TOT++ADJ", Msg::kMisplacedOperator},
        CheckCase{"TOT=*ADJ", Msg::kMisplacedOperator}, CheckCase{"TOT=ADJ-", Msg::kOperatorAtEnd},
        CheckCase{"GP=", Msg::kOperatorAtEnd}, CheckCase{"TOT=2(3)", Msg::kMissingOperator},
        CheckCase{"TOT=2*(3-)", Msg::kOperatorAtEnd}, CheckCase{"TOT=2*()", Msg::kMissingOperator},
        CheckCase{"TOT=(2", Msg::kUnbalancedParentheses},
        CheckCase{"TOT=2)", Msg::kUnbalancedParentheses}));

class ColumnCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ColumnCheck, AcceptsOrGivesItsMessage) {
  const std::vector<TagDictField> fields = {{.fieldNumber = 1, .kind = ValueType::kText},
                                            {.fieldNumber = 73, .kind = ValueType::kDouble},
                                            {.fieldNumber = 74, .kind = ValueType::kDouble}};
  EXPECT_EQ(FinFormulaCheckColumn(GetParam().text, fields), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnCheck,
    testing::Values(
        CheckCase{"F73-F74", {}}, CheckCase{"(F73+F74)*0.5", {}}, CheckCase{"F73/(F74-2)", {}},
        CheckCase{"F73F74", Msg::kMissingOperator}, CheckCase{"(F73)(F74)", Msg::kMissingOperator},
        CheckCase{"2F73", Msg::kMissingOperator}, CheckCase{"()", Msg::kMissingOperator},
        CheckCase{"(F73-)", Msg::kOperatorAtEnd}, CheckCase{"F73-", Msg::kOperatorAtEnd},
        CheckCase{"-F73", Msg::kMisplacedOperator}, CheckCase{"(*F73)", Msg::kMisplacedOperator},
        CheckCase{"F73=F74", Msg::kUnknownFormulaField},
        CheckCase{"F73 - F74", Msg::kUnknownFormulaField},
        CheckCase{"F99", Msg::kUnknownFormulaField}, CheckCase{"F0073", Msg::kUnknownFormulaField},
        CheckCase{"F", Msg::kUnknownFormulaField}, CheckCase{"F1+F73", Msg::kTextFieldInFormula},
        CheckCase{"(F73", Msg::kUnbalancedParentheses},
        CheckCase{")F73(", Msg::kUnbalancedParentheses}));

TEST(PrintValueCheck, NamesMustBeVariablesAndCommasSeparateNothing) {
  EXPECT_EQ(FinFormulaCheckPrintValue("TOT-ADJ", kBook), std::nullopt);
  EXPECT_EQ(FinFormulaCheckPrintValue("TOT*100/%", kBook), std::nullopt);
  EXPECT_EQ(FinFormulaCheckPrintValue("TOT,ADJ", kBook), Msg::kUnknownFormulaName);
  EXPECT_EQ(FinFormulaCheckPrintValue("OLD", kBook), Msg::kUnknownFormulaName);
  EXPECT_EQ(FinFormulaCheckPrintValue("TOT ADJ", kBook), Msg::kUnknownFormulaName);
  EXPECT_EQ(FinFormulaCheckPrintValue(" TOT -ADJ ", kBook), std::nullopt);
  EXPECT_EQ(FinFormulaCheckPrintValue("TOT - ADJ", kBook), Msg::kUnknownFormulaName);
  EXPECT_EQ(FinFormulaCheckPrintValue("2(3)", kBook), Msg::kMissingOperator);
  EXPECT_EQ(FinFormulaCheckPrintValue("2 3", kBook), Msg::kUnknownFormulaName);  // the blank
  EXPECT_EQ(FinFormulaCheckPrintValue("*TOT", kBook), Msg::kMisplacedOperator);
  EXPECT_EQ(FinFormulaCheckPrintValue("TOT-(ADJ", kBook), Msg::kUnbalancedParentheses);
}

// The value that a print value gives in the first column, with A = 3 and B = 4 there.
double Printed(std::string_view text) {
  auto rows = FinVariableRows(kBook);
  FinFindRow(rows, "A")->values[0] = 3;
  FinFindRow(rows, "B")->values[0] = 4;
  FinFindRow(rows, "%")->values[0] = 50;
  FinFindRow(rows, "$")->values[0] = 7;
  FinValues printed{};
  FinFormulaExecute(text, &printed, TwoColumns(), rows, {});
  return printed[0];
}

TEST(FormulaEvaluate, PrecedenceGroupsAndNames) {
  const std::pair<std::string_view, double> cases[] = {
      {"2*3+4*5", 26},   {"(1+2)*3", 9}, {"8/2/2", 2},  {"2-3-4", -5},       {"2-3*4", -10},
      {"10-(2+3)*2", 0}, {"((2))", 2},   {"1.5*4", 6},  {"7/0", 0},          {"A*2+B", 10},
      {"B-A-1", 0},      {"A*(2+B", 0},  {"%-A*$", 29}, {"%/(A+B+3)*$", 35}, {"OLD+1", 1},
      {"A+B=9", 7},      {"A B", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Printed(text), value) << text;
}

TEST(FormulaEvaluate, StoredFormsThatTheChecksRefuseGiveZero) {
  for (const std::string_view text : {"F73F74", "(F73-)", "()", "-F73", "F73*"}) {
    auto [tokens, fault] = FinFormulaTokenizeColumn(text);
    ASSERT_FALSE(fault) << text;
    for (TagFinToken& token : tokens) token.value = 5;
    EXPECT_EQ(FinFormulaEvaluate(tokens), 0) << text;
  }
}

TEST(FormulaExecute, AccumulatesAssignsAndUpdatesColumnByColumn) {
  auto rows = FinVariableRows(kBook);
  const FinColumnSet columns = TwoColumns();
  FinFormulaExecute("+TOT", nullptr, columns, rows, {100, 40, 999});
  FinFormulaExecute("+TOT", nullptr, columns, rows, {20, 2, 999});
  FinFormulaExecute("-ADJ", nullptr, columns, rows, {5, 1});
  FinFormulaExecute("GP=TOT+ADJ,+C", nullptr, columns, rows, {1, 1});
  FinFormulaExecute("TOT+GP", nullptr, columns, rows, {});

  const auto values = [&](std::string_view name) {
    const auto& row = FinFindRow(rows, name)->values;
    return std::vector<double>{row[0], row[1], row[2]};
  };
  EXPECT_EQ(values("GP"), (std::vector<double>{115, 41, 0}));
  EXPECT_EQ(values("TOT"), (std::vector<double>{235, 83, 0}));  // the third column prints text
  EXPECT_EQ(values("C"), (std::vector<double>{1, 1, 0}));
}

TEST(FormulaExecute, StopsAtADoubledCommaAndPassesOverMissingNames) {
  auto rows = FinVariableRows(kBook);
  FinFormulaExecute("+A,,+B", nullptr, TwoColumns(), rows, {3, 3});
  FinFormulaExecute("+OLD,OLD=A+1,C=OLD+A", nullptr, TwoColumns(), rows, {3, 3});
  EXPECT_EQ(FinFindRow(rows, "A")->values[0], 3);
  EXPECT_EQ(FinFindRow(rows, "B")->values[0], 0);
  EXPECT_EQ(FinFindRow(rows, "C")->values[0], 3);
  EXPECT_EQ(FinFindRow(rows, "OLD"), nullptr);
}

TEST(FormulaExecute, WholeUnitFormatsRoundBeforeUse) {
  auto rows = FinVariableRows(kBook);
  const FinColumnSet dollars = TwoColumns(FinCurrencyFormat::kDollar);
  FinFormulaExecute("+A", nullptr, dollars, rows, {10.6, 10.4});
  FinFormulaExecute("+A", nullptr, dollars, rows, {10.6, 10.4});
  FinFindRow(rows, "B")->values[0] = 0.5;
  FinFormulaExecute("C=A+B", nullptr, dollars, rows, {});
  EXPECT_EQ(FinFindRow(rows, "A")->values[0], 22);
  EXPECT_EQ(FinFindRow(rows, "A")->values[1], 20);
  EXPECT_EQ(FinFindRow(rows, "C")->values[0], 23);
}

TEST(FinVariableRows, UsedSlotsInOrderThenTheBuiltInOnes) {
  TagFinVariables variables = Variables({"X", "Y", "Z"});
  variables.slots[1].used = 0;
  std::vector<std::string> names;
  for (const auto& row : FinVariableRows(variables)) names.push_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"X", "Z", "%", "$"}));
}

}  // namespace
