// The changes that a write transaction made to one record file, as the commit log stores them.
//
// They are drawn up at the commit, from the positions that the transaction wrote, instead of being
// recorded write by write: recording costs every write a tenth of its time, and only a commit of
// several files needs them. A copy of each written row goes into a small database in memory,
// attached to the file's connection, and SQLite's session extension writes the changes of that
// copy, which name the file's tables. A row that was there before the transaction stands there
// first without values, so that it becomes an update of all its columns (none of them is ever
// written NULL). The log is applied only to a file whose commit number shows that it is still as
// the transaction found it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"

namespace recmgr {

class ChangeDraft {
 public:
  // Once for the connection, outside any transaction: SQLite attaches no database inside one.
  Status Attach(Connection& connection);
  // For a connection that is closed.
  void Detach() { *this = {}; }

  // In the write transaction, with its header already written. `written` may repeat positions
  // and be in any order. Positions from `firstNew` on were given out by the transaction itself, so
  // none of their rows was there before it; every earlier one that it wrote was.
  Status Take(Connection& connection, std::vector<Position> written, int64_t firstNew,
              std::string& changes);

 private:
  // A table of the file and its copy, which has the same columns and key but no indexes.
  struct Table {
    std::string name;
    std::string key;
    std::string columns;  // the others, separated by commas
  };
  struct Statements {
    Statement clearHeader, clearRecords;
    Statement headerBefore, recordBefore;  // a row that was there, without values
    Statement headerKey, updateHeader;
    Statement recordThere, updateRecord, deleteRecord, insertRecord;
  };

  Status Copy(Connection& connection, const std::string& name, Table& table);
  void PrepareStatements(const Connection& connection);
  Status HeaderKey(int64_t& key);
  Status Clear();
  Status PlaceBefore(int64_t header, const std::vector<Position>& written, int64_t firstNew);
  Status Draw(int64_t header, const std::vector<Position>& written, int64_t firstNew);

  bool attached_ = false;
  Table header_;
  Table records_;
  Statements sql_;
};

}  // namespace recmgr
