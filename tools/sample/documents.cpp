// The sample's orders, receipts, invoices and returns, entered by the rules of the entry screen.
#include <algorithm>

#include "base/include/messages.h"
#include "base/include/purchase_orders.h"
#include "base/include/records/host_defaults.h"
#include "base/include/settings.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/line_edit.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "platform/values/strings.h"
#include "tools/sample/shares.h"

namespace {

constexpr std::string_view kAnyCustomer = "-";

enum HeadingCell { kKind, kParty, kDay, kYour, kOur, kFreight, kPayment, kHeadingCells };
enum LineCell { kItem, kQuantity, kAmountOrText, kLineCells };

// The rules have said why on the way.
void Require(bool done, const SourceLine& line) {
  if (!done) line.Fail("the entry was refused");
}

DocKind KindNamed(std::string_view name, const SourceLine& heading) {
  const auto info = std::ranges::find(kDocKinds, name, &DocKindInfo::name);
  if (info == std::end(kDocKinds)) heading.Fail("no such kind of document");
  return info->kind;
}

bool Start(TagDocEntryState& state, std::string_view party) {
  constexpr std::string_view kOrderPrefix = "order ";
  if (party.starts_with(kOrderPrefix)) {
    TagDocKey key{DocClass::kOrder};
    key.number = ZqFxStrZeroFill(party.substr(kOrderPrefix.size()), key.number.kLength);
    const auto order = PurchReadOrder(key);
    return order && DocOpenNewReceipt(state, *order);
  }
  DocStartNew(state, {});
  // A recurring invoice for no customer in particular serves a whole billing group.
  if (party == kAnyCustomer && state.Is(DocKind::kRecurringInvoice)) return true;
  const auto record = DocHdrCustomerCheck(state, party);
  return record && DocHdrDefaults(state, *record);
}

// The receipt of an order has its lines already.
bool BeginLine(TagDocEntryState& state, std::string_view item, std::optional<LineEdit>& edit) {
  const auto lines = DocLinesRead(state, state.document.header.key);
  if (!lines) return false;
  for (const TagDocLine& line : *lines) {
    if (!state.document.receiving || line.item != item) continue;
    edit.emplace(state, line);
    return true;
  }
  edit.emplace(state, lines->empty() ? kNoLineAbove : *lines->back().line);
  const auto found = ItemResolve(state, item, Recall::kEitherCode);
  return found && edit->SetItem(*found);
}

void EnterLine(TagDocEntryState& state, const SourceLine& source) {
  const auto cells = source.Cells(kLineCells);
  const std::string& last = cells[kAmountOrText];
  std::optional<LineEdit> edit;
  Require(BeginLine(state, cells[kItem], edit), source);

  if (edit->line().IsAmountLine()) {
    const double units = source.Number(cells[kQuantity]) * FractionOf(state.kind, edit->line());
    const bool received = state.Is(DocKind::kMerchandiseReceived);
    Require(received ? edit->SetShipped(units) : edit->SetOrdered(units), source);
    if (!last.empty()) Require(edit->SetPrice(source.Number(last), 0), source);
  } else if (edit->line().kind == DocLineKind::kCode) {
    Require(edit->SetExtended(source.Number(last)), source);
  } else if (!last.empty()) {
    edit->SetDescription(last);
  }
  Require(edit->Accept(), source);
}

void EnterDocument(const Sample& sample, const Block& block) {
  const SourceLine& heading = block.heading;
  const auto cells = heading.Cells(kHeadingCells);
  TagDocEntryState state(KindNamed(cells[kKind], heading));
  const Date date = sample.DayOf(Sample::kCurrentPeriod, heading.Integer(cells[kDay]));
  Require(state.Open() && Start(state, cells[kParty]) && DocHdrSetDate(state, date), heading);

  TagDocHdr& header = state.document.header;
  header.yourReference = cells[kYour];
  header.ourReference = cells[kOur];
  Require(DocHdrWrite(state) == HeaderWrite::kWritten, heading);
  for (const SourceLine& line : block.lines) EnterLine(state, line);

  DocSetFreight(state.document, heading.Number(cells[kFreight]));
  header.payment = heading.Number(cells[kPayment]);
  if (state.Is(DocKind::kInvoice)) Require(DocDepositDefaults(state), heading);
  // The journals take only documents whose forms have gone out.
  header.printed = !state.Is(DocKind::kRecurringInvoice);
  Require(DocSave(state) == SaveResult::kSaved, heading);
}

}  // namespace

Status AddDocuments(const Sample& sample) {
  for (const Block& block : ToBlocks(SampleLines("documents"))) EnterDocument(sample, block);
  // The settings of a last export, so that an export run without its screen takes this year's
  // documents, into the file that the run names.
  const TagHostDefaults lastExport{.exportReference = sample.today.number(),
                                   .fromDate = sample.yearStart,
                                   .fieldDelimiter = ',',
                                   .stringMarker = '"'};
  SettingsFile general;
  if (const Outcome opened = general.Open(); !opened) return Reported(opened);
  return Reported(general.Save(lastExport));
}
