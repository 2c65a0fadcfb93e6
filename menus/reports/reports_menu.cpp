#include "menus/reports/reports_menu.h"

#include "menus/reports/ledger/chart_of_accounts.h"

namespace {

constexpr CommandId kSpareReport{402};

void DoNothing(CommandArgs) {}

const std::initializer_list<MenuCommand> kCommands = {
    {CommandId::kChartOfAccounts, [](CommandArgs) { ChartOfAccountsReport(); }},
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
