#include "platform/recmgr/engine/record_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/recmgr/engine/checksum.h"
#include "platform/recmgr/engine/failure_note.h"
#include "platform/recmgr/engine/file_format.h"
#include "platform/recmgr/engine/keys.h"
#include "platform/recmgr/engine/return_if_failed.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace recmgr {
namespace {

constexpr int kPositionColumn = 0;

enum Parameter {
  kPositionParameter = 1,
  kDataParameter,
  kChecksumParameter,
  kKeyChecksumParameter,
  kFirstKeyParameter
};

// Whether the text segment of a sort key may come from a field that holds `upper`. The sort key
// has lost where a field's terminating zero stood (it became blanks), so a field whose last byte is
// not blank is also taken up to that byte.
bool MayHold(std::string_view sortable, bool descending, std::string_view upper) {
  const auto byteAt = [&](size_t i) {
    const char byte = descending ? static_cast<char>(~sortable[i]) : sortable[i];
    return byte == '\0' ? ' ' : ToUpper(byte);
  };
  const auto holdsUpTo = [&](size_t length) {
    size_t end = length;
    while (end > 0 && byteAt(end - 1) == ' ') --end;
    if (end != upper.size()) return false;
    for (size_t i = 0; i < end; ++i) {
      if (byteAt(i) != upper[i]) return false;
    }
    return true;
  };
  return holdsUpTo(sortable.size()) || (!sortable.empty() && holdsUpTo(sortable.size() - 1));
}

int64_t RowId(Position position) { return static_cast<uint32_t>(position); }

bool Contains(uint64_t keys, int key) { return (keys >> key) & 1; }

bool& ChecksOn() {
  static bool on = true;
  return on;
}

std::string ReadSql(const RecordTable::Selection& selection, int byKey = kInsertionOrder) {
  std::string sql = "SELECT position";
  if (selection.places == selection.keyCount) {
    for (int key = selection.keyCount - 1; key >= 0; --key) sql += ", " + KeyColumn(key);
  } else if (selection.places == 1) {
    sql += ", " + KeyColumn(byKey);
  }
  if (selection.keyChecksum) sql += ", key_checksum";
  return sql + (selection.checksum ? ", checksum" : ", NULL") + ", data FROM records";
}

std::string ScanSql(int key, const RecordTable::Selection& selection, Direction direction) {
  const bool forward = direction == Direction::kForward;
  return fmt::format("{0} WHERE {1} {2} ? ORDER BY {1} {3}", ReadSql(selection, key),
                     key == kInsertionOrder ? "position" : KeyColumn(key), forward ? ">=" : "<",
                     forward ? "ASC" : "DESC");
}

// Without the position, SQLite gives the one after the highest.
std::string InsertSql(int keyCount, bool withPosition) {
  std::string columns = "position, data, checksum, key_checksum";
  std::string values = fmt::format("{}, ?{}, ?{}, ?{}", withPosition ? "?1" : "NULL",
                                   +kDataParameter, +kChecksumParameter, +kKeyChecksumParameter);
  for (int key = 0; key < keyCount; ++key) {
    columns += ", " + KeyColumn(key);
    values += fmt::format(", ?{}", kFirstKeyParameter + key);
  }
  return fmt::format("INSERT INTO records({}) VALUES({})", columns, values);
}

std::string UpdateSql(int keyCount, uint64_t keys) {
  std::string sql = fmt::format("UPDATE records SET data = ?{}, checksum = ?{}, key_checksum = ?{}",
                                +kDataParameter, +kChecksumParameter, +kKeyChecksumParameter);
  for (int key = 0; key < keyCount; ++key) {
    if (Contains(keys, key))
      sql += fmt::format(", {} = ?{}", KeyColumn(key), kFirstKeyParameter + key);
  }
  return sql + " WHERE position = ?1";
}

}  // namespace

void SetRecordChecks(bool on) { ChecksOn() = on; }

RecordTable::RecordTable(const Connection& connection, const FileSpec& spec)
    : connection_(connection), spec_(spec), checked_(ChecksOn()), orders_(spec.keys.size() + 1) {}

RecordTable::Scan& RecordTable::ScanOf(int key, Direction direction) {
  return direction == Direction::kForward ? OrderOf(key).forward : OrderOf(key).backward;
}

Status RecordTable::Seek(int key, Direction direction, std::string_view bound, Row& row,
                         Ticket& ticket) {
  Scan& scan = ScanOf(key, direction);
  if (!scan.statement.prepared()) {
    scan.selection = SelectionOf(key, checked_);
    scan.statement = connection_.Prepare(ScanSql(key, scan.selection, direction));
  }
  scan.statement.Reset();
  if (key == kInsertionOrder) {
    scan.statement.Bind(1, RowId(PositionOfPlace(bound)));
  } else {
    scan.statement.Bind(1, scan.bound.assign(bound));
  }
  ticket = scan.ticket = Ticket{++lastTicket_};
  RETURN_IF_FAILED(TakeRow(scan, key, row));

  // A damaged index could send a walk round in circles.
  const bool inOrder =
      key == kInsertionOrder || (row.place >= bound) == (direction == Direction::kForward);
  return inOrder ? Status::kOk : Status::kNotRecordFile;
}

bool RecordTable::CanContinue(int key, Direction direction, Ticket ticket) {
  return ticket != Ticket::kNone && ScanOf(key, direction).ticket == ticket;
}

Status RecordTable::Continue(int key, Direction direction, Row& row) {
  return TakeRow(ScanOf(key, direction), key, row);
}

RecordTable::Selection RecordTable::SelectionOf(int key, bool checked) const {
  if (key == kInsertionOrder) return {.keyCount = keyCount(), .checksum = checked};
  if (!checked) return {.keyCount = keyCount(), .places = 1};
  return {.keyCount = keyCount(), .places = keyCount(), .keyChecksum = true, .checksum = true};
}

Status RecordTable::TakeRow(Scan& scan, int key, Row& row) {
  Statement& statement = scan.statement;
  if (const Status status = statement.Step(); status != Status::kOk) {
    statement.Reset();
    scan.ticket = Ticket::kNone;
    return status;
  }
  const Selection& selection = scan.selection;
  row.position = static_cast<Position>(statement.Integer(kPositionColumn));
  row.data = statement.Blob(selection.DataColumn());
  row.place =
      key == kInsertionOrder ? std::string_view() : statement.Blob(selection.PlaceColumn(key));
  RETURN_IF_FAILED(Check(statement, selection, row));
  return selection.keyChecksum ? CheckKeys(statement, selection, row, key) : Status::kOk;
}

Status RecordTable::Damaged(Position position) {
  NoteFailure({.status = Status::kDamagedRecord, .record = position});
  return Status::kDamagedRecord;
}

Status RecordTable::Check(const Statement& statement, const Selection& selection,
                          const Row& row) const {
  if (selection.checksum &&
      RecordChecksum(row.position, row.data) != statement.Integer(selection.ChecksumColumn()))
    return Damaged(row.position);
  return std::ssize(row.data) >= spec_.recordLength ? Status::kOk : Status::kNotRecordFile;
}

// The places as they were written with the record, the one that the read went by included.
Status RecordTable::CheckKeys(const Statement& statement, const Selection& selection,
                              const Row& row, int byKey) const {
  Checksum checksum(row.position);
  for (int key = 0; key < keyCount(); ++key)
    checksum.Add(key == byKey ? row.place : statement.Blob(selection.PlaceColumn(key)));
  return checksum.value() == statement.Integer(selection.KeyChecksumColumn())
             ? Status::kOk
             : Damaged(row.position);
}

// The place must also be the one that the record's checked bytes make.
Status RecordTable::CheckPlace(int key, const Row& row) {
  MakePlace(spec_.keys[key], row.data, row.position, checkedPlace_);
  return row.place == checkedPlace_ ? Status::kOk : Damaged(row.position);
}

void RecordTable::EndSeeks() {
  for (Order& order : orders_) {
    for (Scan* scan : {&order.forward, &order.backward}) {
      if (scan->ticket != Ticket::kNone) scan->statement.Reset();
      scan->ticket = Ticket::kNone;
    }
  }
}

Status RecordTable::Fetch(Position position, Row& row) {
  const Selection selection = SelectionOf(kInsertionOrder, checked_);
  if (!fetch_.prepared()) fetch_ = connection_.Prepare(ReadSql(selection) + " WHERE position = ?");
  Status status = fetch_.Bind(1, RowId(position)).Step();
  if (status == Status::kOk) {
    fetched_ = fetch_.Blob(selection.DataColumn());
    row = {position, fetched_};
    status = Check(fetch_, selection, row);
  }
  fetch_.Reset();
  return status == Status::kEndOfFile ? Status::kInvalidPosition : status;
}

Status RecordTable::Count(uint32_t& count) {
  if (!count_.prepared()) count_ = connection_.Prepare("SELECT count(*) FROM records");
  const Status status = count_.Step();
  if (status == Status::kOk) count = static_cast<uint32_t>(count_.Integer(0));
  count_.Reset();
  return status;
}

Status RecordTable::FindDamage(DamageFound& found) {
  EndSeeks();
  const Selection selection = SelectionOf(0, true);
  Statement rows = connection_.Prepare(ReadSql(selection) + " ORDER BY position");
  Status status;
  while ((status = rows.Step()) == Status::kOk) {
    Row row{static_cast<Position>(rows.Integer(kPositionColumn)),
            rows.Blob(selection.DataColumn())};
    bool sound = Check(rows, selection, row) == Status::kOk &&
                 CheckKeys(rows, selection, row, kInsertionOrder) == Status::kOk;
    for (int key = 0; sound && key < keyCount(); ++key) {
      row.place = rows.Blob(selection.PlaceColumn(key));
      sound = CheckPlace(key, row) == Status::kOk;
    }
    if (!sound) found.records.push_back(row.position);
  }
  if (status != Status::kEndOfFile) return status;
  // SQLite's own check compares each index with the rows.
  Statement check = connection_.Prepare("PRAGMA integrity_check(1)");
  RETURN_IF_FAILED(check.Step());
  found.indexesDamaged = check.Blob(0) != "ok";
  return Status::kOk;
}

// Only the key's index is read: its column is all that is selected, and the order is its own.
Status RecordTable::FindAnyCase(int key, size_t segment, std::string_view text,
                                std::vector<Position>& positions) {
  const KeySpec& spec = spec_.keys[key];
  if (segment >= spec.segments.size()) return Status::kInvalidKeyPosition;
  const KeySegment& held = spec.segments[segment];
  if (held.type != SegmentType::kBytes && held.type != SegmentType::kZeroEnded)
    return Status::kInvalidKeyPosition;

  const std::string upper = ToUpper(TrimRight(text));
  const size_t offset = KeyLength(spec, segment);
  const size_t placeLength = KeyLength(spec) + kPositionLength;
  Statement places =
      connection_.Prepare(fmt::format("SELECT {0} FROM records ORDER BY {0}", KeyColumn(key)));
  Status status;
  while ((status = places.Step()) == Status::kOk) {
    const std::string_view place = places.Blob(0);
    if (place.size() != placeLength) return Status::kNotRecordFile;
    if (MayHold(place.substr(offset, held.length), held.descending, upper))
      positions.push_back(PositionOfPlace(place));
  }
  if (status != Status::kEndOfFile) return status;
  std::ranges::sort(positions);
  return Status::kOk;
}

void RecordTable::ForgetHighest() {
  for (Order& order : orders_) order.highestPlace.clear();
  lastInserted_ = 0;
  highestChecked_ = false;
}

// A sort key above the highest place of the key is no duplicate, and nothing at or above it makes
// the record's place the highest.
Status RecordTable::CheckUnique(int key, KeySet& rising) {
  if (spec_.keys[key].duplicates) return Status::kOk;
  Order& order = OrderOf(key);
  const std::string_view sortKey = SortKeyOfPlace(order.newPlace);
  if (!order.highestPlace.empty() && sortKey > SortKeyOfPlace(order.highestPlace)) {
    rising |= KeySet{1} << key;
    return Status::kOk;
  }
  Statement& first = order.firstPlace;
  if (!first.prepared()) {
    first = connection_.Prepare(
        fmt::format("SELECT {0} FROM records WHERE {0} >= ? ORDER BY {0}", KeyColumn(key)));
  }
  Status status = first.Bind(1, sortKey).Step();
  if (status == Status::kOk && first.Blob(0).starts_with(sortKey)) status = Status::kDuplicateKey;
  first.Reset();
  if (status != Status::kEndOfFile) return status;
  rising |= KeySet{1} << key;
  return Status::kOk;
}

void RecordTable::NoteHighestPlaces(KeySet rising) {
  for (int key = 0; key < keyCount(); ++key) {
    if (Contains(rising, key)) OrderOf(key).highestPlace = OrderOf(key).newPlace;
  }
}

RecordTable::Writer RecordTable::NewWriter(const std::string& sql) const {
  return {connection_.Prepare(sql), std::vector<std::string_view>(kFirstKeyParameter + keyCount())};
}

void RecordTable::BindBytes(Writer& writer, int parameter, std::string_view bytes) {
  std::string_view& bound = writer.bound[parameter];
  if (bytes.data() == bound.data() && bytes.size() == bound.size() && !bytes.empty()) return;
  writer.statement.Bind(parameter, bytes);
  bound = bytes;
}

Status RecordTable::Store(Writer& writer, Position position, std::string_view data, KeySet keys) {
  EndSeeks();
  Statement& statement = writer.statement;
  BindBytes(writer, kDataParameter, data);
  if (writer.bindsPosition) statement.Bind(kPositionParameter, RowId(position));
  statement.Bind(kChecksumParameter, RecordChecksum(position, data));
  Checksum keyChecksum(position);
  for (int key = 0; key < keyCount(); ++key) keyChecksum.Add(OrderOf(key).newPlace);
  statement.Bind(kKeyChecksumParameter, keyChecksum.value());
  for (int key = 0; key < keyCount(); ++key) {
    if (Contains(keys, key)) BindBytes(writer, kFirstKeyParameter + key, OrderOf(key).newPlace);
  }
  return statement.Run();
}

// The highest position is looked up once after an insert that gave its own, and then follows the
// inserts without one. Nothing but this table writes the rows while a write transaction lasts.
bool RecordTable::FollowsHighest(Position position) {
  if (lastInserted_ == 0 || RowId(position) != lastInserted_ + 1) return false;
  if (!highestChecked_) {
    if (!highest_.prepared()) highest_ = connection_.Prepare("SELECT max(position) FROM records");
    lastIsHighest_ = highest_.Step() == Status::kOk && highest_.Integer(0) == lastInserted_;
    highest_.Reset();
    highestChecked_ = true;
  }
  return lastIsHighest_;
}

Status RecordTable::Insert(Position position, std::string_view data) {
  KeySet rising = 0;
  for (int key = 0; key < keyCount(); ++key) {
    MakePlace(spec_.keys[key], data, position, OrderOf(key).newPlace);
    RETURN_IF_FAILED(CheckUnique(key, rising));
  }
  const bool next = FollowsHighest(position);
  Writer& insert = next ? insertNext_ : insert_;
  if (!insert.statement.prepared()) {
    insert = NewWriter(InsertSql(keyCount(), !next));
    insert.bindsPosition = !next;
  }
  RETURN_IF_FAILED(Store(insert, position, data, ~KeySet{0}));
  lastInserted_ = RowId(position);
  highestChecked_ = highestChecked_ && next;
  NoteHighestPlaces(rising);
  return Status::kOk;
}

Status RecordTable::Update(Position position, std::string_view before, std::string_view after) {
  KeySet changed = 0;
  KeySet rising = 0;
  for (int key = 0; key < keyCount(); ++key) {
    MakePlace(spec_.keys[key], before, position, oldPlace_);
    MakePlace(spec_.keys[key], after, position, OrderOf(key).newPlace);
    if (OrderOf(key).newPlace == oldPlace_) continue;
    if (!spec_.keys[key].modifiable) return Status::kKeyNotModifiable;
    RETURN_IF_FAILED(CheckUnique(key, rising));
    changed |= KeySet{1} << key;
  }
  Writer& update = updates_[changed];
  if (!update.statement.prepared()) update = NewWriter(UpdateSql(keyCount(), changed));
  RETURN_IF_FAILED(Store(update, position, after, changed));
  NoteHighestPlaces(rising);
  return Status::kOk;
}

Status RecordTable::Delete(Position position) {
  if (!delete_.prepared()) delete_ = connection_.Prepare("DELETE FROM records WHERE position = ?");
  EndSeeks();
  // It may be the highest.
  lastInserted_ = 0;
  return delete_.Bind(1, RowId(position)).Run();
}

}  // namespace recmgr
