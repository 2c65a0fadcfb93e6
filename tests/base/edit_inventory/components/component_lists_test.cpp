#include "base/edit_inventory/components/component_lists.h"

#include <fmt/core.h>

#include "base/include/product_screens.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "messages/reports.h"
#include "platform/framework/events.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"

namespace {

std::string Described(const ComponentList& list) {
  std::string text;
  for (const auto& line : list) {
    text += fmt::format("{}:{}x{} ", *line.line, line.component.view(), *line.quantity);
  }
  return text;
}

TagAssemblyComponent Line(std::string_view assembly, int16_t line, std::string_view component) {
  return {Text<15>(assembly), line, Text<15>(component), 1.0};
}

TEST(ComponentAdjustmentTest, ChangesOneList) {
  using enum ComponentAdjustment::Action;
  const struct {
    ComponentAdjustment::Action action;
    std::string_view component, replacement;
    bool overwrite;
    std::string_view expected;
  } kCases[] = {
      {kInsert, "C", "", false, "0:Ax1 1:Bx1 2:Cx5 "}, {kInsert, "A", "", true, "0:Ax5 1:Bx1 "},
      {kInsert, "KIT", "", true, "0:Ax1 1:Bx1 "},      {kDelete, "A", "", false, "1:Bx1 "},
      {kReplace, "A", "C", false, "0:Cx5 1:Bx1 "},     {kReplace, "A", "B", true, "1:Bx5 "},
      {kReplace, "A", "B", false, "0:Ax1 1:Bx1 "},     {kReplace, "A", "A", true, "0:Ax5 1:Bx1 "},
      {kReplace, "C", "B", true, "0:Ax1 1:Bx1 "},
  };
  for (const auto& c : kCases) {
    ComponentList list = {Line("KIT", 0, "A"), Line("KIT", 1, "B")};
    const ComponentAdjustment change{c.action, Text<15>(c.component), Text<15>(c.replacement), 5};
    change.ApplyTo("KIT", list, [&](std::string_view) { return c.overwrite; });
    EXPECT_EQ(Described(list), c.expected) << c.component << " " << c.replacement;
  }
}

class ComponentListsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    for (const char* code : {"KIT", "SET", "LID"}) AddProduct({.code = code});
    AddProduct({.code = "CUP", .purchaseFraction = 12});
    AddService({.code = "WRAP"});
    ASSERT_TRUE(files_.Open());
  }

  void AddLine(std::string_view code, std::string_view units) {
    user.Enter("Code", code);
    user.Enter("Units", units);
  }

  std::string ListOf(std::string_view product) { return Described(*files_.ReadList(product)); }

  ComponentFiles files_;
};

TEST_F(ComponentListsTest, OnlyASavedListMakesAnAssembly) {
  user.Start([] { EditProdAssm("KIT"); });
  AddLine("LID", "1");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_FALSE(ProductOnFile("KIT").hasComponents);

  user.Start([] { EditProdAssm("KIT"); });
  AddLine("LID", "1");
  for (const auto& [code, refusal] : {std::pair{"KIT", Msg::kProductInOwnList},
                                      {"LID", Msg::kComponentAlreadyListed},
                                      {"NONE", Msg::kProductNotFound}}) {
    user.Enter("Code", code);
    user.Dismiss(refusal);
  }
  AddLine("CUP", "2");
  AddLine("WRAP", "3");
  user.Press(Key::kUp, 3);
  user.Press(Key::kShiftF6);
  user.Press(Key::kF10);
  EXPECT_EQ(ListOf("KIT"), "0:CUPx24 1:WRAPx3 ");
  EXPECT_TRUE(ProductOnFile("KIT").hasComponents);
}

TEST_F(ComponentListsTest, AdjustmentWalksTheRangeAndKeepsTheFlagTrue) {
  ASSERT_TRUE(files_.WriteList("KIT", {Line("KIT", 0, "LID")}));
  ASSERT_TRUE(files_.WriteList("SET", {Line("SET", 0, "CUP")}));
  books.Change<TagProduct>(FileNo::kProducts, "KIT", [](auto& kit) { kit.assembledKit = true; });
  user.Start(EditAssmAdj);
  user.Enter("Component", "LID");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kQuantityIsZero);
  user.Fill("Units", "4");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("already exists in the product"), "KIT");
  user.Press(Key::kF10);
  EXPECT_EQ(ListOf("KIT"), "0:LIDx4 ");

  user.Enter("Component", "LID");
  user.Enter("Action", "Delete");
  user.Fill("To product", "KIT");
  user.Press(Key::kF10);
  EXPECT_FALSE(ProductOnFile("KIT").hasComponents);
  EXPECT_FALSE(ProductOnFile("KIT").assembledKit);
  EXPECT_EQ(ListOf("SET"), "0:CUPx1 1:LIDx4 ");
}

TEST_F(ComponentListsTest, AnUnpostedAssemblyBarsBothScreens) {
  ASSERT_TRUE(files_.assemblies.Insert({.number = Text<6>("1"), .product = Text<15>("KIT")}));
  user.Start([] { EditProdAssm("KIT"); });
  user.Dismiss(Msg::kProductAssemblyPending);
  user.Start(EditAssmAdj);
  user.Dismiss(Msg::kAssembliesPending);
  EXPECT_TRUE(user.Finished());
}

// Both screens ask again as they save, since another station may store an assembly meanwhile.
TEST_F(ComponentListsTest, AnAssemblyStoredWhileAListIsOpenBarsItsSave) {
  ASSERT_TRUE(files_.WriteList("KIT", {Line("KIT", 0, "LID")}));
  user.Start([] { EditProdAssm("KIT"); });
  AddLine("CUP", "1");
  ASSERT_TRUE(files_.assemblies.Insert({.number = Text<6>("1"), .product = Text<15>("KIT")}));
  ASSERT_TRUE(ZqFxCommit());
  user.Press(Key::kF10);
  user.Dismiss(Msg::kProductAssemblyPending);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");

  ASSERT_TRUE(files_.assemblies.Find("1") && files_.assemblies.Delete());
  ASSERT_TRUE(ZqFxCommit());
  user.Start(EditAssmAdj);
  user.Enter("Component", "LID");
  user.Fill("Units", "4");
  ASSERT_TRUE(files_.assemblies.Insert({.number = Text<6>("2"), .product = Text<15>("SET")}));
  ASSERT_TRUE(ZqFxCommit());
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAssembliesPending);
  EXPECT_EQ(ListOf("KIT"), "0:LIDx1 ");
}

}  // namespace
