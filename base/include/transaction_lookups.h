// The "Search:" lists of transactions, which F5 opens on a transaction's number.
//
// Each gives the record chosen, or nothing for Esc. It opens at `start`, or when that is blank at
// the transaction chosen last time, where its kind is remembered. The file must be open. It keeps
// its key; unless a comment says otherwise its current record is then the one chosen, or after Esc
// the one it was on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/trans_info.h"
#include "platform/lookup/lookup.h"

struct TagARAPTranHdr;
struct TagAsmTranHdr;
struct TagCheckRegister;
struct TagDocLine;
struct TagGLRecurringHdr;
struct TagGLTranHdr;
struct TagProdTran;

std::optional<TagGLTranHdr> LookupLedgerTransaction(std::string_view start,
                                                    DataFile<TagGLTranHdr>& file);
std::optional<TagGLRecurringHdr> LookupRecurringLedger(std::string_view start,
                                                       DataFile<TagGLRecurringHdr>& file);
// Receivables or payables, as the file is.
std::optional<TagARAPTranHdr> LookupRecPayTransaction(std::string_view start,
                                                      DataFile<TagARAPTranHdr>& file);

// Without a type, all of them. The file stays on its record even after a choice.
std::optional<TagCashTranHdr> LookupCashTransaction(std::string_view start,
                                                    std::optional<CashType> type,
                                                    DataFile<TagCashTranHdr>& file);
std::optional<TagCashTranHdr> LookupRecurringCash(std::string_view start,
                                                  DataFile<TagCashTranHdr>& file);
// The outstanding checks of a bank account; F5 goes to another account. With `voidCheck`, Enter
// hands it the highlighted check, which is the file's current record, and the list stays open.
std::optional<TagCheckRegister> LookupCheck(
    std::string_view bankAccount, std::string_view start, DataFile<TagCheckRegister>& file,
    const std::function<void(const TagCheckRegister&)>& voidCheck = {});

// Whether the list of merchandise received first asks if the orders are wanted in its place.
enum class OrderQuestion { kAsk, kSkip };
struct ChosenDocument {
  TagDocHdr header;
  bool fromOrders = false;  // by that answer: it is not of the caller's file
};
// The documents of one kind.
std::optional<ChosenDocument> LookupInvoice(std::string_view start, DataFile<TagDocHdr>& file,
                                            TransKind kind,
                                            OrderQuestion question = OrderQuestion::kAsk);
// All documents of the file.
std::optional<TagDocHdr> LookupInvoiceHeader(DataFile<TagDocHdr>& file);
// The billing documents with the reference of the export that took each.
std::optional<TagDocHdr> LookupExportReference(DataFile<TagDocHdr>& file);
std::optional<TagDocLine> LookupInvoiceLine(std::string_view start, DataFile<TagDocLine>& file);

std::optional<TagAsmTranHdr> LookupAssemblyHistory(std::string_view start,
                                                   DataFile<TagAsmTranHdr>& file);
// With a blank product, those of all products.
std::optional<TagProdTran> LookupProductTransaction(std::string_view product,
                                                    DataFile<TagProdTran>& file);
// The lines of the product history by transaction number (Shift+F9 by product and date), at the
// first from `start`. By department they show its department, master item and account.
enum class AdjustmentColumns { kTransaction, kDepartment };
std::optional<TagProdTran> LookupAdjustmentLine(std::string_view start, DataFile<TagProdTran>& file,
                                                AdjustmentColumns columns);

// Every record of a file, for maintenance: F6 is `onDelete`, and there is no choosing. A number
// typed while the list is in the order of the number at `numberOffset` is zero-filled to
// `numberDigits`. False, with nothing shown, when the dictionary lacks the columns.
struct RecordViewList {
  std::string title;
  FileNo dictionary{};
  std::vector<int> fields;
  std::optional<KeyNumber> key;  // read by meanwhile
  int numberOffset = -1;
  size_t numberDigits = 0;
};
bool LookupRecordView(const RecordViewList& list, RawFile& file, size_t recordLength,
                      const std::function<Hook(TagLookUp&)>& onDelete);
