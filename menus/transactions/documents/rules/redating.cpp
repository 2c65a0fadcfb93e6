#include "menus/transactions/documents/rules/redating.h"

#include "base/include/document_totals.h"
#include "base/include/messages.h"
#include "base/include/records/serial_number.h"
#include "keys/inventory.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/stock_rules.h"
#include "messages/document_entry.h"
#include "platform/framework/progress.h"

namespace {

bool ProductYearSlotMove(DocBooks& books, HistorySlot from, HistorySlot to,
                         const TagDocLine& line) {
  if (from == to || !books.MovesStockAtEntry() || !line.IsProduct()) return true;
  auto product = books.products.Find(line.item, Lock::kSingle);
  if (!Succeeded(product)) return false;

  const bool received = books.Is(DocKind::kMerchandiseReceived);
  const double units = received ? *line.shipped : -line.ordered;
  const double amount = received ? *line.extendedAmount : -line.extendedAmount;
  product->purchaseUnits[from] -= units;
  product->purchaseUnits[to] += units;
  product->purchaseDollars[from] -= amount;
  product->purchaseDollars[to] += amount;
  return Succeeded(books.products.Update(*product));
}

bool SerialNumberLatestDate(RecordFile<TagSerialNumber>& numbers, const TagSerialDetail& detail) {
  auto number = numbers.Find({detail.item, detail.serial});
  if (!number) return number.missing() || Succeeded(number);
  if (*number->date >= *detail.date) return true;
  number->date = detail.date;
  return Succeeded(numbers.Update(*number));
}

bool SerialDetailsRedate(const TagDocLine& line, Date date) {
  if (line.serialLinkId == 0) return true;
  DataFile<TagSerialNumber> numbers{FileNo::kSerialNumbers};
  DataFile<TagSerialDetail> details{FileNo::kSerialTranLines};
  if (FileOpenList(numbers, details) != Status::kOk) return false;

  details.UseKey(SerialDetailKey::kLinkId);
  auto walk = details.Matching(line.serialLinkId);
  for (TagSerialDetail& detail : walk) {
    detail.date = date;
    if (!SerialNumberLatestDate(numbers, detail) || !Succeeded(details.Update(detail)))
      return false;
  }
  return Succeeded(walk.outcome());
}

void TakeTaxCode(TagDocHdr& header, TagDocLine& line) {
  if (!line.IsAmountLine() && line.kind != DocLineKind::kCode) return;
  const TagDocLine before = line;
  TagLineTax& tax = line.taxes[0];
  tax.code = header.taxes[0].code;
  tax.rate = header.taxes[0].rate;
  DocLineTax(tax, line.extendedAmount);
  DocTotalsReplaceLine(header, line, before);
}

}  // namespace

bool DocLinesRedate(DocBooks& books, const TagDocHdr& stored, TagDocHdr& header) {
  const bool newDate = *stored.date != *header.date;
  const bool newTax = stored.taxes[0].code != header.taxes[0].code ||
                      *stored.taxes[0].rate != *header.taxes[0].rate;
  if (!newDate && !newTax && stored.party == header.party) return true;
  auto lines = DocLinesRead(books, header.key);
  if (!lines) return false;

  const HistorySlot from = books.YearOf(stored.date);
  const HistorySlot to = books.YearOf(header.date);
  ProgressWindow progress(ZqFxResString(Res::kUpdatingDocumentLines));
  for (TagDocLine& line : *lines) {
    if (newDate &&
        !(SerialDetailsRedate(line, header.date) && ProductYearSlotMove(books, from, to, line))) {
      return false;
    }
    if (newTax) TakeTaxCode(header, line);
    line.party = header.party;
    line.periodStamp = header.periodStamp;
    if (!DocLineRewrite(books, line)) return false;
    progress.Step();
  }
  return true;
}
