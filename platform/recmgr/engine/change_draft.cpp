#include "platform/recmgr/engine/change_draft.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {
namespace {

constexpr char kDraft[] = "draft";
enum TableInfoColumn { kNameColumn = 1, kKeyColumn = 5 };

int64_t RowId(Position position) { return static_cast<uint32_t>(position); }

}  // namespace

Status ChangeDraft::Attach(Connection& connection) {
  if (attached_) return Status::kOk;
  RETURN_IF_FAILED(connection.Execute(fmt::format("ATTACH ':memory:' AS {}", kDraft)));
  RETURN_IF_FAILED(Copy(connection, "header", header_));
  RETURN_IF_FAILED(Copy(connection, "records", records_));
  PrepareStatements(connection);
  attached_ = true;
  return Status::kOk;
}

// Both tables of a record file have one integer key, an alias of the row id. The copy keeps the
// order of the columns, by which a change gives their values.
Status ChangeDraft::Copy(Connection& connection, const std::string& name, Table& table) {
  table = {name, {}, {}};
  std::string definition;
  Statement info = connection.Prepare(fmt::format("PRAGMA main.table_info({})", name));
  Status status;
  while ((status = info.Step()) == Status::kOk) {
    const std::string column(info.Blob(kNameColumn));
    const bool key = info.Integer(kKeyColumn) != 0;
    if (key) table.key = column;
    if (!key) table.columns += (table.columns.empty() ? "" : ", ") + column;
    definition += (definition.empty() ? "" : ", ") + column + (key ? " INTEGER PRIMARY KEY" : "");
  }
  if (status != Status::kEndOfFile) return status;
  if (table.key.empty() || table.columns.empty()) return Status::kNotRecordFile;
  return connection.Execute(
      fmt::format("CREATE TABLE IF NOT EXISTS {}.{}({})", kDraft, name, definition));
}

void ChangeDraft::PrepareStatements(const Connection& connection) {
  const auto prepare = [&](const Table& table, std::string_view pattern) {
    return connection.Prepare(
        fmt::format(fmt::runtime(pattern), kDraft, table.name, table.key, table.columns));
  };
  // Each takes the row's key as its one parameter.
  const std::string update =
      "UPDATE {0}.{1} SET ({3}) = (SELECT {3} FROM main.{1} WHERE {2} = ?1) WHERE {2} = ?1";
  sql_ = {
      .clearHeader = prepare(header_, "DELETE FROM {0}.{1}"),
      .clearRecords = prepare(records_, "DELETE FROM {0}.{1}"),
      .headerBefore = prepare(header_, "INSERT INTO {0}.{1}({2}) VALUES(?)"),
      .recordBefore = prepare(records_, "INSERT INTO {0}.{1}({2}) VALUES(?)"),
      .headerKey = prepare(header_, "SELECT {2} FROM main.{1}"),
      .updateHeader = prepare(header_, update),
      .recordThere = prepare(records_, "SELECT count(*) FROM main.{1} WHERE {2} = ?"),
      .updateRecord = prepare(records_, update),
      .deleteRecord = prepare(records_, "DELETE FROM {0}.{1} WHERE {2} = ?"),
      .insertRecord = prepare(
          records_, "INSERT INTO {0}.{1}({2}, {3}) SELECT {2}, {3} FROM main.{1} WHERE {2} = ?"),
  };
}

Status ChangeDraft::Take(Connection& connection, std::vector<Position> written, int64_t firstNew,
                         std::string& changes) {
  if (!attached_) return Status::kFileNotOpen;
  std::ranges::sort(written);
  written.erase(std::unique(written.begin(), written.end()), written.end());
  int64_t header = 0;
  RETURN_IF_FAILED(HeaderKey(header));
  RETURN_IF_FAILED(Clear());
  RETURN_IF_FAILED(PlaceBefore(header, written, firstNew));
  RETURN_IF_FAILED(connection.StartRecording(kDraft));
  RETURN_IF_FAILED(Draw(header, written, firstNew));
  RETURN_IF_FAILED(connection.TakeChanges(changes));
  return Clear();
}

Status ChangeDraft::HeaderKey(int64_t& key) {
  const Status status = sql_.headerKey.Step();
  key = sql_.headerKey.Integer(0);
  sql_.headerKey.Reset();
  return status;
}

Status ChangeDraft::Clear() {
  RETURN_IF_FAILED(sql_.clearHeader.Run());
  return sql_.clearRecords.Run();
}

// The header is always there, and so is every row written that the transaction did not add.
Status ChangeDraft::PlaceBefore(int64_t header, const std::vector<Position>& written,
                                int64_t firstNew) {
  RETURN_IF_FAILED(sql_.headerBefore.Bind(1, header).Run());
  for (const Position position : written) {
    if (RowId(position) < firstNew)
      RETURN_IF_FAILED(sql_.recordBefore.Bind(1, RowId(position)).Run());
  }
  return Status::kOk;
}

// Every row that was there before is updated, or deleted if it is gone; every new one that is still
// there is inserted.
Status ChangeDraft::Draw(int64_t header, const std::vector<Position>& written, int64_t firstNew) {
  RETURN_IF_FAILED(sql_.updateHeader.Bind(1, header).Run());
  for (const Position position : written) {
    const int64_t rowId = RowId(position);
    RETURN_IF_FAILED(sql_.recordThere.Bind(1, rowId).Step());
    const bool there = sql_.recordThere.Integer(0) != 0;
    sql_.recordThere.Reset();
    if (rowId >= firstNew) {
      if (there) RETURN_IF_FAILED(sql_.insertRecord.Bind(1, rowId).Run());
    } else {
      RETURN_IF_FAILED((there ? sql_.updateRecord : sql_.deleteRecord).Bind(1, rowId).Run());
    }
  }
  return Status::kOk;
}

}  // namespace recmgr
