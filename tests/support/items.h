// Products and services for a test's company, each in one statement. A failure ends the test.
//
//   AddProduct({.code = "MUG", .price = 6.50, .units = 40, .cost = 2.25});
//   AddService({.code = "REPAIR", .price = 45});
#pragma once

#include <string_view>

#include "base/include/records/product.h"
#include "base/include/records/service.h"

struct TestProduct {
  std::string_view code;
  std::string_view description;  // the code, when empty
  double price = 0;
  // Opening stock, in parts, and the cost of a purchase measure. It is set up on the program date,
  // so its value is in the inventory account and in the difference account.
  double units = 0;
  double cost = 0;
  int purchaseFraction = 1;
  int salesFraction = 1;
  InventoryTracking tracking = InventoryTracking::kNormal;
  bool taxable = true;
  bool serialNumbers = false;
  std::string_view department;
};

struct TestService {
  std::string_view code;
  std::string_view description;  // the code, when empty
  double price = 0;
  int fraction = 1;
  bool taxable = true;
  std::string_view department;
};

// Both give the record as stored.
TagProduct AddProduct(const TestProduct& wanted);
TagService AddService(const TestService& wanted);

TagProduct ProductOnFile(std::string_view code);
TagService ServiceOnFile(std::string_view code);
