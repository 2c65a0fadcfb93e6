#include "menus/reports/reports_menu.h"

#include "menus/reports/billing/billing_analysis.h"
#include "menus/reports/designer/statement_print.h"
#include "menus/reports/labels/product_labels.h"
#include "menus/reports/labels/shipping_labels.h"
#include "menus/reports/ledger/account_activity.h"
#include "menus/reports/ledger/balance_sheet.h"
#include "menus/reports/ledger/cash_flow.h"
#include "menus/reports/ledger/chart_of_accounts.h"
#include "menus/reports/ledger/income_statement.h"
#include "menus/reports/ledger/trial_balance.h"

namespace {

constexpr CommandId kSpareReport{402};

void DoNothing(CommandArgs) {}

const std::initializer_list<MenuCommand> kCommands = {
    {CommandId::kChartOfAccounts, [](CommandArgs) { ChartOfAccountsReport(); }},
    {CommandId::kTrialBalance, TrialBalanceReport},
    {CommandId::kBalanceSheet, BalanceSheetReport},
    {CommandId::kIncomeStatement, IncomeStatementReport},
    {CommandId::kCashFlow, [](CommandArgs) { CashFlowReport(); }},
    {CommandId::kAccountActivity, AcctActivityReport},
    {CommandId::kFinancialReporter, FinStatementCommand},
    {CommandId::kBillingAnalysis, BillingAnalysis},
    {CommandId::kVendorShippingLabels,
     [](CommandArgs) { ShippingLabels(CommandId::kVendorShippingLabels); }},
    {CommandId::kCustomerShippingLabels,
     [](CommandArgs) { ShippingLabels(CommandId::kCustomerShippingLabels); }},
    {CommandId::kProductLabels, [](CommandArgs) { ProductLabels(); }},
    {CommandId::kBillingProductLabels,
     [](CommandArgs) { DocProductLabels(CommandId::kBillingProductLabels); }},
    {CommandId::kPurchasingProductLabels,
     [](CommandArgs) { DocProductLabels(CommandId::kPurchasingProductLabels); }},
    {CommandId::kCustomerLabels, DoNothing},  // the router gives these two to the Journals library
    {CommandId::kVendorLabels, DoNothing},
    {kSpareReport, DoNothing},
};

[[maybe_unused]] const bool kRegisteredOnLoad = ReportsMenuRegister();

}  // namespace

Dispatched ReportsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kReports, kCommands, arguments);
}

bool ReportsMenuRegister() {
  return MenuRegisterHandler({ReportsMenuDispatch, kCommands}, MenuSlot::kReports);
}
