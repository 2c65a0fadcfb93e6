#include "base/include/data_file.h"
#include "base/include/merge_variables.h"
#include "base/include/records/merge_variable.h"
#include "base/include/router.h"
#include "keys/dictionary.h"
#include "messages/common.h"
#include "tests/support/company_test.h"

namespace {

class ColumnVariablesTest : public CompanyTest {
 protected:
  void Open() {
    user.Start([] { MenuDispatchCommand(CommandId::kEditColumnVariables); });
  }

  // The variables of the program's file, in group order.
  std::vector<TagColumnVar> Variables() {
    DataFile<TagColumnVar> file{FileNo::kMergeVariables};
    Books::Require(file.Open());
    file.UseKey(ColumnVarKey::kGroupField);
    std::vector<TagColumnVar> all;
    for (const TagColumnVar& variable : file.All()) all.push_back(variable);
    return all;
  }
};

TEST_F(ColumnVariablesTest, ANewVariableTakesTheDefaultsAndIsSaved) {
  const size_t before = Variables().size();
  Open();
  user.Enter("Field Name:", "NEW_VAR");
  user.Enter("Group ID:", "2");
  user.Enter("Field ID:", "99");
  EXPECT_EQ(user.Read("Justify"), "L");
  EXPECT_EQ(user.Read("File name"), FileGetName(FileNo::kBillingHeaders));
  user.Press(Key::kF10);

  const auto all = Variables();
  ASSERT_EQ(all.size(), before + 1);
  const auto added = std::ranges::find(all, std::string_view("NEW_VAR"), &TagColumnVar::name);
  ASSERT_NE(added, all.end());
  EXPECT_EQ(added->justify, MergeAlignment::kLeft);
  EXPECT_EQ(added->dataType, ValueType::kText);
  EXPECT_EQ(added->fileNumber, 32);
  EXPECT_EQ(user.Read("Field Name"), "");
}

TEST_F(ColumnVariablesTest, BrowsingStopsAtBothEndsAndAGroupIsFound) {
  const auto all = Variables();
  Open();
  user.Press(Key::kF8);
  EXPECT_EQ(user.Read("Field Name"), all.front().name);
  user.Press(Key::kF8);
  EXPECT_EQ(user.Read("Field Name"), all.front().name);

  std::string lastOf11;
  for (const TagColumnVar& variable : all) {
    if (variable.group == MergeGroup::kAssemblyHeader) lastOf11 = variable.name.str();
  }
  ASSERT_FALSE(lastOf11.empty());
  user.Enter("Field Name:", "ANY");
  user.Enter("Group ID:", "11");
  user.Press(Key::kF7);
  user.Press(Key::kF8);
  EXPECT_EQ(user.Read("Field Name"), lastOf11);

  user.Enter("Group ID:", "77");
  user.Press(Key::kF7);
  EXPECT_EQ(user.Read("Group ID"), "77");
}

TEST_F(ColumnVariablesTest, AVariableIsDeletedAfterTheQuestion) {
  const auto all = Variables();
  Open();
  user.Press(Key::kF9);  // with no variable read yet, there is no next one: the last
  EXPECT_EQ(user.Read("Field Name"), all.back().name);
  user.Press(Key::kF9);
  EXPECT_EQ(user.Read("Field Name"), all.back().name);
  user.Press(Key::kF8);
  user.Press(Key::kF8);
  EXPECT_EQ(user.Read("Field Name"), all[all.size() - 3].name);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteRecord, "No");
  EXPECT_EQ(Variables().size(), all.size());
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteRecord, "Yes");
  EXPECT_EQ(Variables().size(), all.size() - 1);
  EXPECT_EQ(std::ranges::count(Variables(), all[all.size() - 3].name, &TagColumnVar::name), 0);
}

// No menu offers the editor, so the command line is the way to it.
TEST_F(ColumnVariablesTest, TheCommandLineOpensIt) {
  StartProgram({folder, "--command", "-100"});
  EXPECT_EQ(user.Title(), "Edit Column Variables");
}

}  // namespace
