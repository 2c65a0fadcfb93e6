// A company with a kit built from a pan and an hour of labour, and its history kept.
#pragma once

#include "menus/transactions/assembly/assembly_books.h"
#include "tests/base/edit_inventory/products/items_test.h"

inline constexpr std::string_view kLaborAccount = "5400";

class AssemblyTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    AddProduct({.code = "PAN", .units = 10, .cost = 3});
    AddService({.code = "LABOR", .price = 5});
    AddProduct({.code = "KIT", .purchaseFraction = 12, .salesFraction = 12});
    ChangeProduct("KIT", [](TagProduct& kit) { kit.hasComponents = true; });
    AddComponent("KIT", "PAN", 1, 2);
    AddComponent("KIT", "LABOR", 2, 1);
    ASSERT_EQ(files.Open(), Status::kOk);
  }

  void AddComponent(std::string_view kit, std::string_view part, int16_t line, double quantity) {
    TagAssemblyComponent component;
    component.assembly = kit;
    component.line = line;
    component.component = part;
    component.quantity = quantity;
    books.Add(FileNo::kAssemblyComponents, component);
  }
  TagAsmTranHdr Assembly(std::string_view number) {
    return books.Get<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders, number);
  }
  std::vector<TagAsmTranLine> AssemblyLines() {
    return books.All<TagAsmTranLine>(FileNo::kAssemblyTranLines);
  }

  AssemblyBooks files;
};
