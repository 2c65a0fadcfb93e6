// A further key of one handle, kept in memory.
//
// It follows all writes of this process. Of other stations' work it learns only when it meets a
// record that is changed or gone; their inserts stay unknown to it.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "platform/recmgr/engine/transaction.h"

namespace recmgr {

class TemporaryIndex {
 public:
  explicit TemporaryIndex(KeySpec spec) : spec_(std::move(spec)) {}

  const KeySpec& spec() const { return spec_; }

  // Takes in every record; kDuplicateKey when the key forbids that.
  Status Build(Transaction& transaction, Database& file);
  // Like RecordTable::Seek.
  Status Seek(RecordTable& table, Direction direction, std::string_view bound, Row& row);
  // Whether the record may be written like this.
  bool Admits(Position position, std::string_view data);
  // Empty data removes the record.
  void Put(Position position, std::string_view data);

 private:
  using Places = std::set<std::string, std::less<>>;

  KeySpec spec_;
  Places places_;
  std::unordered_map<Position, Places::iterator> byPosition_;
  std::string place_;
};

}  // namespace recmgr
