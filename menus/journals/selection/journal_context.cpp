#include "menus/journals/selection/journal_context.h"

#include <fmt/core.h>

#include <cstring>

#include "base/include/messages.h"
#include "base/include/records/document_key.h"
#include "base/include/report.h"
#include "base/include/settings.h"
#include "dictionary/documents.h"
#include "keys/dictionary.h"
#include "platform/values/strings.h"

namespace {

template <class Value>
Value ValueAt(ConstBytes record, size_t offset) {
  Value value;
  std::memcpy(&value, record.subspan(offset).data(), sizeof value);
  return value;
}

bool IsOrder(const TagJournalContext& context, ConstBytes record) {
  return context.kind.ofDocuments() &&
         ValueAt<DocClass>(record, offsetof(TagDocKey, docClass)) == DocClass::kOrder;
}

bool ReadHeader(TagJournalContext& context, Operation operation, Bytes record,
                const KeyValue& key = {}) {
  const Outcome read = context.headers.Get(operation, key, record);
  return !read.missing() && Succeeded(read);
}

void PrintRange(const TagJournalSelection& selection, TagRepInfo& report) {
  ReportWriteText(report,
                  fmt::format("Select: {} From: {} To: {}", TrimView(selection.column.name),
                              TrimView(selection.range.from), TrimView(selection.range.to)),
                  kCentred);
}

}  // namespace

void TagJournalSelection::SetColumn(const TagDictRecord& record) {
  column = record;
  range = {};
  RangeSetColumn(range, DictFieldUnpack(record));
}

bool JournalSetup(TagJournalContext& context) {
  SettingsFile general;
  if (DictOpen(context.dictionary) != Status::kOk || !Succeeded(general.Open())) return false;
  const auto periods = SettingsRead<TagPeriods>(general);
  if (!periods) return false;
  context.periods = *periods;

  JournalReadColumn(context, context.first, context.kind.shape.numberColumn);
  JournalReadColumn(context, context.second, context.kind.shape.dateColumn);
  if (context.kind.ofDocuments()) {
    JournalReadColumn(context, context.documentClass, DocHdrField::kDocClass);
    const auto numbering = SettingsRead<TagTransInfo>(general);
    if (!numbering) return false;
    context.numbersAreTyped = bool(numbering->forms[*context.kind.form].assignOwnNumber);
  }
  return true;
}

void JournalReadColumn(TagJournalContext& context, TagJournalSelection& selection, int field) {
  context.dictionary.UseKey(DictKey::kTableField);
  const auto record = context.dictionary.Find({DictTable(context.kind.headers).name, field});
  if (Succeeded(record)) selection.SetColumn(*record);
}

bool JournalNextUnposted(TagJournalContext& context, JournalStep step, Bytes record) {
  const JournalHeaderShape& shape = context.kind.shape;
  bool found = step == JournalStep::kFirst
                   ? ReadHeader(context, Operation::kGetGreaterOrEqual, record, context.periodStamp)
                   : ReadHeader(context, Operation::kGetNext, record);
  while (found && ValueAt<int32_t>(record, shape.periodStampOffset) == context.periodStamp) {
    if (!ValueAt<YesNo>(record, shape.postedOffset) && !IsOrder(context, record)) return true;
    found = ReadHeader(context, Operation::kGetNext, record);
  }
  return false;
}

bool JournalNextListed(TagJournalContext& context, JournalStep step, Bytes record) {
  Operation operation = step == JournalStep::kFirst ? Operation::kGetFirst : Operation::kGetNext;
  for (; ReadHeader(context, operation, record); operation = Operation::kGetNext) {
    if (JournalListingContains(context, record)) return true;
  }
  return false;
}

bool JournalNext(TagJournalContext& context, JournalStep step, Bytes record) {
  return context.listing ? JournalNextListed(context, step, record)
                         : JournalNextUnposted(context, step, record);
}

bool JournalListingContains(const TagJournalContext& context, ConstBytes record) {
  return RangeContains(context.first.range, record) &&
         RangeContains(context.second.range, record) &&
         RangeContains(context.documentClass.range, record) && !IsOrder(context, record);
}

void JournalPrintSelection(const TagJournalContext& context, TagRepInfo& report) {
  const ReportBlock block(report, TagRepFont::kSubtitle);
  PrintRange(context.first, report);
  if (context.listing) {
    PrintRange(context.second, report);
  } else {
    ReportNewLines(report);
  }
}

std::string JournalFieldText(ConstBytes record, const TagDictField& field) {
  if (field.kind == ValueType::kDouble) return ZqFxNumToText(ValueAt<double>(record, field.offset));
  const std::string text = ZqFxFormatValue(DictFieldFormat(field), field.kind,
                                           record.subspan(field.offset, field.length));
  return ZqFxStrTrim(text, field.kind == ValueType::kText ? Trim::kRight : Trim::kBoth);
}

bool JournalMarkPrinted(RawFile& headers, Bytes header, bool& leftUnmarked) {
  const Outcome updated = headers.Write(Operation::kUpdate, header);
  if (updated) return true;
  if (updated.status() == Status::kChangedByOtherStation ||
      updated.status() == Status::kRecordLocked) {
    leftUnmarked = true;
    return true;
  }
  MsgFileError(updated.error());
  return false;
}
