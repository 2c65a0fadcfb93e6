// The files of versions 8.0 to 11.0 whose records only grew: each old record is copied into a
// zeroed record of this version and given what the old layout lacked. Every converter reads its
// source from the first record to the last and inserts into the new file; the first failed read or
// insert ends it with that status. Nothing is shown.
#pragma once

#include <cstddef>

#include "base/include/catalogue.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/user.h"
#include "menus/file/convert/record_walk.h"
#include "platform/recmgr/record_file.h"

// The lengths of the earlier layouts.
inline constexpr size_t kUserLengthV10 = 230;
inline constexpr size_t kProdTranLengthV10 = 106;
inline constexpr size_t kOpenInvoiceLengthV10 = 106;
inline constexpr size_t kOpenInvoiceLengthV13 = 122;
inline constexpr size_t kCashHeaderLengthV10 = 475;
inline constexpr size_t kHistoryLengthV10 = 140;
inline constexpr size_t kHistoryLengthV13 = 156;
inline constexpr size_t kDocHeaderLengthV10 = 1257;
inline constexpr size_t kDocLineLengthV10 = 244;
inline constexpr size_t kSalespersonLengthV10 = 531;
inline constexpr size_t kTaxTableLengthV10 = 994;
inline constexpr size_t kARAPHeaderLengthV10 = 104;

// An open-invoice line of 8.0 to 10.0 in this version's layout. `linesFile` is the open-invoice
// file that the line belongs to, which decides its precedence.
TagOpenInvoice ConvOpenInvoiceV10(ConstBytes old, FileNo linesFile);
TagOpenInvoice ConvOpenInvoiceV13(ConstBytes old, FileNo linesFile);
TagHistDetail ConvHistoryV10(ConstBytes old, FileNo historyFile);
TagHistDetail ConvHistoryV13(ConstBytes old, FileNo historyFile);
TagCashTranHdr ConvCashHeaderV10(ConstBytes old);
TagDocHdr ConvDocHeaderV10(ConstBytes old);
TagDocLine ConvDocLineV10(ConstBytes old);
TagProdTran ConvProdTranV10(ConstBytes old);
TagUserRecord ConvUserV10(ConstBytes old);
// 10.0 and 11.0 kept the layout; only the password changes.
TagUserRecord ConvUserV12(ConstBytes old);

ConvOutcome ConvertUsersV10(RawFile& converted, RawFile& source);
ConvOutcome ConvertUsersV12(RawFile& converted, RawFile& source);
ConvOutcome ConvertProductActivityV10(RawFile& converted, RawFile& source);
ConvOutcome ConvertOpenInvoicesV10(RawFile& converted, RawFile& source, FileNo file);
ConvOutcome ConvertOpenInvoicesV13(RawFile& converted, RawFile& source, FileNo file);
ConvOutcome ConvertCashHeadersV10(RawFile& converted, RawFile& source);
// `file` is the history file: customers' (19) or vendors' (59).
ConvOutcome ConvertHistoryV10(RawFile& converted, RawFile& source, FileNo file);
ConvOutcome ConvertHistoryV13(RawFile& converted, RawFile& source, FileNo file);
ConvOutcome ConvertDocHeadersV10(RawFile& converted, RawFile& source);
ConvOutcome ConvertDocLinesV10(RawFile& converted, RawFile& source);
ConvOutcome ConvertSalespeopleV10(RawFile& converted, RawFile& source);
ConvOutcome ConvertTaxTablesV10(RawFile& converted, RawFile& source);
ConvOutcome ConvertARAPHeadersV10(RawFile& converted, RawFile& source);
