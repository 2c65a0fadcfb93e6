#include "base/include/transaction_lookups.h"

#include <fmt/core.h>

#include "base/core/lookups/transaction_list.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_memory.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/check_register.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"
#include "base/include/settings.h"
#include "dictionary/cash.h"
#include "dictionary/documents.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger.h"
#include "dictionary/open_invoices.h"
#include "keys/cash.h"
#include "keys/documents.h"
#include "keys/inventory.h"
#include "messages/documents.h"
#include "messages/ledger.h"
#include "messages/products.h"
#include "messages/transaction_lookups.h"
#include "platform/recmgr/detour.h"
#include "platform/values/strings.h"

namespace {

constexpr int kDocNumberOffset = offsetof(TagDocKey, number);
constexpr size_t kDocNumberDigits = decltype(TagDocKey::number)::kLength;

template <class Record>
std::string_view NumberOf(const Record& record) {
  if constexpr (requires { record.key; }) {
    return record.key.number;
  } else {
    return record.number;
  }
}

// A list that can switch its order, and opens where it was left unless it is given a start.
template <class Record>
std::optional<Record> RunRemembering(TranLookupType type, TranList list, std::string_view start,
                                     FileRows<Record>& rows) {
  list.start = LookupTranDefaults(type).Start(start);
  list.keys = kKeySwitchSort;
  auto chosen = RunTranList(list, rows);
  if (chosen) LookupRemember(type, NumberOf(*chosen));
  return chosen;
}

std::vector<int> AfterDefaultFields(TranLookupType type, std::vector<int> fields) {
  const LookupDefaults defaults = LookupTranDefaults(type);
  fields.insert(fields.begin(), {defaults.firstField, defaults.secondField});
  return fields;
}

struct DocumentList {
  DocClass docClass;
  TranLookupType type;
  ResourceId title;
  std::vector<int> fields;
};

std::optional<DocumentList> DocumentListOf(TransKind kind) {
  using namespace DocHdrField;
  using Type = TranLookupType;
  switch (kind) {
    case TransKind::kPurchaseOrder:
      return {{DocClass::kOrder,
               Type::kPurchaseOrders,
               Res::kPurchaseOrderList,
               {kDate, kYourReference, kTotal, kOurReference, kPrinted}}};
    case TransKind::kMerchandiseReceived:
      return {{DocClass::kInvoice,
               Type::kMerchandiseReceived,
               Res::kMerchandiseReceivedList,
               {kSequence, kDocClass, kDate, kTotal, kYourReference, kOurReference, kPosted,
                kPrinted}}};
    case TransKind::kPurchaseReturn:
      return {{DocClass::kReturn,
               Type::kPurchaseReturns,
               Res::kPurchaseReturnList,
               {kDate, kTotal, kYourReference, kOurReference, kPosted, kPrinted}}};
    case TransKind::kInvoice:
      return {{DocClass::kInvoice,
               Type::kInvoices,
               Res::kInvoiceList,
               {kDate, kTotal, kNetToPay, kYourReference, kOurReference, kPosted, kPrinted}}};
    case TransKind::kSalesReturn:
      return {{DocClass::kReturn,
               Type::kSalesReturns,
               Res::kSalesReturnList,
               {kDate, kTotal, kYourReference, kOurReference, kPosted, kPrinted}}};
    case TransKind::kRecurringInvoice:
      return {{DocClass::kInvoice,
               Type::kRecurringInvoices,
               Res::kRecurringInvoiceList,
               {kTotal, kYourReference, kOurReference}}};
    default: return std::nullopt;
  }
}

DocumentList OrdersToReceive() {
  using namespace DocHdrField;
  return {DocClass::kOrder,
          TranLookupType::kMerchandiseReceived,
          Res::kPurchaseOrderList,
          {kDocClass, kDate, kYourReference, kTotal, kOurReference, kPosted, kPrinted}};
}

std::optional<ChosenDocument> RunDocumentList(const DocumentList& list, std::string_view start,
                                              DataFile<TagDocHdr>& file, TransKind kind) {
  const auto info = SettingsRead<TagTransInfo>();
  FileRows rows(file);
  rows.LimitTo(list.docClass);
  rows.sortKeys = {DocHdrKey::kDocument, DocHdrKey::kParty};
  if (!info->forms[kind].assignOwnNumber) rows.ZeroFillNumbers(kDocNumberOffset, kDocNumberDigits);
  const auto chosen = RunRemembering(list.type,
                                     {.title = ZqFxResString(list.title),
                                      .table = file.id().number,
                                      .fields = AfterDefaultFields(list.type, list.fields)},
                                     start, rows);
  if (!chosen) return std::nullopt;
  return ChosenDocument{*chosen};
}

KeyValue OutstandingChecksOf(std::string_view bankAccount) {
  return {bankAccount, CheckStatus::kOutstanding, CheckKindCode::kCheck};
}

Hook SwitchBankAccount(std::string& bankAccount, DataFile<TagCheckRegister>& checks,
                       TagLookUpFile& rows) {
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  if (!Succeeded(accounts.Open())) return Hook::kContinue;
  const auto account = LookupBankAccount(bankAccount, accounts);
  if (!account) return Hook::kContinue;

  const RecMgrDetour detour(checks, CheckRegisterKey::kBankStatus);
  auto walk = checks.Matching(OutstandingChecksOf(account->number));
  if (walk.begin() != walk.end()) {
    bankAccount = account->number.str();
    rows.LimitTo(OutstandingChecksOf(bankAccount));
    return Hook::kStartOver;
  }
  return walk.failed() ? Refuse(walk.error()) : Refuse(Msg::kNoChecksForAccount);
}

}  // namespace

std::optional<TagGLTranHdr> LookupLedgerTransaction(std::string_view start,
                                                    DataFile<TagGLTranHdr>& file) {
  using namespace GLTranHdrField;
  FileRows rows(file);
  return RunTranList({.title = ZqFxResString(Res::kLedgerTransactionList),
                      .table = FileNo::kGLTranHeaders,
                      .fields = {kJournal, kEntry, kDate, kReference, kTotal, kPosted},
                      .start = std::string(start)},
                     rows);
}

std::optional<TagGLRecurringHdr> LookupRecurringLedger(std::string_view start,
                                                       DataFile<TagGLRecurringHdr>& file) {
  using namespace GLRecurringHdrField;
  FileRows rows(file);
  return RunTranList({.title = ZqFxResString(Res::kRecurringLedgerList),
                      .table = FileNo::kRecurringGLHeaders,
                      .fields = {kJournal, kEntry},
                      .start = std::string(start)},
                     rows);
}

std::optional<TagARAPTranHdr> LookupRecPayTransaction(std::string_view start,
                                                      DataFile<TagARAPTranHdr>& file) {
  using namespace ARAPTranHdrField;
  const bool receivables = file.id().number == FileNo::kReceivablesTranHeaders;
  const auto type = receivables ? TranLookupType::kReceivables : TranLookupType::kPayables;
  const auto title = receivables ? Res::kReceivablesTransactionList : Res::kPayablesTransactionList;
  FileRows rows(file);
  return RunRemembering(
      type,
      {.title = ZqFxResString(title),
       .table = FileNo::kPayablesTranHeaders,
       .fields = AfterDefaultFields(type, {kReference, kInvoice, kType, kDate, kPosted, kTotal})},
      start, rows);
}

std::optional<TagCashTranHdr> LookupCashTransaction(std::string_view start,
                                                    std::optional<CashType> type,
                                                    DataFile<TagCashTranHdr>& file) {
  using namespace CashTranHdrField;
  FileRows rows(file);
  if (type) {
    rows.LimitTo(*type);
    rows.sortKeys = {CashTranHdrKey::kTypeNumber, CashTranHdrKey::kTypePayee};
  } else {
    rows.sortKeys = {CashTranHdrKey::kNumber, CashTranHdrKey::kPayee};
    rows.ZeroFillNumbers(offsetof(TagCashTranHdr, number),
                         decltype(TagCashTranHdr::number)::kLength);
  }
  const ResourceId title = type == CashType::kPayment   ? Res::kCashPaymentList
                           : type == CashType::kReceipt ? Res::kCashReceiptList
                                                        : Res::kCashTransactionList;
  return RunRemembering(TranLookupType::kCash,
                        {.title = ZqFxResString(title),
                         .table = FileNo::kCashTranHeaders,
                         .fields = AfterDefaultFields(TranLookupType::kCash,
                                                      {kReference, kMethod, kCheckNumber, kAmount,
                                                       kDate, kPosted, kBankAccount, kPayeeKind}),
                         .key = rows.sortKeys.front(),
                         .keepsPosition = true},
                        start, rows);
}

std::optional<TagCashTranHdr> LookupRecurringCash(std::string_view start,
                                                  DataFile<TagCashTranHdr>& file) {
  using namespace CashTranHdrField;
  FileRows rows(file);
  return RunTranList({.title = ZqFxResString(Res::kRecurringPaymentList),
                      .table = FileNo::kCashTranHeaders,
                      .fields = {kJournal, kNumber, kMethod, kAmount, kReference},
                      .key = CashTranHdrKey::kNumber,
                      .start = std::string(start)},
                     rows);
}

std::optional<TagCheckRegister> LookupCheck(
    std::string_view bankAccount, std::string_view start, DataFile<TagCheckRegister>& file,
    const std::function<void(const TagCheckRegister&)>& voidCheck) {
  using namespace CheckRegisterField;
  std::string listed(bankAccount);
  FileRows rows(file);
  rows.LimitTo(OutstandingChecksOf(listed));
  rows.ZeroFillNumbers(offsetof(TagCheckRegister, checkNumber),
                       decltype(TagCheckRegister::checkNumber)::kLength);
  const auto adapt = [&](TagLookUp& lookup) {
    lookup.keys.SetCaption(Key::kF5, "Bank Account");
    lookup.keys.Bind(Key::kF5, [&] { return SwitchBankAccount(listed, file, rows); });
    if (!voidCheck) return;
    lookup.onChoose = [&] {
      voidCheck(rows.current());
      return Hook::kContinue;
    };
  };
  return RunTranList({.title = ZqFxResString(Res::kCheckList),
                      .table = FileNo::kCheckRegister,
                      .fields = {kCheckNumber, kPayeeName, kDate, kAmount, kBankAccount},
                      .key = CheckRegisterKey::kBankStatus,
                      .start = std::string(start),
                      .keys = kKeyLookUp,
                      .adapt = adapt},
                     rows);
}

std::optional<ChosenDocument> LookupInvoice(std::string_view start, DataFile<TagDocHdr>& file,
                                            TransKind kind, OrderQuestion question) {
  constexpr int kOwnDocuments = 1;
  constexpr int kOrders = 2;
  const bool asks = kind == TransKind::kMerchandiseReceived && question == OrderQuestion::kAsk;
  const int answer = asks ? MsgAsk(Msg::kAskReceiptsOrOrders) : kOwnDocuments;
  if (answer == kOwnDocuments) {
    const auto list = DocumentListOf(kind);
    return list ? RunDocumentList(*list, start, file, kind) : std::nullopt;
  }

  DataFile<TagDocHdr> orders{FileNo::kPurchaseOrderHeaders};
  if (answer != kOrders || !Succeeded(orders.Open())) return std::nullopt;
  auto chosen = RunDocumentList(OrdersToReceive(), start, orders, kind);
  if (chosen) chosen->fromOrders = true;
  return chosen;
}

std::optional<TagDocHdr> LookupInvoiceHeader(DataFile<TagDocHdr>& file) {
  using namespace DocHdrField;
  const bool billing = file.id().number == FileNo::kBillingHeaders;
  FileRows rows(file);
  rows.ZeroFillNumbers(kDocNumberOffset, kDocNumberDigits);
  return RunTranList(
      {.title = ZqFxResString(billing ? Res::kBillingDocumentList : Res::kPurchasingDocumentList),
       .table = FileNo::kBillingHeaders,
       .fields = {kNumber, kDocClass, kParty, kDate, kTotal, kNetToPay, kYourReference,
                  kOurReference, kPosted, kPrinted}},
      rows);
}

std::optional<TagDocHdr> LookupExportReference(DataFile<TagDocHdr>& file) {
  using namespace DocHdrField;
  FileRows rows(file);
  rows.ZeroFillNumbers(kDocNumberOffset, kDocNumberDigits);
  return RunTranList({.title = ZqFxResString(Res::kInvoiceList),
                      .table = FileNo::kBillingHeaders,
                      .fields = {kDocClass, kNumber, kSequence, kParty, kDate, kExportMark}},
                     rows);
}

std::optional<TagDocLine> LookupInvoiceLine(std::string_view start, DataFile<TagDocLine>& file) {
  using namespace DocLineField;
  const bool billing = file.id().number == FileNo::kBillingLines;
  FileRows rows(file);
  rows.ZeroFillNumbers(kDocNumberOffset, kDocNumberDigits);
  return RunRemembering(
      TranLookupType::kDocumentLines,
      {.title = ZqFxResString(billing ? Res::kBillingLineList : Res::kPurchasingLineList),
       .table = FileNo::kBillingLines,
       .fields = {kNumber, kDocClass, kDepartment, kItem, kDescription, kKind, kParty, kShipped}},
      start, rows);
}

std::optional<TagAsmTranHdr> LookupAssemblyHistory(std::string_view start,
                                                   DataFile<TagAsmTranHdr>& file) {
  using namespace AsmTranHdrField;
  constexpr auto kType = TranLookupType::kAssemblyHistory;
  FileRows rows(file);
  rows.ZeroFillNumbers(offsetof(TagAsmTranHdr, number), decltype(TagAsmTranHdr::number)::kLength);
  return RunRemembering(
      kType,
      {.title = ZqFxResString(Res::kAssemblyHistoryList),
       .table = FileNo::kAssemblyTranHeaders,
       .fields = AfterDefaultFields(kType, {kReference, kPosted, kDate, kQuantity})},
      start, rows);
}

std::optional<TagProdTran> LookupProductTransaction(std::string_view product,
                                                    DataFile<TagProdTran>& file) {
  using namespace ProdTranField;
  FileRows rows(file);
  if (!ZqFxStrIsBlank(product)) rows.LimitTo(product);
  return RunTranList(
      {.title = ZqFxResString(Res::kProductTransactionList),
       .table = FileNo::kProductActivity,
       .fields = {kProduct, kDate, kSource, kDocument, kReference, kQuantity, kUnitCost, kAmount},
       .key = ProdTranKey::kProductDate,
       .keys = kKeySwitchSort},
      rows);
}

std::optional<TagProdTran> LookupAdjustmentLine(std::string_view start, DataFile<TagProdTran>& file,
                                                AdjustmentColumns columns) {
  using namespace ProdTranField;
  const bool byTransaction = columns == AdjustmentColumns::kTransaction;
  FileRows rows(file);
  rows.ZeroFillNumbers(offsetof(TagProdTran, number), decltype(TagProdTran::number)::kLength);
  return RunTranList(
      {.title = fmt::format("{} - {}", ZqFxResString(Res::kProductTransactionList),
                            byTransaction ? "JrnlTran" : "JrnlDept"),
       .table = FileNo::kProductActivity,
       .fields = byTransaction ? std::vector{kNumber, kProduct, kDate, kReference, kQuantity,
                                             kUnitCost, kAmount}
                               : std::vector{kNumber, kProduct, kDepartment, kMasterItem, kAccount,
                                             kDate, kQuantity, kUnitCost, kAmount},
       .key = ProdTranKey::kNumber,
       .start = std::string(start),
       .keys = kKeySwitchSort,
       .keepsPosition = true},
      rows);
}

bool LookupRecordView(const RecordViewList& list, RawFile& file, size_t recordLength,
                      const std::function<Hook(TagLookUp&)>& onDelete) {
  const auto columns = DictReadColumns(list.dictionary, list.fields);
  if (!columns) return false;

  std::optional<LookState> state;
  if (list.key) {
    state.emplace(file, *list.key);
  } else {
    state.emplace(file);
  }
  TagLookUpFile rows(file, recordLength);
  if (list.numberOffset >= 0) rows.ZeroFillNumbers(list.numberOffset, list.numberDigits);
  TagLookUp lookup(rows);
  lookup.title = list.title;
  lookup.columns = *columns;
  lookup.mayDelete = true;
  KeyBarSetup(lookup.keys, kKeyDelete);
  lookup.keys.Bind(Key::kF6, [&] { return onDelete(lookup); });
  LookupShow(lookup);
  return true;
}
