#pragma once

#include "base/include/accounts.h"
#include "base/include/app_state.h"
#include "base/include/records/assembly.h"
#include "base/include/records/item_description.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/user.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "messages/inventory.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"

inline constexpr std::string_view kInventoryAccount = "1310";

// A company that keeps product history.
class ItemsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    books.ChangeSettings<TagSystemPref>([](auto& system) { system.trackProductHistory = true; });
    SettingsSystemSet(&TagSystemPref::trackProductHistory, true);
  }

  void OpenProduct(std::string_view code) {
    user.Pick("Edit", "Products");
    user.Enter("Code:", code);
  }
  void OpenService(std::string_view code) {
    user.Pick("Edit", "Services");
    user.Enter("Code:", code);
  }

  template <class Edit>
  void ChangeProduct(std::string_view code, Edit edit) {
    books.Change<TagProduct>(FileNo::kProducts, code, edit);
  }
  void AddComponent(std::string_view assembly, std::string_view component) {
    TagAssemblyComponent line;
    line.assembly = assembly;
    line.component = component;
    books.Add(FileNo::kAssemblyComponents, line);
  }
  void AddDescription(std::string_view item, ItemDescrKind kind) {
    TagItemDescr line{.kind = kind};
    line.item = item;
    line.text = "Text";
    books.Add(FileNo::kItemDescriptions, line);
  }
  std::vector<TagProdTran> Movements() { return books.All<TagProdTran>(FileNo::kProductActivity); }

  // Security on, and the clerk logged in, with every right but only the one warehouse.
  void LimitClerkTo(std::string_view warehouse) {
    TagUserRecord clerk{.userId = Text<15>("CLERK"), .limitWarehouses = {'Y'}};
    UserSetAllRights(clerk, true);
    books.Add(FileNo::kUsers, clerk);
    books.Add(FileNo::kWarehouseRights, TagWarehouseRight{Text<15>("CLERK"), Text<4>(warehouse)});
    books.ChangeSettings<TagSystemPref>([](auto& system) { system.userAccessRights = true; });
    AppGetState().userLevel = UserLevel::kChecked;
    AppGetState().userId = "CLERK";
  }
};
