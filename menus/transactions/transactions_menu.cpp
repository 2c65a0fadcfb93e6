#include "menus/transactions/transactions_menu.h"

#include "base/include/check_void.h"
#include "base/include/code_screens.h"
#include "base/include/product_screens.h"
#include "menus/transactions/assembly/assembly_entry_screen.h"
#include "menus/transactions/assembly/bill_of_materials.h"
#include "menus/transactions/chronotab/chronotab_allocation.h"
#include "menus/transactions/documents/document_entry.h"
#include "menus/transactions/inventory/adjustment_screen.h"
#include "menus/transactions/inventory/backorder_screens.h"
#include "menus/transactions/printing/document_printing.h"
#include "menus/transactions/recurring/recurring_run.h"

namespace {

const std::initializer_list<MenuCommand> kCommands = {
    // One row for each command, in the order of the ids.
    {CommandId::kAssemblyEntry, [](CommandArgs) { AssemblyTransactionEntry(); }},
    {CommandId::kInventoryAdjustments, InventoryAdjustmentEntry},
    {CommandId::kVoidChecks, [](CommandArgs) { CashVoidChecks(); }},
    {CommandId::kPurchaseOrders, DocumentEntry<DocKind::kPurchaseOrder>},
    {CommandId::kMerchandiseReceived, DocumentEntry<DocKind::kMerchandiseReceived>},
    {CommandId::kPurchaseReturns, DocumentEntry<DocKind::kPurchaseReturn>},
    {CommandId::kInvoices, DocumentEntry<DocKind::kInvoice>},
    {CommandId::kFillBackorders, [](CommandArgs) { FillBackorders(); }},
    {CommandId::kPurgeBackorders, [](CommandArgs) { PurgeBackorders(); }},
    {CommandId::kSalesReturns, DocumentEntry<DocKind::kSalesReturn>},
    {CommandId::kRecurringInvoices, DocumentEntry<DocKind::kRecurringInvoice>},
    {CommandId::kGenerateRecurringInvoices, [](CommandArgs) { GenerateRecurringInvoices(); }},
    {CommandId::kPrintPurchaseOrders, [](CommandArgs) { PrintDocuments(DocKind::kPurchaseOrder); }},
    {CommandId::kPrintMerchandiseReceived,
     [](CommandArgs) { PrintDocuments(DocKind::kMerchandiseReceived); }},
    {CommandId::kPrintPurchaseReturns,
     [](CommandArgs) { PrintDocuments(DocKind::kPurchaseReturn); }},
    {CommandId::kPrintInvoices, [](CommandArgs) { PrintInvoices(); }},
    {CommandId::kPrintSalesReturns, [](CommandArgs) { PrintDocuments(DocKind::kSalesReturn); }},
    {CommandId::kProducts, EditProductFromArgs},
    {CommandId::kPriceBreaks, [](CommandArgs) { EditPriceBreaks(); }},
    {CommandId::kChronotabAllocation, [](CommandArgs) { ChronotabAllocate(); }},
};

[[maybe_unused]] const bool kRegisteredOnLoad = TransactionsMenuRegister();

}  // namespace

Dispatched TransactionsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kTransactions, kCommands, arguments);
}

bool TransactionsMenuRegister() {
  ProdSetBomPrinter(ProdPrintBOM);
  return MenuRegisterHandler({TransactionsMenuDispatch, kCommands}, MenuSlot::kTransactions);
}
