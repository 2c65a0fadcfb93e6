#include "menus/journals/parties/party_selection.h"

#include "base/include/address_lines.h"
#include "base/include/dictionary.h"
#include "base/include/messages.h"
#include "dictionary/cust_vend.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

namespace {

std::string_view TypedFormat(ValueType kind) {
  switch (kind) {
    case ValueType::kDate: return "nn/nn/nn";
    case ValueType::kDouble: return "%1.0f";
    case ValueType::kInt32: return "%1d";
    default: return {};
  }
}

// The range with only the end at which the reading can stop: no record beyond it is followed by
// one within. Texts and dates rise in the index, and counts fall.
TagRange FarEndOf(TagRange range) {
  const bool rises = range.kind == ValueType::kText || range.kind == ValueType::kDate;
  range.startOpen |= range.kind != ValueType::kInt32;
  range.endOpen |= !rises;
  return range;
}

}  // namespace

TagCVReportSelection::TagCVReportSelection(PartyKind partyKind) : kind(partyKind) {
  sort.columnId = CustVendField::kCode;
  sort.title = customers() ? "Customer Code" : "Vendor Code";
  rank = sort;
}

const TagCVRange& TagCVReportSelection::leading() const {
  if (sort.columnId == rank.columnId) return sort;
  const bool ungrouped =
      sort.columnId == CustVendField::kCode || sort.columnId == CustVendField::kName;
  return ungrouped ? rank : sort;
}

std::string PartyFieldText(const TagRange& range, const TagCustVend& party) {
  const std::string text = ZqFxFormatValue(TypedFormat(range.kind), range.kind,
                                           BytesOf(party).subspan(range.offset, range.length));
  return std::string(range.columnId == CustVendField::kZip ? BareZip(text) : TrimRight(text));
}

std::string_view BareZip(std::string_view zip) {
  return zip.substr(0, zip.find_last_not_of(" -") + 1);
}

std::string ZipWithDash(std::string_view zip) {
  const std::string bare(BareZip(zip));
  return bare.empty() || bare.find('-') != std::string::npos ? std::string(zip) : bare + '-';
}

bool HasPhone(std::string_view phone) { return !ZqFxMaskIsEmpty(phone, kPhoneMask); }

SelectedParties::SelectedParties(const TagCVReportSelection& selection, DataFile<TagCustVend>& file)
    : selection_(selection), file_(file) {}

SelectedParties::~SelectedParties() {
  if (indexBuilt_) static_cast<void>(FileDropTempIndex(file_));
}

bool SelectedParties::Prepare() {
  const int first = selection_.leading().columnId;
  const int second = selection_.following().columnId;
  if (first != CustVendField::kCode || second != CustVendField::kCode) {
    const ProgressWindow progress("RSMsgCreateIndex");
    indexBuilt_ = DictCreateSortIndex(file_.id().number, file_, first, second) == Status::kOk;
    if (!indexBuilt_) return false;
  }
  const auto record = file_.First();
  if (!record.missing()) return Succeeded(record);
  MsgShow(Msg::kNothingToReport);
  return false;
}

bool SelectedParties::ForEach(const std::function<bool(const TagCustVend&)>& visit) {
  const TagRange farEnd = FarEndOf(selection_.leading());
  auto walk = file_.All();
  for (const TagCustVend& party : walk) {
    const ConstBytes record = BytesOf(party);
    if (!RangeContains(farEnd, record)) break;
    if (!RangeContains(selection_.sort, record) || !RangeContains(selection_.rank, record))
      continue;
    if (!visit(party)) return false;
  }
  if (walk.failed()) MsgFileError(walk.error());
  return true;
}
