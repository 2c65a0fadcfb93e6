#include "app/menu_tables.h"

#include "base/include/commands.h"

namespace {

using enum CommandId;

constexpr TagMenuEntry kSeparator;

constexpr TagMenuEntry Item(std::string_view label, CommandId command) {
  return {.label = label, .command = static_cast<int>(command)};
}

constexpr TagMenuEntry Popup(std::string_view label, std::span<const TagMenuEntry> items) {
  return {.label = label, .items = items};
}

constexpr TagMenuEntry kTablesMenu[] = {
    Item("&Messages", kMessageCodes),
    Item("&Price Breaks", kPriceBreaks),
    Item("&Shipping Methods", kShippingMethods),
    Item("&Terms", kTerms),
    Item("Ta&x", kTaxCodes),
    Item("&Warehouses", kWarehouses),
    Item("Weight &Units", kWeightUnits),
};

constexpr TagMenuEntry kDefaultsMenu[] = {
    Item("Company &Information", kCompanyInformation),
    Item("&System Preferences", kSystemPreferences),
    Item("&Account Interface", kAccountInterface),
    Item("Custo&m Field Labels", kCustomFieldLabels),
    Item("&Customer Defaults", kCustomerDefaults),
    Item("&Vendor Defaults", kVendorDefaults),
    Item("&Product Defaults", kProductDefaults),
    Item("Prin&ters", kPrinters),
    Item("Pass&words", kPasswords),
    Item("&User Access Rights", kUserAccessRights),
    Item("&Forms Setup", kFormsSetup),
};

constexpr TagMenuEntry kCashEntryMenu[] = {
    Item("&Receipts", kCashReceipts),
    Item("&Payments", kCashPayments),
    Item("A&utoPay", kAutoPay),
    Item("&Adjustments", kCashAdjustments),
    Item("Reconciliatio&n", kReconciliation),
    Item("&Void Checks", kVoidChecks),
};

constexpr TagMenuEntry kCashPrintMenu[] = {
    Item("&Deposit Slips", kDepositSlips),    Item("Checks to &Print", kChecksToPrint),
    Item("&Register", kCheckRegister),        Item("&Checks", kPrintChecks),
    Item("&On Line Balance", kOnlineBalance),
};

constexpr TagMenuEntry kPurchasingEntryMenu[] = {
    Item("&Purchase Orders", kPurchaseOrders),
    Item("&Merchandise Received", kMerchandiseReceived),
    Item("Purchase &Returns", kPurchaseReturns),
};

constexpr TagMenuEntry kPurchasingPrintMenu[] = {
    Item("&Purchase Orders", kPrintPurchaseOrders),
    Item("Purchase Order &Status", kPurchaseOrderStatus),
    Item("&Merchandise Received", kPrintMerchandiseReceived),
    Item("Purchase &Returns", kPrintPurchaseReturns),
    Item("&Vendor Labels", kVendorShippingLabels),
    Item("Product &Labels", kPurchasingProductLabels),
};

constexpr TagMenuEntry kBillingEntryMenu[] = {
    Item("&Invoices", kInvoices),
    Item("&Fill Backorders", kFillBackorders),
    Item("&Purge Backorders", kPurgeBackorders),
    Item("&Sales Returns", kSalesReturns),
};

constexpr TagMenuEntry kBillingPrintMenu[] = {
    Item("&Invoices", kPrintInvoices),
    Item("&Backorder Status", kBackorderStatus),
    Item("&Sales Returns", kPrintSalesReturns),
    Item("&Customer Labels", kCustomerShippingLabels),
    Item("&Product Labels", kBillingProductLabels),
};

constexpr TagMenuEntry kRecurringEntryMenu[] = {
    Item("&General Ledger", kRecurringLedgerEntry),
    Item("&Payments", kRecurringPayments),
    Item("&Invoices", kRecurringInvoices),
};

constexpr TagMenuEntry kRecurringGenerationMenu[] = {
    Item("&General Ledger", kGenerateRecurringLedger),
    Item("&Payments", kGenerateRecurringPayments),
    Item("&Invoices", kGenerateRecurringInvoices),
    Item("&Fixed Assets", kGenerateDepreciation),
};

constexpr TagMenuEntry kCashJournalsMenu[] = {
    Item("&Cash Journal", kCashJournal),
    Item("&Receipts Report", kReceiptsReport),
    Item("&Disbursements Report", kDisbursementsReport),
};

constexpr TagMenuEntry kLedgerReportsMenu[] = {
    Item("&Chart of Accounts", kChartOfAccounts),
    Item("&Activity Report", kAccountActivity),
    kSeparator,
    Item("&Trial Balance", kTrialBalance),
    Item("&Balance Sheet", kBalanceSheet),
    Item("&Income Statement", kIncomeStatement),
    Item("Cash &Flow Report", kCashFlow),
};

constexpr TagMenuEntry kReceivablesReportsMenu[] = {
    Item("&Statements", kCustomerStatements),
    Item("&Aging", kCustomerAging),
    kSeparator,
    Item("&Directory", kCustomerDirectory),
    Item("&Labels", kCustomerLabels),
    Item("Le&tters", kCustomerLetters),
    Item("&Mail Merge", kCustomerMailMerge),
};

constexpr TagMenuEntry kPayablesReportsMenu[] = {
    Item("&Statements", kVendorStatements),
    Item("&Aging", kVendorAging),
    kSeparator,
    Item("&Directory", kVendorDirectory),
    Item("&Labels", kVendorLabels),
    Item("Le&tters", kVendorLetters),
    Item("&Mail Merge", kVendorMailMerge),
    kSeparator,
    Item("&Payments", kVendorPayments),
    Item("&1099's", kVendor1099Forms),
};

constexpr TagMenuEntry kInventoryReportsMenu[] = {
    Item("&Product Listing", kProductListing),
    Item("&Service Listing", kServiceListing),
    Item("Price &List", kPriceList),
    Item("Price &Breaks", kPriceBreakReport),
    Item("Pro&duct Labels", kProductLabels),
    Item("&Master Item Activity", kMasterItemActivity),
    kSeparator,
    Item("&Activity Report", kProductActivity),
    Item("Ac&tivity Detail", kProductActivityDetail),
    Item("Alert &Report", kProductAlerts),
    Item("&Count Sheets", kCountSheets),
    Item("&Inventory Adjustments", kInventoryAdjustmentsListing),
};

constexpr TagMenuEntry kAssemblyReportsMenu[] = {
    Item("&Assembly Report", kAssemblyReport),
    Item("&Component Analysis", kComponentAnalysis),
};

constexpr TagMenuEntry kLedgerPeriodicMenu[] = {
    Item("&Period End", kLedgerPeriodEnd),
    Item("&Budget", kBudget),
    Item("&Year End", kLedgerYearEnd),
};

constexpr TagMenuEntry kReceivablesPeriodicMenu[] = {
    Item("&Generate Finance Charges", kFinanceCharges),
    Item("&Period End", kReceivablesPeriodEnd),
    kSeparator,
    Item("Print &Forecast", kReceivablesPrintForecast),
    Item("Forecast &Calculation", kReceivablesForecast),
    Item("Print &Statistical YTD", kReceivablesStatistics),
    Item("&Year End", kReceivablesYearEnd),
};

constexpr TagMenuEntry kPayablesPeriodicMenu[] = {
    Item("&Period End", kPayablesPeriodEnd),
    kSeparator,
    Item("Print &Forecast", kPayablesPrintForecast),
    Item("Forecast &Calculation", kPayablesForecast),
    Item("Print &Statistical YTD", kPayablesStatistics),
    Item("&Year End", kPayablesYearEnd),
};

constexpr TagMenuEntry kInventoryPeriodicMenu[] = {
    Item("Component &List Adjustment", kComponentListAdjustment),
    Item("&Price Assignment", kPriceAssignment),
    kSeparator,
    Item("Print &Forecast", kInventoryPrintForecast),
    Item("Forecast &Calculation", kInventoryForecast),
    Item("Print &Statistical YTD", kInventoryStatistics),
    Item("&Year End", kInventoryYearEnd),
};

constexpr TagMenuEntry kFileMenu[] = {
    Item("&Open", kOpenCompany),
    Item("Easy &Setup", kEasySetup),
    Item("&Copy", kCopyCompany),
    kSeparator,
    Item("&Backup/Restore", kBackupRestore),
    kSeparator,
    Item("&Import", kImport),
    Item("Export C&TX", kExportCTX),
    Item("Co&nsolidate", kConsolidate),
    Item("&Export Billing", kExportBilling),
    kSeparator,
    Item("&Utilities", kUtilities),
    kSeparator,
    Item("E&xit", kExit),
};

constexpr TagMenuEntry kEditMenu[] = {
    Item("&Accounts", kAccounts),
    Item("&Customers", kCustomers),
    Item("&Vendors", kVendors),
    kSeparator,
    Item("&Products", kProducts),
    Item("&Services", kServices),
    Item("&Master Items", kMasterItems),
    kSeparator,
    Item("&Fixed Assets", kFixedAssets),
    Item("Purc&hasing Codes", kPurchasingCodes),
    Item("&Billing Codes", kBillingCodes),
    Item("Sa&lespeople", kSalespeople),
    Item("Serial &Number", kSerialNumbers),
    kSeparator,
    Popup("&Tables", kTablesMenu),
    Popup("&Defaults", kDefaultsMenu),
};

constexpr TagMenuEntry kTransactionsMenu[] = {
    Item("&General Ledger", kLedgerEntry),
    Item("&Receivables Ledger", kReceivablesEntry),
    Item("&Payables Ledger", kPayablesEntry),
    Popup("&Cash Entry", kCashEntryMenu),
    Popup("Ca&sh Print", kCashPrintMenu),
    kSeparator,
    Popup("Purc&hasing Entry", kPurchasingEntryMenu),
    Popup("P&urchasing Print", kPurchasingPrintMenu),
    Popup("&Billing Entry", kBillingEntryMenu),
    Popup("Bi&lling Print", kBillingPrintMenu),
    kSeparator,
    Item("&Assembly", kAssemblyEntry),
    Item("Physical &Inventory", kPhysicalInventory),
    Item("Inventor&y Adjustments", kInventoryAdjustments),
    kSeparator,
    Popup("Recurri&ng Entry", kRecurringEntryMenu),
    Popup("Recurring Genera&tion", kRecurringGenerationMenu),
};

constexpr TagMenuEntry kJournalsMenu[] = {
    Item("&General Ledger", kLedgerJournal),
    Item("&Receivables Ledger", kReceivablesJournal),
    Item("&Payables Ledger", kPayablesJournal),
    Popup("&Cash", kCashJournalsMenu),
    kSeparator,
    Item("Purc&hasing", kPurchasingJournal),
    Item("&Billing", kBillingJournal),
    kSeparator,
    Item("&Assembly", kAssemblyJournal),
    Item("Physical &Inventory", kPhysicalInventoryJournal),
};

constexpr TagMenuEntry kPostingMenu[] = {
    Item("&General Ledger", kPostLedger),
    Item("&Receivables Ledger", kPostReceivables),
    Item("&Payables Ledger", kPostPayables),
    Item("&Cash", kPostCash),
    kSeparator,
    Item("Purc&hasing", kPostPurchasing),
    Item("&Billing", kPostBilling),
    kSeparator,
    Item("&Assembly", kPostAssembly),
    Item("Physical &Inventory", kPostPhysicalInventory),
};

constexpr TagMenuEntry kReportsMenu[] = {
    Popup("&General Ledger", kLedgerReportsMenu), Popup("&Receivables", kReceivablesReportsMenu),
    Popup("&Payables", kPayablesReportsMenu),     Popup("&Inventory", kInventoryReportsMenu),
    Popup("&Assembly", kAssemblyReportsMenu),     kSeparator,
    Item("&Billing Analysis", kBillingAnalysis),
};

constexpr TagMenuEntry kAccessMenu[] = {
    Item("&Financial Reporter", kFinancialReporter),
    kSeparator,
    Item("&Query", kQuery),
    Item("&Publisher", kPublisher),
};

constexpr TagMenuEntry kPeriodicMenu[] = {
    Popup("&General Ledger", kLedgerPeriodicMenu),
    Popup("&Receivables", kReceivablesPeriodicMenu),
    Popup("&Payables", kPayablesPeriodicMenu),
    Popup("&Inventory", kInventoryPeriodicMenu),
    Item("Purg&e", kPurge),
    Item("Global &Changes", kGlobalChanges),
};

constexpr TagMenuEntry kModulesMenu[] = {
    Item("&Payroll", kPayroll),
    Item("&Order Entry", kOrderEntry),
    Item("Point Of &Sale", kPointOfSale),
    Item("&Job Costing", kJobCosting),
};

constexpr TagMenuEntry kBarMenu[] = {
    Popup("&File", kFileMenu),
    Popup("&Edit", kEditMenu),
    Popup("&Transactions", kTransactionsMenu),
    Popup("&Journals", kJournalsMenu),
    Popup("&Posting", kPostingMenu),
    Popup("&Reports", kReportsMenu),
    Popup("Qlt &Access", kAccessMenu),
    Popup("Perio&dic", kPeriodicMenu),
    Popup("&Modules", kModulesMenu),
};

}  // namespace

std::span<const TagMenuEntry> AppMenuBar() { return kBarMenu; }
