#include "menus/journals/journals_menu.h"

#include "base/include/cash_posting.h"
#include "base/include/fixed_assets.h"
#include "menus/journals/cash/cash_journal.h"
#include "menus/journals/cash/cash_report_screens.h"
#include "menus/journals/documents/document_journal.h"
#include "menus/journals/ledger/ledger_journal.h"
#include "menus/journals/parties/party_reports.h"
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
    {CommandId::kPurchasingJournal, [](CommandArgs) { PurchasingJournal(); }},
    {CommandId::kBillingJournal, [](CommandArgs) { BillingJournal(); }},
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
