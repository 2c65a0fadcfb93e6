#include "menus/transactions/printing/form_document.h"

#include "base/include/address_lines.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "keys/inventory.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kSerialPrefix = "S/N:";

void PrepareAddress(TagAddress& address, const TagFormOptions& options, FormAddressUse use) {
  if (use.cityLine()) address.cityLine = ReportCityStateZip(address);
  if (!options.suppressBlankAddressLines) return;
  AddressCompactLines(address, use.lines);
  if (use.country) AddressMoveExtraLine(address, use.lines);
}

}  // namespace

TagDocHdr FormPrepareHeader(TagDocHdr header, const TagFormOptions& options,
                            const FormAddresses& use) {
  if (!ZqFxNumIsZero(header.payment)) {
    header.payment = -header.payment;
    if (header.paymentReference.blank()) header.paymentReference = "Payment";
  }
  PrepareAddress(header.billTo, options, use.billTo);
  PrepareAddress(header.shipTo, options, use.shipTo);
  return header;
}

bool FormLineReader::Open() {
  if (FileOpenList(lines_, products_, serials_) != Status::kOk) return false;
  serials_.UseKey(SerialDetailKey::kLinkId);
  return true;
}

std::optional<std::vector<TagDocLine>> FormLineReader::Read(const TagDocKey& document) {
  std::vector<TagDocLine> rows;
  auto walk = lines_.Matching({document.docClass, document.number, document.sequence});
  for (const TagDocLine& line : walk) {
    if (line.kind == DocLineKind::kHiddenText) continue;
    FormPrepareLine(rows.emplace_back(line));
    if (line.serialLinkId != 0) AddSerialRows(line.serialLinkId, rows);
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  return rows;
}

void FormLineReader::FormPrepareLine(TagDocLine& line) {
  if (line.IsProduct() && line.vendorProduct.blank()) {
    line.vendorProduct = products_.Find(line.item)->vendorProduct;
  }
  // Whichever fraction a variable names, it counts in the measure of the document's side.
  line.salesFraction = line.purchaseFraction =
      IsBilling(kind_) ? line.salesFraction : line.purchaseFraction;
}

void FormLineReader::AddSerialRows(int32_t linkId, std::vector<TagDocLine>& rows) {
  std::string text;
  auto walk = serials_.Matching(linkId);
  for (const TagSerialDetail& detail : walk) {
    const std::string_view serial = TrimView(detail.serial);
    if (text.empty() || text.size() + serial.size() >= decltype(TagDocLine::description)::kLength) {
      rows.emplace_back().kind = DocLineKind::kDescription;
      text = kSerialPrefix;
    } else {
      text += ',';
    }
    rows.back().description = text.append(serial);
  }
  if (walk.failed()) MsgFileError(walk.error());
}
