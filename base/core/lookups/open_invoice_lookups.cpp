#include "base/core/lookups/transaction_list.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_lookups.h"
#include "dictionary/open_invoices.h"
#include "keys/open_invoices.h"
#include "messages/transaction_lookups.h"
#include "platform/recmgr/detour.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using Line = Result<TagOpenInvoice>;
using LinesFile = RecordFile<TagOpenInvoice>;

bool InOneRow(const TagOpenInvoice& line, const TagOpenInvoice& other) {
  return line.code == other.code && line.invoice == other.invoice && !OpenInvIsAdvance(line);
}

// From the line just read to the first of its row.
Line Rewind(LinesFile& lines, const Line& line) {
  if (!line) return line;
  Position first = lines.position();
  Line earlier = lines.Previous();
  for (; earlier && InOneRow(*earlier, *line); earlier = lines.Previous()) first = lines.position();
  return earlier.failed() ? earlier : lines.At(first);
}

// The first line of the row that the step leads to, whatever its code.
Line StepToRow(Operation step, LinesFile& lines, std::string_view code, Position position) {
  if (step == Operation::kGetFirst) return lines.AtOrAfter(code);
  if (step == Operation::kGetLast) return Rewind(lines, lines.Before(SegmentValue::Past(code)));
  const Line current = lines.At(position);
  if (!current) return current;
  if (step == Operation::kGetPrevious) return Rewind(lines, lines.Previous());
  Line line = lines.Next();
  while (line && InOneRow(*line, *current)) line = lines.Next();
  return line;
}

Line StepWithinCode(Operation step, LinesFile& lines, std::string_view code, Position position) {
  Line line = StepToRow(step, lines, code, position);
  if (line && line->code != code) return lines.ErrorOf(Status::kEndOfFile, step);
  return line;
}

// The file stays on `first`.
Line WithTotals(FileNo file, LinesFile& lines, Date date, TagOpenInvoice first) {
  const RecMgrDetour detour(lines, lines.key());
  const Status status = OpenInvSumInvoice(file, lines, date, first);
  if (status != Status::kOk) return lines.ErrorOf(status, Operation::kGetNext);
  return first;
}

// The lines of one code, or its invoices.
class OpenInvoiceListRows : public LookUpRows {
 public:
  OpenInvoiceListRows(DataFile<TagOpenInvoice>& lines, std::string_view code, OpenInvoiceRows mode)
      : lines_(lines), lineRows_(lines), code_(code), totals_(mode == OpenInvoiceRows::kInvoices) {
    lineRows_.LimitTo(code);
  }

  void SwitchMode() { totals_ = !totals_; }
  const TagOpenInvoice& current() const { return *row_; }

  Outcome Read(Operation operation) override {
    if (!totals_) return Take(lineRows_.Read(operation));
    return Take(StepWithinCode(operation, lines_, code_, position()));
  }
  Outcome Search(std::string_view text) override { return Take(lineRows_.Search(text)); }
  Outcome ReturnTo(Position position) override { return Take(lineRows_.ReturnTo(position)); }
  Position position() const override { return lines_.position(); }
  ConstBytes record() const override { return BytesOf(*row_); }
  int sortOffset() const override { return lineRows_.sortOffset(); }

 private:
  Outcome Take(const Outcome& read) { return read ? Take(Line(lineRows_.current())) : read; }
  Outcome Take(const Line& line) {
    if (!line) return line;
    row_ = totals_ ? WithTotals(lines_.id().number, lines_, ZqFxDateCurrent(), *line) : line;
    return row_;
  }

  DataFile<TagOpenInvoice>& lines_;
  FileRows<TagOpenInvoice> lineRows_;
  std::string code_;
  bool totals_;
  Line row_ = TagOpenInvoice{};
};

}  // namespace

Result<TagOpenInvoice> OpenInvStepRecord(Operation step, FileNo file,
                                         RecordFile<TagOpenInvoice>& lines, Date date,
                                         std::string_view code, Position& position) {
  const Line first = StepWithinCode(step, lines, code, position);
  if (first) {
    position = lines.position();
    return WithTotals(file, lines, date, *first);
  }
  if (first.failed()) MsgFileError(first.error());
  if (position != Position::kNone) static_cast<void>(lines.At(position));
  return first;
}

std::optional<TagOpenInvoice> LookupOpenInvoice(std::string_view code, std::string_view start,
                                                OpenInvoiceRows mode,
                                                DataFile<TagOpenInvoice>& lines) {
  using namespace OpenInvoiceField;
  const bool payables = lines.id().number == FileNo::kPayablesOpenInvoices;
  OpenInvoiceListRows rows(lines, code, mode);
  const TranList list{.title = ZqFxResString(payables ? Res::kVendorOpenInvoiceList
                                                      : Res::kCustomerOpenInvoiceList),
                      .table = FileNo::kPayablesOpenInvoices,
                      .fields = {kInvoice, kType, kAmount, kDate, kDiscountDate, kDueDate, kStatus},
                      .key = OpenInvoiceKey::kPrecedence,
                      .start = std::string(start),
                      .extraKeys = Lines::kOpenInvoiceListKeys,
                      .adapt = [&rows](TagLookUp& lookup) {
                        lookup.keys.Bind(Key::kF9, [&rows] {
                          rows.SwitchMode();
                          return Hook::kStartOver;
                        });
                      }};
  if (!RunTranList(list, lines, rows)) return std::nullopt;
  return rows.current();
}

std::optional<TagOpenInvoiceHdr> LookupOpenItem(std::string_view code,
                                                RecordFile<TagOpenInvoiceHdr>& headers) {
  using namespace OpenInvoiceHdrField;
  FileRows rows(headers);
  rows.LimitTo(code);
  rows.admit = [today = ZqFxDateCurrent()](const TagOpenInvoiceHdr& header) {
    return *header.dueDate < today && ZqFxNumIsPositive(header.netBalance);
  };
  return RunTranList({.title = TitleWith(Res::kPastDueList, code),
                      .table = FileNo::kReceivablesOpenHeaders,
                      .fields = {kDueDate, kNetBalance, kInvoice, kDate},
                      .key = OpenInvoiceHdrKey::kCodeNetBalance,
                      .adapt =
                          [](TagLookUp& lookup) {
                            lookup.reportTitle = ZqFxResString(Res::kPastDueReport);
                            LookupOfferPrint(lookup);
                          }},
                     rows);
}
