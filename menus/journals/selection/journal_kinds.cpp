#include "menus/journals/selection/journal_kinds.h"

#include "base/include/messages.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/transaction_lookups.h"
#include "dictionary/cash.h"
#include "dictionary/documents.h"
#include "dictionary/inventory.h"
#include "dictionary/open_invoices.h"
#include "keys/cash.h"
#include "keys/cust_vend.h"
#include "keys/documents.h"
#include "keys/inventory.h"
#include "layouts/RSJrnlAP.h"
#include "layouts/RSJrnlAR.h"
#include "layouts/RSJrnlAssembly.h"
#include "layouts/RSJrnlBill.h"
#include "layouts/RSJrnlCash.h"
#include "layouts/RSJrnlPurch.h"
#include "messages/document_journals.h"
#include "messages/reports.h"

namespace {

template <class Header, auto choose>
std::vector<std::byte> LookUp(FileNo number, std::string_view start) {
  DataFile<Header> file{number};
  if (FileOpenList(file) != Status::kOk) return {};
  const std::optional<Header> header = choose(start, file);
  if (!header) return {};
  const ConstBytes bytes = BytesOf(*header);
  return {bytes.begin(), bytes.end()};
}

std::optional<TagDocHdr> ChooseDocument(std::string_view, DataFile<TagDocHdr>& file) {
  const auto header = LookupInvoiceHeader(file);
  if (!header || header->key.docClass != DocClass::kOrder) return header;
  MsgShow(Msg::kOrderNotInJournal);
  return std::nullopt;
}

std::optional<TagCashTranHdr> ChooseCash(std::string_view start, DataFile<TagCashTranHdr>& file) {
  return LookupCashTransaction(start, std::nullopt, file);
}

constexpr JournalHeaderShape kSubledger{
    .numberKey = ARAPTranHdrKey::kNumber,
    .periodKey = ARAPTranHdrKey::kPeriodStamp,
    .periodStampOffset = offsetof(TagARAPTranHdr, periodStamp),
    .postedOffset = offsetof(TagARAPTranHdr, posted),
    .numberColumn = ARAPTranHdrField::kNumber,
    .dateColumn = ARAPTranHdrField::kDate,
    .numberDigits = decltype(TagARAPTranHdr::number)::kLength,
    .lookUp = LookUp<TagARAPTranHdr, LookupRecPayTransaction>,
};

constexpr JournalHeaderShape kDocument{
    .numberKey = DocHdrKey::kDocument,
    .periodKey = DocHdrKey::kPeriodStamp,
    .periodStampOffset = offsetof(TagDocHdr, periodStamp),
    .postedOffset = offsetof(TagDocHdr, posted),
    .numberColumn = DocHdrField::kNumber,
    .dateColumn = DocHdrField::kDate,
    .numberDigits = decltype(TagDocKey::number)::kLength,
    .lookUp = LookUp<TagDocHdr, ChooseDocument>,
};

constexpr JournalHeaderShape kAssembly{
    .numberKey = AsmTranHdrKey::kNumber,
    .periodKey = AsmTranHdrKey::kPeriodStamp,
    .periodStampOffset = offsetof(TagAsmTranHdr, periodStamp),
    .postedOffset = offsetof(TagAsmTranHdr, posted),
    .numberColumn = AsmTranHdrField::kNumber,
    .dateColumn = AsmTranHdrField::kDate,
    .numberDigits = decltype(TagAsmTranHdr::number)::kLength,
    .lookUp = LookUp<TagAsmTranHdr, LookupAssemblyHistory>,
};

constexpr JournalHeaderShape kCash{
    .numberKey = CashTranHdrKey::kJournalNumber,
    .periodKey = CashTranHdrKey::kPeriodStamp,
    .periodStampOffset = offsetof(TagCashTranHdr, periodStamp),
    .postedOffset = offsetof(TagCashTranHdr, posted),
    .numberColumn = CashTranHdrField::kNumber,
    .dateColumn = CashTranHdrField::kDate,
    .numberDigits = decltype(TagCashTranHdr::number)::kLength,
    .lookUp = LookUp<TagCashTranHdr, ChooseCash>,
};

constexpr JournalKind kKinds[] = {
    {CommandId::kReceivablesJournal,
     Res::kReceivablesJournal,
     layouts::RSJrnlAR::kLayoutName,
     FileNo::kReceivablesTranHeaders,
     kSubledger,
     {}},
    {CommandId::kPayablesJournal,
     Res::kPayablesJournal,
     layouts::RSJrnlAP::kLayoutName,
     FileNo::kPayablesTranHeaders,
     kSubledger,
     {}},
    {CommandId::kPurchasingJournal, Res::kPurchasingJournal, layouts::RSJrnlPurch::kLayoutName,
     FileNo::kPurchasingHeaders, kDocument, TransKind::kPurchaseOrder},
    {CommandId::kBillingJournal, Res::kBillingJournal, layouts::RSJrnlBill::kLayoutName,
     FileNo::kBillingHeaders, kDocument, TransKind::kInvoice},
    {CommandId::kAssemblyJournal,
     Res::kAssemblyJournal,
     layouts::RSJrnlAssembly::kLayoutName,
     FileNo::kAssemblyTranHeaders,
     kAssembly,
     {}},
    {CommandId::kCashJournal,
     Res::kCashJournal,
     layouts::RSJrnlCash::kLayoutName,
     FileNo::kCashTranHeaders,
     kCash,
     {}},
};

}  // namespace

const JournalKind& JournalKindOf(CommandId command) {
  for (const JournalKind& kind : kKinds) {
    if (kind.command == command) return kind;
  }
  return JournalKindOf(CommandId::kCashJournal);
}
