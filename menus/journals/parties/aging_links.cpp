#include "menus/journals/parties/aging_links.h"

#include "base/include/arg_keys.h"
#include "base/include/arg_string.h"
#include "base/include/commands.h"
#include "platform/values/numbers.h"

namespace {

// The source of the lines that the order entry program writes.
constexpr OpenInvoiceSource kOrderSource{'O'};

struct LedgerCommands {
  CommandId parties;
  CommandId aging;
  CommandId entry;
  CommandId payment;
  CommandId otherPayment;
  CommandId document;
  CommandId returns;
};
constexpr LedgerCommands kReceivables{CommandId::kCustomers,        CommandId::kCustomerAging,
                                      CommandId::kReceivablesEntry, CommandId::kCashReceipts,
                                      CommandId::kCashPayments,     CommandId::kInvoices,
                                      CommandId::kSalesReturns};
constexpr LedgerCommands kPayables{CommandId::kVendors,        CommandId::kVendorAging,
                                   CommandId::kPayablesEntry,  CommandId::kCashPayments,
                                   CommandId::kCashReceipts,   CommandId::kMerchandiseReceived,
                                   CommandId::kPurchaseReturns};

const LedgerCommands& CommandsOf(PartyKind kind) {
  return kind == PartyKind::kCustomer ? kReceivables : kPayables;
}

TagHotLink ScreenLink(CommandId command, std::string_view code) {
  return {LinkKind::kScreen, command, CArgString().Add(ArgKey::kCode, code).text()};
}

CommandId CashCommand(const LedgerCommands& commands, const TagOpenInvoice& item) {
  if (item.type != OpenInvoiceType::kPayment && item.type != OpenInvoiceType::kDiscount) {
    return CommandId::kCashAdjustments;
  }
  return ZqFxNumIsZero(item.amount) ? commands.otherPayment : commands.payment;
}

TagHotLink DocumentLink(const LedgerCommands& commands, const TagOpenInvoice& item) {
  const bool memo =
      item.type == OpenInvoiceType::kCreditMemo || item.type == OpenInvoiceType::kDebitMemo;
  return {LinkKind::kScreen, memo ? commands.returns : commands.document,
          CArgString()
              .Add(ArgKey::kTransaction, item.sourceNumber)
              .AddInt(ArgKey::kReceipt, item.sourceSequence)
              .text()};
}

TagHotLink SetUpEntryLink(const TagOpenInvoice& item) {
  CArgString arguments;
  arguments.Add(ArgKey::kInput, "default")
      .Add(ArgKey::kReportType, "1")
      .Add(ArgKey::kEntry, item.sourceNumber);
  arguments.Add(ArgKey::kJournalFrom, "SU").Add(ArgKey::kJournalTo, "SU");
  return {LinkKind::kReport, CommandId::kLedgerJournal, arguments.text()};
}

}  // namespace

TagHotLink PartyLink(PartyKind kind, const TagCustVend& party) {
  return ScreenLink(CommandsOf(kind).parties, party.code);
}

TagHotLink ControlAccountLink(const TagCustVend& party) {
  return ScreenLink(CommandId::kAccounts, party.controlAccount);
}

TagHotLink AgingDetailLink(PartyKind kind, const TagCustVend& party) {
  CArgString arguments;
  arguments.Add(ArgKey::kInput, "default")
      .Add(ArgKey::kPartyFrom, party.code)
      .Add(ArgKey::kPartyTo, party.code);
  return {LinkKind::kReport, CommandsOf(kind).aging, arguments.text()};
}

TagHotLink OpenItemLink(PartyKind kind, const TagOpenInvoice& item) {
  const LedgerCommands& commands = CommandsOf(kind);
  if (item.source == kOrderSource) return DocumentLink(commands, item);
  switch (item.source) {
    case OpenInvoiceSource::kLedgerEntry: return ScreenLink(commands.entry, item.sourceNumber);
    case OpenInvoiceSource::kCash:
      return ScreenLink(CashCommand(commands, item), item.sourceNumber);
    case OpenInvoiceSource::kDocument: return DocumentLink(commands, item);
    case OpenInvoiceSource::kSetUp: return SetUpEntryLink(item);
    default: return {};
  }
}
