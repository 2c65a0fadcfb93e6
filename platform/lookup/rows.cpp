#include "platform/lookup/rows.h"

#include <algorithm>

#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"
#include "platform/values/text.h"

namespace {

const FileError kNoRow{.status = Status::kEndOfFile};

SegmentValue NumberTyped(std::string_view text) {
  const Date date = ZqFxDateFromText(text);
  if (text.find('/') != text.npos && ZqFxDateIsValid(date)) return date;
  return ParseNumber(text).value_or(LeadingNumber(text));
}

}  // namespace

TagLookUpFile::TagLookUpFile(RawFile& file, size_t recordLength)
    : file_(file), record_(recordLength) {}

void TagLookUpFile::LimitTo(const KeyValue& leading) {
  std::vector<Limit> limits;
  for (const SegmentValue& value : leading.segments()) {
    limits.push_back({value, std::string(value.text())});
  }
  limits_ = std::move(limits);
}

KeyValue TagLookUpFile::LeadingKey() const {
  KeyValue key;
  for (const Limit& limit : limits_) {
    key.Append(limit.value.kind() == SegmentValue::Kind::kText ? limit.text : limit.value);
  }
  return key;
}

// Goes on from a read to the nearest record that is a row of the list.
Outcome TagLookUpFile::Settle(Outcome read, Operation onward) {
  const std::vector<std::byte> leading = file_.KeyBytes(LeadingKey());
  for (; read; read = file_.Get(onward, {}, record_)) {
    if (!RecMgrKeyMatches(file_.handle(), record_, leading, limits_.size())) return kNoRow;
    if (Admit(record_)) break;
  }
  return read;
}

Outcome TagLookUpFile::Read(Operation operation) {
  const bool forward = operation == Operation::kGetFirst || operation == Operation::kGetNext;
  KeyValue probe;
  if (!limits_.empty() && operation == Operation::kGetFirst) {
    operation = Operation::kGetGreaterOrEqual;
    probe = LeadingKey();
  } else if (!limits_.empty() && operation == Operation::kGetLast) {
    operation = Operation::kGetLessOrEqual;
    probe = LeadingKey();
    const KeySpec* key = RecMgrGetKeySpec(file_.handle(), file_.key().value);
    while (key && probe.segments().size() < key->segments.size()) {
      probe.Append(SegmentValue::Highest());
    }
  }
  return Settle(file_.Get(operation, probe, record_),
                forward ? Operation::kGetNext : Operation::kGetPrevious);
}

Outcome TagLookUpFile::ReturnTo(Position position) {
  Outcome read = Settle(file_.GetDirect(position, record_), Operation::kGetNext);
  return read && file_.position() != position ? Outcome(kNoRow) : read;
}

// The first key is the one that tells records apart.
Outcome TagLookUpFile::MoveTo(ConstBytes record) {
  const KeySpec* firstKey = RecMgrGetKeySpec(file_.handle(), 0);
  if (!firstKey) return kNoRow;
  std::vector<std::byte> probe;
  for (const KeySegment& segment : firstKey->segments) {
    const ConstBytes value = record.subspan(segment.offset, segment.length);
    probe.insert(probe.end(), value.begin(), value.end());
  }

  const KeyNumber listed = file_.key();
  file_.UseKey(KeyNumber(0));
  const Status found = RecMgrGet(Operation::kGetEqual, file_.handle(), probe, record_);
  file_.UseKey(listed);
  if (found != Status::kOk) return file_.ErrorOf(found, Operation::kGetEqual);
  return ReturnTo(file_.position());
}

const KeySegment* TagLookUpFile::SearchedSegment(int key) const {
  const KeySpec* spec = RecMgrGetKeySpec(file_.handle(), key);
  return spec && limits_.size() < spec->segments.size() ? &spec->segments[limits_.size()] : nullptr;
}

Outcome TagLookUpFile::SearchFor(SegmentValue value) {
  KeyValue probe = LeadingKey();
  probe.Append(value);
  return Settle(file_.Get(Operation::kGetGreaterOrEqual, probe, record_), Operation::kGetNext);
}

// The user should not have to know whether the key minds the case, or how the text was entered.
Outcome TagLookUpFile::SearchText(const KeySegment& segment, std::string_view text) {
  if (segment.foldCase) return SearchFor(text);
  const std::string_view found(reinterpret_cast<const char*>(record_.data()) + segment.offset,
                               segment.length);
  // The first in key order of every spelling, as earlier versions stored some codes in lower case:
  // they lie from the upper-case spelling on.
  Outcome read = SearchFor(ToUpper(text));
  for (; read && !ComesAfterEverySpelling(found, text); read = Read(Operation::kGetNext)) {
    if (StartsWithNoCase(found, text)) return read;
  }
  if (read.failed()) return read;
  return SearchFor(ToUpper(text));
}

Outcome TagLookUpFile::Search(std::string_view typed) {
  const KeySegment* segment = SearchedSegment(file_.key().value);
  if (!segment || ZqFxStrIsBlank(typed)) return Read(Operation::kGetFirst);

  const std::string text = buildKey ? buildKey(typed) : std::string(TrimRight(typed));
  if (text.empty()) return Read(Operation::kGetFirst);
  if (segment->type != SegmentType::kBytes && segment->type != SegmentType::kZeroEnded) {
    return SearchFor(NumberTyped(text));
  }
  return segment->length == 1 ? SearchFor(ToUpper(text[0])) : SearchText(*segment, text);
}

void TagLookUpFile::ZeroFillNumbers(int offset, size_t digits) {
  buildKey = [this, offset, digits](std::string_view typed) {
    return sortOffset() == offset ? ZqFxStrZeroFill(typed, digits) : ZqFxStrTrim(typed);
  };
}

int TagLookUpFile::sortOffset() const {
  const KeySegment* segment = SearchedSegment(file_.key().value);
  return segment ? segment->offset : kNoOffset;
}

std::vector<int> TagLookUpFile::SwitchableKeys() const {
  std::vector<int> keys;
  for (const KeyNumber key : sortKeys) keys.push_back(key.value);
  const KeySpec* current = RecMgrGetKeySpec(file_.handle(), file_.key().value);
  if (!keys.empty() || !current) return keys;

  for (int key = 0; const KeySpec* spec = RecMgrGetKeySpec(file_.handle(), key); ++key) {
    if (!SearchedSegment(key)) continue;
    const auto leading = std::span(spec->segments).first(limits_.size());
    if (std::equal(leading.begin(), leading.end(), current->segments.begin())) keys.push_back(key);
  }
  return keys;
}

bool TagLookUpFile::SortBy(int offset) {
  for (const int key : SwitchableKeys()) {
    const KeySegment* segment = SearchedSegment(key);
    if (!segment || segment->offset != offset) continue;
    file_.UseKey(KeyNumber(key));
    return true;
  }
  return false;
}

void TagLookUpFile::SwitchSort(const LookUpColumns& columns) {
  const int current = file_.key().value;
  std::vector<int> keys = SwitchableKeys();
  if (sortKeys.empty()) {
    std::erase_if(keys, [&](int key) {
      const int offset = SearchedSegment(key)->offset;
      return key != current &&
             std::ranges::find(columns, offset, &TagLookUpField::offset) == columns.end();
    });
  }
  if (keys.empty()) return;
  auto next = std::ranges::find(keys, current);
  if (next == keys.end() || ++next == keys.end()) next = keys.begin();
  file_.UseKey(KeyNumber(*next));
}

Outcome IndexedRows::MoveTo(size_t index) {
  if (index >= count()) return kNoRow;
  index_ = index;
  return {};
}

// Before the first row the index wraps round, and so lies past the last.
Outcome IndexedRows::Read(Operation operation) {
  switch (operation) {
    case Operation::kGetFirst: return MoveTo(0);
    case Operation::kGetLast: return MoveTo(count() - 1);
    case Operation::kGetNext: return MoveTo(index_ + 1);
    default: return MoveTo(index_ - 1);
  }
}

Outcome IndexedRows::Search(std::string_view text) {
  for (size_t index = 0; index < count(); ++index) {
    if (StartsWithNoCase(SearchedText(index), TrimRight(text))) return MoveTo(index);
  }
  size_t index = 0;
  while (index < count() && CompareNoCase(SearchedText(index), text) < 0) ++index;
  return MoveTo(index);
}

Position IndexedRows::position() const { return Position(index_ + 1); }

Outcome IndexedRows::ReturnTo(Position position) {
  return MoveTo(static_cast<size_t>(position) - 1);
}
