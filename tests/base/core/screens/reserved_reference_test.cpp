#include <functional>

#include "messages/common.h"
#include "messages/ledger.h"
#include "tests/base/edit_inventory/products/items_test.h"

namespace {

using ReservedReferenceTest = ItemsTest;

// DELETED marks a deleted transaction, so no screen takes it as the reference of a new one: the
// entry would read as deleted, and the file check would take its lines away.
TEST_F(ReservedReferenceTest, EveryScreenThatTakesAReferenceRefusesTheMarkOfDeletion) {
  AddProduct({.code = "MUG", .units = 10, .cost = 4});
  const struct {
    const char* screen;
    std::function<void()> reach;
    std::function<void()> typeReference;
  } cases[] = {
      {"inventory adjustment",
       [&] {
         user.Pick("Transactions", "Inventory Adjustments");
         user.Enter("Number:", "");
         user.Press(Key::kEnter);
         user.Enter("Type:", "Increase Quantity");
         user.Enter("Item:", "MUG");
       },
       [&] { user.Enter("Reference:", "DELETED"); }},
      {"stock set-up, which upper-cases, on F10",
       [&] {
         OpenProduct("MUG");
         user.Press(Key::kF7);
         user.Answer(Msg::kAskProductHasStock, "Continue");
       },
       [&] {
         user.Fill("Reference:", "deleted");
         user.Press(Key::kF10);
       }},
      {"depreciation generation",
       [&] { user.Pick("Transactions", "Recurring Generation", "Fixed Assets"); },
       [&] { user.Enter("Reference:", "DELETED"); }},
      {"cash posting", [&] { user.Pick("Posting", "Cash"); },
       [&] { user.Enter("Reference:", "DELETED  "); }},
      {"assembly",
       [&] {
         user.Pick("Transactions", "Assembly");
         user.Press(Key::kEnter);
       },
       [&] { user.Enter("Reference:", "DELETED"); }},
      {"consolidation",
       [&] {
         user.Pick("File", "Consolidate");
         user.Enter("Journal code:", "SUB");
       },
       [&] { user.Enter("Reference:", "DELETED"); }},
  };
  user.Start(user.desktop);
  const std::string desktop = user.Title();
  for (const auto& [screen, reach, typeReference] : cases) {
    SCOPED_TRACE(screen);
    reach();
    typeReference();
    user.Dismiss(Msg::kReferenceIsReserved);
    EXPECT_EQ(user.CursorField(), "Reference");
    user.Enter("Reference:", "DELETED 2");
    EXPECT_NE(user.CursorField(), "Reference");
    while (user.Title() != desktop) {
      user.Press(Key::kEsc);
      if (user.SeesBox(Msg::kAskLeaveScreen)) user.Answer(Msg::kAskLeaveScreen, "Yes");
    }
  }
}

}  // namespace
