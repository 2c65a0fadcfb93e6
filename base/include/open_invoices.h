// Adding, deleting and totalling open-invoice lines. `file` is FileNo::kReceivablesOpenInvoices or
// FileNo::kPayablesOpenInvoices, and tells the ledger. Failures are shown in the error box.
#pragma once

#include <string>
#include <string_view>

#include "base/include/doc_kind.h"
#include "base/include/open_invoice_header.h"
#include "base/include/records/trans_info.h"
#include "base/include/settings.h"

struct TagCashTranHdr;
struct TagCashTranLine;
struct TagCustVend;
struct TagDocHdr;

// What a line does to its invoice.

// The credit memo of receivables and the debit memo of payables; the raising memo is the other one.
OpenInvoiceType OpenInvReducingMemo(FileNo file);
OpenInvoiceType OpenInvRaisingMemo(FileNo file);
// A payment or a reducing memo.
bool OpenInvIsReducing(FileNo file, const TagOpenInvoice& line);
// An invoice or a raising memo: the lines that give an invoice its dates.
bool OpenInvIsDefining(FileNo file, const TagOpenInvoice& line);
// What the line adds to the amount owed; a payment also takes off its discount.
double OpenInvBalanceChange(FileNo file, const TagOpenInvoice& line);
// Whether the line is in its customer's or vendor's balance already.
bool OpenInvIsPosted(const TagOpenInvoice& line);
PrecedenceClass OpenInvClassOf(OpenInvoiceType type);

inline constexpr std::string_view kAdvanceInvoice = "ADVANCE";
bool OpenInvIsAdvance(const TagOpenInvoice& line);
// Whether an opening balance of that type and sign can have a discount.
bool OpenInvCheckSign(FileNo file, OpenInvoiceType type, double amount);

// The first that is not blank.
std::string OpenInvPickNumber(std::string_view first, std::string_view second,
                              std::string_view third);
// The invoice number under which a billing or purchasing document is an open item.
std::string OpenInvNumberOfDoc(TransKind kind, const TagDocHdr& document);
// The lines that stand for the document and for the payment made with it, without their ids.
// Saving a document writes them, and the rebuild of the open-invoice files makes them again.
TagOpenInvoice DocFillOpenInvoice(DocKind kind, const TagDocHdr& header, double discountPercent);
TagOpenInvoice DocFillPayment(DocKind kind, const TagDocHdr& header);
// The payment line through which a cash line pays or adjusts its invoice, without its id. Its
// amount is what it takes off the invoice: an adjustment's as the line holds it, so that a negative
// one adds to the invoice; a refund's (a check to a customer, a deposit from a vendor) negated,
// since it pays out what was owed the other way. Whatever writes cash, and the rebuild of the
// open-invoice files, make the line by this one rule.
TagOpenInvoice OpenInvFillCash(const TagCashTranHdr& header, const TagCashTranLine& line);

// Writing. Without a header object one is made for the call.

// Gives the line a new id and its precedence, inserts it and brings its header in step. It ends all
// locks of `general`.
Status OpenInvInsert(SettingsFile& general, RecordFile<TagOpenInvoice>& lines, FileNo file,
                     TagOpenInvoice& line);
Status OpenInvInsert(SettingsFile& general, RecordFile<TagOpenInvoice>& lines, FileNo file,
                     TagOpenInvoice& line, ZqOIHeader& header);
// Only uses up an id, for a line that goes into the history alone. `file` may be a history file.
Result<int32_t> OpenInvTakeId(SettingsFile& general, FileNo file);
// Makes the line the current record, whatever the file's key. Shows nothing.
Result<TagOpenInvoice> OpenInvFind(RecordFile<TagOpenInvoice>& lines, int32_t lineId);
// Gives the line as it was. An id of 0 deletes nothing, and succeeds.
Result<TagOpenInvoice> OpenInvDelete(RecordFile<TagOpenInvoice>& lines, FileNo file,
                                     int32_t lineId);
Result<TagOpenInvoice> OpenInvDelete(RecordFile<TagOpenInvoice>& lines, FileNo file, int32_t lineId,
                                     ZqOIHeader& header);
// Creates both header files afresh from the lines; by default those of the open company.
Status OpenInvBuildHeaders(std::string_view folder = {});

// Totals of one invoice.

// `invoice` is its first line and the current record of `lines`, which is read in the order of code
// and invoice. It receives the balance, the discount still available on `date`, the discount taken,
// and the dates and reference of the defining line. The file ends on the invoice's last line. An
// advance stands alone, and only gets its sign.
Status OpenInvSumInvoice(FileNo file, RecordFile<TagOpenInvoice>& lines, Date date,
                         TagOpenInvoice& invoice);
// Leaves out the lines after `date`, and sums advances like any invoice.
Status OpenInvSumInvoiceToDate(FileNo file, RecordFile<TagOpenInvoice>& lines, Date date,
                               TagOpenInvoice& invoice);
void OpenInvAddLineToTotal(FileNo file, Date date, TagOpenInvoice& total,
                           const TagOpenInvoice& line);

// Which lines of an invoice have been met so far.
struct InvoiceInfoState {
  bool invoiceFound = false;
  bool defined = false;
};
void OpenInvTakeInvoiceInfo(InvoiceInfoState& state, FileNo file, TagOpenInvoice& total,
                            const TagOpenInvoice& line);

// Totals of one customer or vendor.

struct OpenInvFigures {
  double notDue = 0;
  double overdue = 0;
  double lastInvoiceAmount = 0;
  Date lastInvoiceDate;
  bool complete = true;  // not stopped by the user or by a failure
};
// When complete, the unposted lines have been added to the current balance of the record given. The
// file keeps its key and its current record.
OpenInvFigures OpenInvSumCustomer(RecordFile<TagOpenInvoice>& lines, TagCustVend& customer,
                                  Date date);
OpenInvFigures OpenInvSumVendor(RecordFile<TagOpenInvoice>& lines, TagCustVend& vendor, Date date);
