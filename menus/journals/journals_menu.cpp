#include "menus/journals/journals_menu.h"

#include "base/include/cash_posting.h"
#include "base/include/fixed_assets.h"
#include "base/include/office.h"
#include "menus/journals/cash/cash_journal.h"
#include "menus/journals/cash/cash_report_screens.h"
#include "menus/journals/documents/document_journal.h"
#include "menus/journals/inventory/adjustments_listing.h"
#include "menus/journals/inventory/assembly_journal.h"
#include "menus/journals/inventory/assembly_reports.h"
#include "menus/journals/inventory/backorder_status.h"
#include "menus/journals/inventory/physical_inventory_journal.h"
#include "menus/journals/ledger/ledger_journal.h"
#include "menus/journals/orders/purchase_order_status.h"
#include "menus/journals/parties/party_reports.h"
#include "menus/journals/products/product_reports.h"
#include "menus/journals/subledger/subledger_journal.h"

namespace {

const std::initializer_list<MenuCommand> kCommands = {
    {CommandId::kLedgerJournal, GeneralLedgerJournal},
    {CommandId::kCustomerAging,
     [](CommandArgs arguments) { CustVendAgingReport(PartyKind::kCustomer, arguments); }},
    {CommandId::kCustomerDirectory, [](CommandArgs) { CustVendDirectory(PartyKind::kCustomer); }},
    {CommandId::kVendorAging,
     [](CommandArgs arguments) { CustVendAgingReport(PartyKind::kVendor, arguments); }},
    {CommandId::kVendorDirectory, [](CommandArgs) { CustVendDirectory(PartyKind::kVendor); }},
    {CommandId::kCustomerMailMerge, [](CommandArgs) { MailMergeCustomers(std::nullopt); }},
    {CommandId::kVendorMailMerge, [](CommandArgs) { MailMergeVendors(std::nullopt); }},
    {CommandId::kVendorPayments, [](CommandArgs) { VendorPaymentsReport(); }},
    {CommandId::kCustomerStatements, [](CommandArgs) { CustVendStatements(PartyKind::kCustomer); }},
    {CommandId::kVendorStatements, [](CommandArgs) { CustVendStatements(PartyKind::kVendor); }},
    {CommandId::kCustomerLetters,
     [](CommandArgs) { CustVendLabelsLetters(CommandId::kCustomerLetters); }},
    {CommandId::kVendorLetters,
     [](CommandArgs) { CustVendLabelsLetters(CommandId::kVendorLetters); }},
    {CommandId::kCustomerLabels,
     [](CommandArgs) { CustVendLabelsLetters(CommandId::kCustomerLabels); }},
    {CommandId::kVendorLabels,
     [](CommandArgs) { CustVendLabelsLetters(CommandId::kVendorLabels); }},
    {CommandId::kVendor1099Forms, [](CommandArgs) { Vendor1099Print(); }},
    {CommandId::kPurchasingJournal, [](CommandArgs) { PurchasingJournal(); }},
    {CommandId::kBillingJournal, [](CommandArgs) { BillingJournal(); }},
    {CommandId::kAssemblyJournal, [](CommandArgs) { AssemblyJournal(); }},
    {CommandId::kPhysicalInventoryJournal, [](CommandArgs) { PhysInventoryJournal(); }},
    {CommandId::kBackorderStatus, BackorderStatusReport},
    {CommandId::kAssemblyReport, [](CommandArgs) { ProductAssemblyReport(); }},
    {CommandId::kComponentAnalysis, [](CommandArgs) { ProductComponentReport(); }},
    {CommandId::kInventoryAdjustmentsListing, [](CommandArgs) { InventoryTranJournal(); }},
    {CommandId::kReceivablesJournal,
     [](CommandArgs) { CustVendJournal(CommandId::kReceivablesJournal); }},
    {CommandId::kPayablesJournal,
     [](CommandArgs) { CustVendJournal(CommandId::kPayablesJournal); }},
    {CommandId::kCashJournal, [](CommandArgs) { CashJournal(); }},
    {CommandId::kReceiptsReport,
     [](CommandArgs) { CashReceiptsDisbursementsReport(CashType::kReceipt); }},
    {CommandId::kDisbursementsReport,
     [](CommandArgs) { CashReceiptsDisbursementsReport(CashType::kPayment); }},
    {CommandId::kChecksToPrint, [](CommandArgs) { ChecksToPrintReport(); }},
    {CommandId::kCheckRegister, [](CommandArgs) { CheckRegisterReport(); }},
    {CommandId::kOnlineBalance, [](CommandArgs) { OnlineBalanceReport(); }},
    {CommandId::kPostCash, [](CommandArgs) { PostCashLedger(); }},
    {CommandId::kPurchaseOrderStatus, [](CommandArgs) { PurchaseOrderStatusReport(); }},
    {CommandId::kProductListing, [](CommandArgs) { ProductListing(); }},
    {CommandId::kServiceListing, [](CommandArgs) { ServiceListing(); }},
    {CommandId::kPriceList, [](CommandArgs) { ProductPriceListing(); }},
    {CommandId::kPriceBreakReport, [](CommandArgs) { PriceBreaksReport(); }},
    {CommandId::kProductActivity, ProductActivityReport},
    {CommandId::kProductAlerts, [](CommandArgs) { ProductAlertReport(); }},
    {CommandId::kCountSheets, [](CommandArgs) { ProductCountSheets(); }},
    {CommandId::kProductActivityDetail, ProductActivityDetailReport},
    {CommandId::kMasterItemActivity, [](CommandArgs) { WarehouseStatusReport(); }},
    {CommandId::kGenerateDepreciation, [](CommandArgs) { FixedAssetGenDepreciation(); }},
};

[[maybe_unused]] const bool kRegisteredOnLoad = JournalsMenuRegister();

}  // namespace

Dispatched JournalsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kJournals, kCommands, arguments);
}

bool JournalsMenuRegister() {
  return MenuRegisterHandler({JournalsMenuDispatch, kCommands}, MenuSlot::kJournals);
}
