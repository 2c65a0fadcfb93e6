#include "menus/journals/journals_menu.h"

#include "menus/journals/documents/document_journal.h"
#include "menus/journals/inventory/adjustments_listing.h"
#include "menus/journals/inventory/assembly_journal.h"
#include "menus/journals/inventory/assembly_reports.h"
#include "menus/journals/inventory/backorder_status.h"
#include "menus/journals/inventory/physical_inventory_journal.h"
#include "menus/journals/ledger/ledger_journal.h"
#include "menus/journals/parties/party_reports.h"

namespace {

const std::initializer_list<MenuCommand> kCommands = {
    {CommandId::kLedgerJournal, GeneralLedgerJournal},
    {CommandId::kCustomerAging,
     [](CommandArgs arguments) { CustVendAgingReport(PartyKind::kCustomer, arguments); }},
    {CommandId::kCustomerDirectory, [](CommandArgs) { CustVendDirectory(PartyKind::kCustomer); }},
    {CommandId::kVendorAging,
     [](CommandArgs arguments) { CustVendAgingReport(PartyKind::kVendor, arguments); }},
    {CommandId::kVendorDirectory, [](CommandArgs) { CustVendDirectory(PartyKind::kVendor); }},
    {CommandId::kPurchasingJournal, [](CommandArgs) { PurchasingJournal(); }},
    {CommandId::kBillingJournal, [](CommandArgs) { BillingJournal(); }},
    {CommandId::kAssemblyJournal, [](CommandArgs) { AssemblyJournal(); }},
    {CommandId::kPhysicalInventoryJournal, [](CommandArgs) { PhysInventoryJournal(); }},
    {CommandId::kBackorderStatus, BackorderStatusReport},
    {CommandId::kAssemblyReport, [](CommandArgs) { ProductAssemblyReport(); }},
    {CommandId::kComponentAnalysis, [](CommandArgs) { ProductComponentReport(); }},
    {CommandId::kInventoryAdjustmentsListing, [](CommandArgs) { InventoryTranJournal(); }},
};

[[maybe_unused]] const bool kRegisteredOnLoad = JournalsMenuRegister();

}  // namespace

Dispatched JournalsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kJournals, kCommands, arguments);
}

bool JournalsMenuRegister() {
  return MenuRegisterHandler({JournalsMenuDispatch, kCommands}, MenuSlot::kJournals);
}
