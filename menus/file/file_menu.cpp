#include "menus/file/file_menu.h"

#include "base/include/account_screens.h"
#include "base/include/app_state.h"
#include "base/include/code_screens.h"
#include "base/include/company_screens.h"
#include "base/include/fixed_assets.h"
#include "base/include/forms_setup.h"
#include "base/include/help.h"
#include "base/include/master_items.h"
#include "base/include/merge_variables.h"
#include "base/include/party_screens.h"
#include "base/include/product_screens.h"
#include "base/include/program_date.h"
#include "base/include/report.h"
#include "base/include/serial_numbers.h"
#include "base/include/shell.h"
#include "base/include/user_fields.h"
#include "menus/file/company/copy_company.h"
#include "menus/file/desktop_commands.h"
#include "menus/file/exchange/billing_export.h"
#include "menus/file/exchange/consolidation.h"
#include "menus/file/exchange/journal_import.h"
#include "menus/file/import/import_screen.h"
#include "menus/file/opening/open_commands.h"
#include "menus/file/setup/checklist.h"
#include "menus/file/utilities/utilities_screen.h"

namespace {

constexpr CommandId kRepaintDesktop{147};

void EditCompanyInformation(CommandArgs) {
  EditCompanyId();
  ShellShowPeriodStatus();
}

void EditStationPrinter(CommandArgs) {
  ReportEditDefaultPrinter(AppGetState().baseFolder, AppGetState().stationId);
}

const std::initializer_list<MenuCommand> kCommands = {
    {CommandId::kShowMessage, [](CommandArgs) { ShowPendingMessage(); }},
    {CommandId::kOpenDefaultCompany, [](CommandArgs) { OpenDefaultCompany(); }},
    {CommandId::kProgramDate, [](CommandArgs) { EditProgramDate(); }},
    {CommandId::kRefreshDesktop, [](CommandArgs) { RefreshCompanyDisplay(); }},
    {CommandId::kAskExit, [](CommandArgs) { AskExit(); }},
    {CommandId::kHelpTopic, [](CommandArgs) { HelpShowTopic(kHelpDesktop); }},
    {CommandId::kHelpIndex, [](CommandArgs) { HelpIndex(); }},
    {CommandId::kCustomers,
     [](CommandArgs arguments) { EditCustVendFromArgs(arguments, PartyKind::kCustomer); }},
    {CommandId::kVendors,
     [](CommandArgs arguments) { EditCustVendFromArgs(arguments, PartyKind::kVendor); }},
    {CommandId::kCustomerDefaults, [](CommandArgs) { EditCVDefaults(PartyKind::kCustomer); }},
    {CommandId::kVendorDefaults, [](CommandArgs) { EditCVDefaults(PartyKind::kVendor); }},
    {CommandId::kServices, [](CommandArgs) { EditService(); }},
    {CommandId::kMasterItems, [](CommandArgs) { EditMasterItems(); }},
    {CommandId::kSerialNumbers, [](CommandArgs) { EditSerialNumbers(); }},
    {CommandId::kComponentListAdjustment, [](CommandArgs) { EditAssmAdj(); }},
    {CommandId::kProductDefaults, [](CommandArgs) { ProductDefaults(); }},
    {CommandId::kPurchasingCodes, [](CommandArgs) { EditPOCode(); }},
    {CommandId::kBillingCodes, [](CommandArgs) { EditBillCode(); }},
    {CommandId::kSalespeople, [](CommandArgs) { EditSalesPerson(); }},
    {CommandId::kMessageCodes, [](CommandArgs) { EditMsgCode(); }},
    {CommandId::kTerms, [](CommandArgs) { EditTermsCode(); }},
    {CommandId::kTaxCodes, [](CommandArgs) { EditTaxCode(); }},
    {CommandId::kWarehouses, [](CommandArgs) { EditWarehouses(); }},
    {CommandId::kConvertCompany, [](CommandArgs) { ConvertOpenCompany(); }},
    {CommandId::kOpenCompany, [](CommandArgs) { OpenAnotherCompany(); }},
    {CommandId::kCopyCompany, [](CommandArgs) { CompanyCopy(); }},
    {CommandId::kEditColumnVariables, [](CommandArgs) { EditVarsFile(); }},
    {CommandId::kImport, [](CommandArgs) { ImportFromFile(); }},
    {CommandId::kExportCTX, [](CommandArgs) { static_cast<void>(ChronotabChartExport()); }},
    {CommandId::kExportBilling, ExportBillingTransactions},
    {CommandId::kUtilities, [](CommandArgs) { FileUtilities(); }},
    {CommandId::kConsolidate, [](CommandArgs) { ConsolidationExport(); }},
    {CommandId::kEasySetup, [](CommandArgs) { SetupChecklistRun(); }},
    {CommandId::kAccounts, EditAccountFromArgs},
    {CommandId::kFixedAssets, [](CommandArgs) { EditFixedAssets(); }},
    {CommandId::kAccountInterface, [](CommandArgs) { EditInterface(); }},
    {CommandId::kShippingMethods, [](CommandArgs) { EditShipVia(); }},
    {CommandId::kWeightUnits, [](CommandArgs) { EditWUCode(); }},
    {CommandId::kCompanyInformation, EditCompanyInformation},
    {CommandId::kSystemPreferences, [](CommandArgs) { SystemPrefsEdit(); }},
    {CommandId::kPrinters, EditStationPrinter},
    {CommandId::kFormsSetup, [](CommandArgs) { EditFormSetup(); }},
    {CommandId::kPasswords, [](CommandArgs) { EditPassword(); }},
    {CommandId::kUserAccessRights, [](CommandArgs) { UserAccessEdit(); }},
    {CommandId::kCustomFieldLabels, [](CommandArgs) { UDFSettings(); }},
    {kRepaintDesktop, [](CommandArgs) { ShellRefreshDesktop(); }},
};

[[maybe_unused]] const bool kRegisteredOnLoad = FileMenuRegister();

}  // namespace

Dispatched FileMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kFile, kCommands, arguments);
}

bool FileMenuRegister() {
  return MenuRegisterHandler({FileMenuDispatch, kCommands}, MenuSlot::kFile);
}
