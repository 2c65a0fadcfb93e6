#include "menus/journals/parties/cv_selection.h"

#include <algorithm>

#include "base/include/address_lines.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/merge_values.h"
#include "base/include/merge_variables.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "dictionary/cust_vend.h"
#include "keys/open_invoices.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

constexpr std::string_view kWorkFileName = "TEMPCSVD.DB";
constexpr int kWorkPageSize = 2048;
constexpr int kBucketDays = 30;
constexpr int kBucketCount = 3;
constexpr std::string_view kSmallestBalance = "0.01";

DictTable WorkTable() { return DictTable(kWorkFileName); }

// The balances that a range starts at a cent when its bottom is left open.
constexpr int kBalanceColumns[] = {CVWorkField::kClosingBalance, CVWorkField::kPastDue,
                                   CVWorkField::kDue1To30, CVWorkField::kDue31To60,
                                   CVWorkField::kDueOver60};
// The columns that only the aging gives, and so only the work file holds.
constexpr int kComputedColumns[] = {CVWorkField::kLastInvoiceDate, CVWorkField::kLastPaymentDate,
                                    CVWorkField::kClosingBalance,  CVWorkField::kPastDue,
                                    CVWorkField::kCreditAvailable, CVWorkField::kDue1To30,
                                    CVWorkField::kDue31To60,       CVWorkField::kDueOver60};

bool IsComputed(int column) { return std::ranges::count(kComputedColumns, column) > 0; }

FileSpec WorkFileSpec(std::span<const KeySegment> segments) {
  return {.recordLength = sizeof(TagCVWorkRecord),
          .pageSize = kWorkPageSize,
          .keys = {{.segments = {segments.begin(), segments.end()}}}};
}

Status Failed(const Outcome& outcome) {
  MsgFileError(outcome.error());
  return outcome.error().status;
}

}  // namespace

CVSelectionFiles::CVSelectionFiles(PartyKind partyKind)
    : kind(partyKind),
      parties(LedgerOf(partyKind).parties),
      items(LedgerOf(partyKind).openInvoices) {}

Status CVSelectionFiles::Open() {
  const Status opened = FileOpenList(parties, items, general, salespeople);
  if (opened == Status::kOk) items.UseKey(OpenInvoiceKey::kCodeInvoice);
  return opened;
}

CVReport CVReportOf(CommandId command) {
  switch (command) {
    case CommandId::kCustomerStatements:
    case CommandId::kVendorStatements: return CVReport::kStatements;
    case CommandId::kCustomerLabels:
    case CommandId::kVendorLabels: return CVReport::kLabels;
    default: return CVReport::kLetters;
  }
}

TagCVSelection::TagCVSelection(CommandId commandId, CVSelectionFiles& selectionFiles)
    : command(commandId),
      files(selectionFiles),
      date(ZqFxDateCurrent()),
      suppressBlankLines(report() != CVReport::kStatements),
      aging(AgingInit(date, kBucketDays, kBucketCount)) {
  const TagCVReportSelection order(files.kind);
  sort = order.sort;
  rank = order.rank;
}

MergeBalances AgingBalances(const TagAging& aging) {
  return {.closingDate = aging.asOf,
          .lastInvoiceDate = aging.lastInvoiceDate,
          .lastPaymentDate = aging.lastPaymentDate,
          .balance = aging.balance,
          .currentDue = aging.notAged,
          .pastDue = aging.aged,
          .creditAvailable = aging.availableCredit,
          .due1To30 = aging.buckets[0].amount,
          .due31To60 = aging.buckets[1].amount,
          .dueOver60 = aging.buckets[2].amount};
}

TagCustVend CustVendPrintedParty(const TagCVSelection& selection,
                                 const MergeTemplateSummary& layout) {
  TagCustVend party = selection.party();
  TagAddress& address = party.address;
  if (layout.usesCityLine()) address.cityLine = ReportCityStateZip(address);
  if (!selection.suppressBlankLines) return party;
  AddressCompactLines(address, layout.addressLines);
  if (layout.usesCountry) AddressMoveExtraLine(address, layout.addressLines);
  return party;
}

Status CustVendRecordAge(TagCVSelection& selection, const TagCustVend& party) {
  TagAging& aging = selection.aging;
  aging.asOf = selection.date;
  AgingStartCV(aging, party);
  aging.lastInvoiceDate = party.lastSaleDate;
  aging.lastPaymentDate = party.lastPaymentDate;

  const FileNo ledger = LedgerOf(selection.files.kind).openInvoices;
  selection.items.clear();
  auto walk = selection.files.items.Matching(party.code);
  for (const TagOpenInvoice& line : walk) {
    selection.items.push_back(line);
    AgingAddLine(aging, line, ledger);
  }
  AgingFlushInvoice(aging);
  selection.itemsRead = !walk.failed();
  if (walk.failed()) return Failed(walk.outcome());

  selection.current.party = party;
  selection.current.aging = AgingToRecord(aging);
  return Status::kOk;
}

bool CustVendRangeBuild(TagCVRange& range, int column, std::string_view from, std::string_view to) {
  DictFile dictionary;
  if (DictOpen(dictionary) != Status::kOk) return false;
  const auto field = DictReadField(dictionary, column, WorkTable());
  if (!field) return false;
  RangeSetColumn(range, *field);
  const bool zip = column == CVWorkField::kZip;
  RangeSetBounds(range, zip ? BareZip(from) : from, zip ? ZipWithDash(to) : to);
  if (range.startOpen && std::ranges::count(kBalanceColumns, column) > 0) {
    range.startOpen = false;
    range.from = kSmallestBalance;
  }
  return true;
}

bool CustVendRangeTest(const TagCVSelection& selection) {
  const TagCVWorkRecord& record = selection.current;
  if (record.party.code.view().empty()) return false;
  const ConstBytes bytes = BytesOf(record);
  const auto passes = [&](const TagCVRange& range) {
    // A range of closing balances from a cent up takes in every balance that is not zero.
    const bool anyBalance = range.columnId == CVWorkField::kClosingBalance && !range.startOpen &&
                            range.endOpen && range.from == kSmallestBalance;
    if (anyBalance && ZqFxNumIsNegative(record.aging.balance)) return true;
    return RangeContains(range, bytes);
  };
  return passes(selection.sort) && passes(selection.rank);
}

namespace {

// Codes and names form no groups, so with these the rank comes first in the order.
const TagCVRange& Leading(const TagCVSelection& selection) {
  const int sort = selection.sort.columnId;
  if (sort == selection.rank.columnId) return selection.sort;
  const bool ungrouped = sort == CVWorkField::kCode || sort == CVWorkField::kName;
  return ungrouped ? selection.rank : selection.sort;
}
const TagCVRange& Following(const TagCVSelection& selection) {
  return &Leading(selection) == &selection.sort ? selection.rank : selection.sort;
}

Status CustVendWorkFileCreate(TagCVSelection& selection) {
  DictFile dictionary;
  if (const Status opened = DictOpen(dictionary); opened != Status::kOk) return opened;
  std::vector<KeySegment> segments;
  for (const TagCVRange* range : {&Leading(selection), &Following(selection)}) {
    if (!segments.empty() && range->columnId == selection.sort.columnId &&
        range->columnId == selection.rank.columnId) {
      break;
    }
    const auto field = DictReadField(dictionary, range->columnId, WorkTable());
    if (!field) return field.error().status;
    segments.push_back(DictKeySegment(*field));
  }
  const Status created = FileCreateTemp(selection.workFile, kWorkFileName, WorkFileSpec(segments),
                                        OpenMode::kAccelerated);
  selection.workFileUsed = created == Status::kOk;
  return created;
}

Status CustVendWorkFileFill(TagCVSelection& selection) {
  selection.aging = AgingInit(selection.date, kBucketDays, kBucketCount);
  auto& parties = selection.files.parties;
  const auto count = parties.Count();
  ProgressWindow progress("RSMsgCreateFile", count ? *count : 0);
  bool inserted = false;
  auto walk = parties.All();
  for (const TagCustVend& party : walk) {
    progress.Step();
    if (const Status aged = CustVendRecordAge(selection, party); aged != Status::kOk) return aged;
    if (!CustVendRangeTest(selection)) continue;
    selection.current.selected = true;
    selection.current.copies = static_cast<int16_t>(selection.copies);
    if (const Outcome put = selection.workFile.Insert(selection.current); !put) return Failed(put);
    inserted = true;
  }
  if (walk.failed()) return Failed(walk.outcome());
  if (inserted) return Status::kOk;
  MsgShow(Msg::kNothingToReport);
  return Status::kEndOfFile;
}

// The five columns of the pick list, the sort field's first.
std::vector<int> PickColumns(int sortColumn) {
  namespace F = CVWorkField;
  switch (sortColumn) {
    case F::kName: return {F::kName, F::kCode, F::kSelected, F::kCopies, F::kPastDue};
    case F::kCode:
    case F::kControlAccount: return {F::kCode, F::kName, F::kSelected, F::kCopies, F::kPastDue};
    default: return {sortColumn, F::kCode, F::kSelected, F::kCopies, F::kName};
  }
}

// Changes the highlighted record by `change`, reading it again by its position.
template <class Change>
Hook ChangePicked(TagLookUp& lookup, TagCVSelection& selection, Change change) {
  if (lookup.empty) return Hook::kRefuse;
  auto& file = selection.workFile;
  auto record = file.At(lookup.rows.position());
  if (!record) return Hook::kRefuse;
  change(*record);
  if (!file.Update(*record)) return Hook::kRefuse;
  return Hook::kContinue;
}

Selected CustVendPickList(TagCVSelection& selection) {
  const auto columns = DictReadColumns(WorkTable(), PickColumns(selection.sort.columnId));
  if (!columns) return Selected::kNothing;
  FileRows<TagCVWorkRecord> rows(selection.workFile);
  TagLookUp lookup(rows);
  lookup.title = " Record Selection ";
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys, 0, Lines::kRecordSelectionKeys);
  lookup.keys.Bind(Key::kF3, [&] {
    const Hook changed = ChangePicked(lookup, selection, [](TagCVWorkRecord& record) {
      record.selected = !static_cast<bool>(record.selected);
    });
    if (changed == Hook::kContinue) LookupSendMsg(lookup, Key::kDown);
    return changed;
  });
  lookup.keys.Bind(Key::kF7, [&] {
    return ChangePicked(lookup, selection, [](TagCVWorkRecord& record) {
      record.copies = static_cast<int16_t>(std::max(1, record.copies - 1));
    });
  });
  lookup.keys.Bind(Key::kF8, [&] {
    return ChangePicked(lookup, selection, [](TagCVWorkRecord& record) {
      record.copies = static_cast<int16_t>(std::min(INT16_MAX, record.copies + 1));
    });
  });
  lookup.keys.Bind(Key::kF10, [&] { return Hook::kEndForm; });
  lookup.onChoose = [] { return Hook::kEndForm; };
  return LookupShow(lookup) ? Selected::kReady : Selected::kLeft;
}

}  // namespace

Selected CustVendSelectPrepare(TagCVSelection& selection) {
  selection.indexMade = false;
  selection.workFileUsed = false;
  const bool work = selection.scope == CVScope::kSelect || IsComputed(selection.sort.columnId) ||
                    IsComputed(selection.rank.columnId);
  Status status = Status::kOk;
  if (work) {
    status = CustVendWorkFileCreate(selection);
    if (status == Status::kOk) status = CustVendWorkFileFill(selection);
    if (status == Status::kOk && selection.scope == CVScope::kSelect) {
      if (const Selected picked = CustVendPickList(selection); picked != Selected::kReady) {
        CustVendSelectEnd(selection);
        return picked;
      }
    }
  } else if (selection.sort.columnId != CVWorkField::kCode ||
             selection.rank.columnId != CVWorkField::kCode) {
    const ProgressWindow progress("RSMsgCreateIndex");
    auto& parties = selection.files.parties;
    status = DictCreateSortIndex(parties.id().number, parties, Leading(selection).columnId,
                                 Following(selection).columnId);
    selection.indexMade = status == Status::kOk;
  }
  if (status == Status::kOk) {
    status = CustVendSelectNext(selection, Operation::kGetFirst);
    if (status == Status::kEndOfFile) MsgShow(Msg::kNothingToReport);
  }
  if (status == Status::kOk) return Selected::kReady;
  CustVendSelectEnd(selection);
  return Selected::kNothing;
}

Status CustVendSelectNext(TagCVSelection& selection, Operation operation) {
  const bool first = operation != Operation::kGetNext;
  if (selection.workFileUsed) {
    auto& file = selection.workFile;
    for (auto record = first ? file.First() : file.Next();; record = file.Next()) {
      if (record.missing()) return Status::kEndOfFile;
      if (!record) return Failed(record);
      if (!record->selected) continue;
      selection.current = *record;
      selection.aging = AgingFromRecord(record->aging);
      selection.copies = std::max<int>(1, record->copies);
      selection.itemsRead = false;
      return Status::kOk;
    }
  }
  auto& parties = selection.files.parties;
  for (auto party = first ? parties.First() : parties.Next();; party = parties.Next()) {
    if (party.missing()) return Status::kEndOfFile;
    if (!party) return Failed(party);
    if (const Status aged = CustVendRecordAge(selection, *party); aged != Status::kOk) return aged;
    if (CustVendRangeTest(selection)) return Status::kOk;
  }
}

void CustVendSelectEnd(TagCVSelection& selection) {
  if (std::exchange(selection.indexMade, false)) {
    static_cast<void>(FileDropTempIndex(selection.files.parties));
  }
  if (std::exchange(selection.workFileUsed, false)) FileDeleteTemp(selection.workFile);
}
