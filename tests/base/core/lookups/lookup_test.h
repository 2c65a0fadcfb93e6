#pragma once

#include <fmt/core.h>

#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "tests/support/company_test.h"

using Texts = std::vector<std::string>;

class LookupTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Books::Require(customers.Open());
  }

  void AddCustomer(std::string_view code, std::string_view name, double balance = 0) {
    TagCustVend customer;
    customer.code = code;
    customer.address.name = name;
    customer.accountType = CustVendAccountType::kOpenItem;
    customer.currentBalance = balance;
    books.Add(FileNo::kCustomers, customer);
  }

  // C001 and on, with the names in the opposite order.
  void AddCustomers(int count) {
    for (int n = 1; n <= count; ++n) {
      AddCustomer(fmt::format("C{:03}", n), fmt::format("Trader {:03}", count + 1 - n), n * 101.5);
    }
  }

  void AddProduct(std::string_view code, std::string_view masterItem = {}) {
    TagProduct product;
    product.code = code;
    product.masterItem = masterItem;
    product.purchaseFraction = product.salesFraction = 12;
    product.onHand = 47;
    product.committed = 12;
    books.Add(FileNo::kProducts, product);
  }

  std::string Highlighted() const { return user.Rows().at(user.CurrentRow()).front(); }

  Texts FirstColumn() const {
    Texts codes;
    for (const auto& row : user.Rows()) codes.push_back(row.front());
    return codes;
  }

  DataFile<TagCustVend> customers{FileNo::kCustomers};
};
