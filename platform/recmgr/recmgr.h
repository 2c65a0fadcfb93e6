// The record manager: keyed files of byte records, shared between stations.
//
// Accounting code uses the typed RecordFile (record_file.h); these are the operations under it.
//
// Each handle has its own current key (0 after opening) and current record. All that the process
// writes, to whichever files, is one transaction until RecMgrCommit, which the framework calls
// whenever the program waits for the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recmgr/file_spec.h"
#include "platform/recmgr/status.h"

enum class FileHandle : int16_t { kNone = 0 };

// A record's place in its file. It survives updates and is never given to another record.
enum class Position : uint32_t { kNone = 0 };

// Record locks are advisory: unlocked reads pass them. A single lock ends at the update or at the
// next single lock; multiple locks stay until they are unlocked.
enum class Lock : int {
  kNone = 0,
  kSingleWait = 100,
  kSingle = 200,
  kMultipleWait = 300,
  kMultiple = 400,
};

enum class CreateMode {
  kReplace,  // unless another station has the file open
  kWorkFile  // never replaces (kFileExists); private, unsynced and outside the transaction
};

using Bytes = std::span<std::byte>;
using ConstBytes = std::span<const std::byte>;

// Files.
Status RecMgrCreate(std::string_view path, const FileSpec& spec,
                    CreateMode mode = CreateMode::kReplace);
Result<FileHandle> RecMgrOpen(std::string_view path, OpenMode mode);
Status RecMgrClose(FileHandle file);
Result<FileStat> RecMgrStat(FileHandle file);
Result<uint32_t> RecMgrRecordCount(FileHandle file);
// The file's shape, without counting its records; null when the handle is not open.
const FileSpec* RecMgrGetFileSpec(FileHandle file);
// Whether the last get on the handle ran off either end of the file.
bool RecMgrEndFile(FileHandle file);

// Reads by the current key. `key` holds the probe, segment after segment, and receives the key
// found; it may be empty where there is no probe. kGetDirect is RecMgrGetDirect.
Status RecMgrGet(Operation operation, FileHandle file, Bytes key, Bytes record,
                 Lock lock = Lock::kNone);
Status RecMgrGetDirect(FileHandle file, Position position, Bytes record, Lock lock = Lock::kNone);
// The length of the record read last.
size_t RecMgrLastLength(FileHandle file);
// The current record's position; Position::kNone when there is none.
Position RecMgrPosition(FileHandle file);
// Whether the first `segments` segments of the record's current key equal those of `key`.
bool RecMgrKeyMatches(FileHandle file, ConstBytes record, ConstBytes key, size_t segments);

// For the file utilities, which find and rebuild damaged files. Reads every record of the file in
// the order of positions, going on past each damaged one, and gives the position of each record
// whose bytes or keys are not as they were written; then checks that every index leads to exactly
// the file's records. A failure means that the file's pages could not be read to the end, so what
// it holds beyond the failure is unknown. It holds up other stations' saves while it reads.
struct DamageFound {
  std::vector<Position> records;
  bool indexesDamaged = false;
};
Result<DamageFound> RecMgrFindDamage(FileHandle file);
// The positions, in order, of the records whose text segment `segment` of key `key` holds `text`
// regardless of case, trailing blanks aside. A field whose last byte is not blank also counts if
// `text` fills it up to that byte, since the index no longer tells where a terminating zero stood.
// Only the key's index is read, so a caller reads each record, checked, before it relies on it.
Result<std::vector<Position>> RecMgrFindAnyCase(FileHandle file, int key, size_t segment,
                                                std::string_view text);

// kInsert, kUpdate or kDelete. An insert fills in the record's auto-increment keys.
Status RecMgrWrite(Operation operation, FileHandle file, Bytes record);

Status RecMgrUnlock(FileHandle file);  // all locks of the handle
Status RecMgrUnlock(FileHandle file, Position position);
Status RecMgrUnlockSingle(FileHandle file);
// Pauses before a retry, and lets other stations on meanwhile.
void RecMgrWait(int tenthsOfSecond);

// Keys. The current record stays when the key changes, and get-next goes on from it.
int RecMgrGetKey(FileHandle file);
Status RecMgrSetKey(FileHandle file, int key);
// Null when the handle has no such key. Valid until its indexes change.
const KeySpec* RecMgrGetKeySpec(FileHandle file, int key);
// A temporary index is private to its handle and becomes its current key.
Status RecMgrCreateIndex(FileHandle file, const KeySpec& key);
Status RecMgrDropLastIndex(FileHandle file);
Status RecMgrDropIndex(FileHandle file, int key);
// The weight of each byte in a case-folding key.
std::span<const unsigned char, 256> RecMgrGetCollatingSequence();

// Transactions.
struct [[nodiscard]] CommitResult {
  Outcome outcome;
  // With a failure: the save is in the log and stands, so the user must not enter it again.
  bool saveStands = false;
};
// Makes everything written so far durable and ends all read transactions. Inside a
// RecMgrTransaction nothing is committed. Cheap when there is nothing to do.
CommitResult RecMgrCommit();
// For a long run that marks records: commits once the writer lock has been held for a quarter of
// a second. Cheap enough to call per record.
CommitResult RecMgrCommitIfDue();
// Commits, and lets go of the file, so that it can be copied, renamed or deleted.
CommitResult RecMgrReleaseFile(std::string_view path);
// Once a record file is deleted: what a station that died while writing it left beside it, which
// would otherwise be played back into the next file of that name.
void RecMgrRemoveLeftovers(std::string_view path);
// Whether the file at `path` is the engine's: a record file, whatever its name, or what the engine
// keeps beside one (its journal) or in a folder (the hidden lock, log and drafts). Nothing else may
// be written in its place.
bool RecMgrKeepsFile(std::string_view path);

// Keeps every other station from a name in a folder, which need not be a record file's, until it
// is destroyed or the process ends. Within the process, only one should hold a given name.
class RecMgrNameHold {
 public:
  enum class Id : int { kNone = 0 };
  explicit RecMgrNameHold(Id id) : id_(id) {}
  ~RecMgrNameHold();
  RecMgrNameHold(RecMgrNameHold&& other) noexcept : id_(other.id_) { other.id_ = Id::kNone; }
  RecMgrNameHold& operator=(RecMgrNameHold&& other) noexcept;

 private:
  Id id_;
};
// Never waits: empty when another station holds the name, or the folder cannot be locked.
std::optional<RecMgrNameHold> RecMgrHoldName(std::string_view path);

// Undoes its writes, in all files, unless it is committed. Scopes nest. Other stations cannot
// write while one is open, so ask questions first.
class RecMgrTransaction {
 public:
  RecMgrTransaction();
  ~RecMgrTransaction();
  RecMgrTransaction(const RecMgrTransaction&) = delete;
  RecMgrTransaction& operator=(const RecMgrTransaction&) = delete;

  // Keeps the writes. They reach the disk with the next RecMgrCommit.
  void Commit();
  // Undoes the writes now, as the destructor would.
  void Rollback();

 private:
  bool open_ = true;
};

// The engine.
struct TagRecMgrFolders {
  std::string program;
  std::string base;
  std::string dictionary;
  std::string data;
};
void RecMgrSetFolders(const TagRecMgrFolders& folders);
const TagRecMgrFolders& RecMgrGetFolders();

struct EngineVersion {
  int major = 0;
  int minor = 0;
  std::string storage;  // the library underneath and its version, for the About box
};
bool RecMgrIsEngineLoaded();
EngineVersion RecMgrGetEngineVersion();
// Commits and closes every file. The engine starts again with the next open.
CommitResult RecMgrShutdown();
