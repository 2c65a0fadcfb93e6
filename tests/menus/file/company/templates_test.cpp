#include <map>

#include "base/include/records/account.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/weight_unit.h"
#include "tests/menus/file/company/creation_test.h"

namespace {

using Chart = std::map<std::string, TagAccount>;

class ChartTest : public CreationTest, public testing::WithParamInterface<int> {
 protected:
  void ExpectTree() {
    for (const auto& [number, account] : chart_) {
      SCOPED_TRACE(number);
      const bool hasChildren = std::ranges::any_of(chart_, [&account = account](const auto& other) {
        return other.second.parent == account.number;
      });
      EXPECT_EQ(hasChildren, account.kind == AccountKind::kGeneral);
      if (account.level == TagAccount::kTopLevel) {
        EXPECT_TRUE(account.parent.blank());
        continue;
      }
      const TagAccount& parent = chart_.at(account.parent.str());
      EXPECT_EQ(account.level, parent.level + 1);
      EXPECT_EQ(account.group, parent.group);
      EXPECT_LT(parent.number, account.number);
    }
  }

  void ExpectPostable(std::string_view number) {
    const auto found = chart_.find(std::string(number));
    EXPECT_TRUE(found != chart_.end() && found->second.kind == AccountKind::kDetail) << number;
  }

  // Every department that has one of the three accounts has them all.
  void ExpectDepartments(const std::vector<std::string>& bases) {
    for (const std::string& base : bases) {
      EXPECT_EQ(chart_.at(base).kind, AccountKind::kGeneral);
      for (const auto& [number, account] : chart_) {
        if (number == base || !number.starts_with(base)) continue;
        for (const std::string& other : bases) ExpectPostable(other + number.substr(base.size()));
      }
    }
  }

  void ExpectInterfaceAccounts() {
    using enum InterfaceAccount;
    const auto accounts = books.Settings<TagInterface>().accounts;
    const std::vector bases = {accounts[kSales].str(), accounts[kSalesReturns].str(),
                               accounts[kCostOfGoods].str()};
    ExpectDepartments(bases);
    for (const auto& account : accounts) {
      if (std::ranges::count(bases, account.str()) == 0) ExpectPostable(account);
    }
    for (const char* undivided : {"4101", "4201", "5101"}) ExpectPostable(undivided);
    EXPECT_TRUE(chart_.at(accounts[kBanking].str()).bank);
    EXPECT_EQ(chart_.at(accounts[kCurrentEarnings].str()).group, AccountGroup::kCapital);
  }

  void ExpectAccountsOfCodes() {
    for (const FileNo file : {FileNo::kBillingCodes, FileNo::kPurchasingCodes}) {
      EXPECT_GT(books.Count(file), 0);
      for (const auto& code : books.All<TagBillCode>(file)) ExpectPostable(code.account);
    }
    EXPECT_GT(books.Count(FileNo::kTaxCodes), 0);
    for (const auto& tax : books.All<TagTaxTable>(FileNo::kTaxCodes)) {
      ExpectPostable(tax.purchaseComponent.account);
      for (const TaxComponent& component : tax.salesComponents) {
        if (component.rate != 0) ExpectPostable(component.account);
      }
    }
  }

  Chart chart_;
};

TEST_P(ChartTest, IsATreeWithEveryAccountThatSettingsAndCodesName) {
  const bool takesEquity = TakesEquity(static_cast<ChartType>(GetParam()));
  const std::string_view equityNames[] = {"Owner's Equity", "Stockholders' Equity",
                                          "Partners' Equity", "Members' Equity"};
  for (int equity = 1; equity <= (takesEquity ? std::ssize(equityNames) : 1); ++equity) {
    const std::string own = folder + std::to_string(equity);
    SCOPED_TRACE(own);
    ASSERT_EQ(ZQACreateCompany(GetParam(), 'I', equity, "Acme", own.c_str()), 1);
    ASSERT_EQ(FilesDetectVersion(own).version, FolderVersion::kCurrent);
    EXPECT_FALSE(ZqFxFileAccess(own + "/EQUITY.DB"));

    FilesSetPaths(home, own);
    chart_.clear();
    for (const auto& account : books.All<TagAccount>(FileNo::kAccounts)) {
      chart_[account.number.str()] = account;
    }
    EXPECT_EQ(chart_.at("3000").name.view(), takesEquity ? equityNames[equity - 1] : "Net Assets");
    ExpectTree();
    ExpectInterfaceAccounts();
    ExpectAccountsOfCodes();
    EXPECT_EQ(books.Get<TagWeightUnit>(FileNo::kWeightUnits, "gm").grams, 1.0);
  }
  EXPECT_TRUE(Listed().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryType, ChartTest,
                         testing::Range(1, static_cast<int>(ChartType::kBlank)));

}  // namespace
