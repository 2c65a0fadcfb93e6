// The rows of one record file, through statements that are prepared once. It knows nothing of
// locks or transactions.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"

namespace recmgr {

// In place of a key number: the order of insertion, in which a place is just a position.
constexpr int kInsertionOrder = -1;

enum class Direction { kForward, kBackward };

// Only for measuring what the checksums cost: the program never turns them off. It counts for the
// files connected from then on.
void SetRecordChecks(bool on);

// The bytes last until the table is next used.
struct Row {
  Position position = Position::kNone;
  std::string_view data;
  std::string_view place;  // only from a seek by key
};

// Names a seek whose statement still stands on its row, so that the rows ahead cost one step each.
// It lapses with any write, with the read transaction, and with another seek in the same order.
enum class Ticket : uint64_t { kNone = 0 };

class RecordTable {
 public:
  // What a statement of reads selects, and where: the position, places, the key checksum, the
  // checksum and the bytes, in that order. From the places on, that is the row's own order
  // backwards, so that SQLite reads the row's header once, at the first column, and not again for
  // each further one.
  struct Selection {
    int keyCount = 0;
    int places = 0;  // all keys' from the last one down, only the read's own key, or none
    bool keyChecksum = false;
    bool checksum = false;

    int PlaceColumn(int key) const { return places == keyCount ? keyCount - key : 1; }
    int KeyChecksumColumn() const { return 1 + places; }
    int ChecksumColumn() const { return 1 + places + (keyChecksum ? 1 : 0); }
    int DataColumn() const { return ChecksumColumn() + 1; }
  };

  RecordTable(const Connection& connection, const FileSpec& spec);

  // The first row at or after `bound`, or backward the last one before it; else kEndOfFile.
  Status Seek(int key, Direction direction, std::string_view bound, Row& row, Ticket& ticket);
  bool CanContinue(int key, Direction direction, Ticket ticket);
  Status Continue(int key, Direction direction, Row& row);
  void EndSeeks();
  // For the end of a write transaction and for an undo: what the table knew of its keys' highest
  // places and of its highest position may no longer hold.
  void ForgetHighest();

  // Every read checks the checksum of the row's bytes, a read by key that of its keys too, and
  // gives kDamagedRecord, noted with the position, when one fails. kInvalidPosition when there is
  // no such record.
  Status Fetch(Position position, Row& row);
  Status Count(uint32_t& count);
  // See RecMgrFindDamage.
  Status FindDamage(DamageFound& found);
  // See RecMgrFindAnyCase.
  Status FindAnyCase(int key, size_t segment, std::string_view text,
                     std::vector<Position>& positions);

  // Both give kDuplicateKey or kKeyNotModifiable before anything is written.
  Status Insert(Position position, std::string_view data);
  Status Update(Position position, std::string_view before, std::string_view after);
  Status Delete(Position position);

 private:
  struct Scan {
    Selection selection;
    Statement statement;
    std::string bound;
    Ticket ticket = Ticket::kNone;
  };
  struct Order {
    Scan forward;
    Scan backward;
    Statement firstPlace;
    std::string newPlace;  // of the record being written
    // While a write transaction lasts, no place of the key lies above this one, unless it is empty.
    // A record that comes in the key's order then needs no search for a duplicate.
    std::string highestPlace;
  };
  using KeySet = uint64_t;
  // A statement that stores rows. SQLite reads bytes bound without a copy when the statement runs,
  // and keeps them bound from one run to the next, so bytes that lie where they lay the last time
  // need no new binding.
  struct Writer {
    Statement statement;
    std::vector<std::string_view> bound;  // by parameter
    bool bindsPosition = true;
  };

  Order& OrderOf(int key) { return orders_[key - kInsertionOrder]; }
  Scan& ScanOf(int key, Direction direction);
  Selection SelectionOf(int key, bool checked) const;
  Status TakeRow(Scan& scan, int key, Row& row);
  static Status Damaged(Position position);
  Status Check(const Statement& statement, const Selection& selection, const Row& row) const;
  Status CheckKeys(const Statement& statement, const Selection& selection, const Row& row,
                   int byKey) const;
  Status CheckPlace(int key, const Row& row);
  // Adds the key to `rising` when the record's place is to be the highest one of the key.
  Status CheckUnique(int key, KeySet& rising);
  void NoteHighestPlaces(KeySet rising);
  Writer NewWriter(const std::string& sql) const;
  bool FollowsHighest(Position position);
  static void BindBytes(Writer& writer, int parameter, std::string_view bytes);
  Status Store(Writer& writer, Position position, std::string_view data, KeySet keys);
  int keyCount() const { return static_cast<int>(spec_.keys.size()); }

  const Connection& connection_;
  const FileSpec& spec_;
  const bool checked_;
  std::vector<Order> orders_;
  uint64_t lastTicket_ = 0;
  std::string fetched_;
  std::string oldPlace_;
  std::string checkedPlace_;
  Statement fetch_;
  Statement count_;
  Writer insert_;
  // Leaves the position to SQLite, which gives the one after the highest, and so spares the search
  // for it among the rows. Only for the position after the last one inserted, while that is known
  // to be the highest, within a write transaction.
  Writer insertNext_;
  int64_t lastInserted_ = 0;  // none
  bool highestChecked_ = false;
  bool lastIsHighest_ = false;
  Statement highest_;
  Statement delete_;
  std::map<KeySet, Writer> updates_;  // by the keys they change: other indexes are left alone
};

}  // namespace recmgr
