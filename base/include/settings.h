// The company's settings: the records of its general file, each found by its struct's kKey.
//
//   const auto periods = SettingsRead<TagPeriods>();
//   if (!periods) return;  // already reported
#pragma once

#include <optional>
#include <string_view>

#include "base/include/commands.h"
#include "base/include/data_file.h"

struct TagHostDefaults;
struct TagSystemLookups;
struct TagTransInfoExt;

// The general file. It opens like any other (Open, OpenIn, FileOpenList) and shows nothing itself.
// To change a record safely: Read with Lock::kMultiple, Update, Unlock.
class SettingsFile : public RawDataFile {
 public:
  explicit SettingsFile(OpenMode mode = OpenMode::kNormal) : RawDataFile(FileNo::kGeneral, mode) {}

  template <class Record>
  Result<Record> Read(Lock lock = Lock::kNone) {
    return ReadByKey<Record>(Record::kKey, lock);
  }
  // For the records that share one struct.
  template <class Record>
  Result<Record> ReadByKey(std::string_view key, Lock lock = Lock::kNone) {
    Result<Record> record = Record{};
    if (auto read = Get(Operation::kGetEqual, key, BytesOf(*record), lock); !read) {
      return read.error();
    }
    return record;
  }
  // Replaces the record read last, unless another station has changed it since.
  template <class Record>
  Outcome Update(Record record) {
    return Write(Operation::kUpdate, BytesOf(record));
  }
  // Replaces the record with this key, whatever it holds now, or adds it.
  template <class Record>
  Outcome Save(Record record) {
    return SaveBytes(record.key, BytesOf(record));
  }

 private:
  Outcome SaveBytes(std::string_view key, Bytes record);
};

// The untyped forms of the templates below. Without `general` the file is opened for the call.
Outcome SettingsRead(std::string_view key, Bytes record, Lock lock = Lock::kNone);
Outcome SettingsRead(std::string_view key, Bytes record, SettingsFile& general,
                     Lock lock = Lock::kNone);
Outcome SettingsReadDirect(std::string_view key, Bytes record);

// Shows every failure, a missing record included; only a folder without a general file is silent.
template <class Record>
Result<Record> SettingsRead(Lock lock = Lock::kNone) {
  Result<Record> record = Record{};
  if (auto read = SettingsRead(Record::kKey, BytesOf(*record), lock); !read) return read.error();
  return record;
}
template <class Record>
Result<Record> SettingsRead(SettingsFile& general, Lock lock = Lock::kNone) {
  Result<Record> record = Record{};
  if (auto read = SettingsRead(Record::kKey, BytesOf(*record), general, lock); !read) {
    return read.error();
  }
  return record;
}

// Reads from the company folder of the application state, not the catalogue's, and shows nothing.
template <class Record>
Result<Record> SettingsReadDirect() {
  Result<Record> record = Record{};
  if (auto read = SettingsReadDirect(Record::kKey, BytesOf(*record)); !read) return read.error();
  return record;
}

// The rest show their failures too.

// Creates the record, with one copy of every form, when the company has none.
Result<TagTransInfoExt> SettingsTransInfoExtRead();

// Nothing when there is no such record yet, or after a failure.
std::optional<TagHostDefaults> SettingsHostDefaultsRead();
bool SettingsHostDefaultsWrite(const TagHostDefaults& defaults);

// Whether transactions are posted as they are entered. A failure leaves the value false.
Result<bool> SettingsPostGLOnline();
Result<bool> SettingsPostCashOnline();

TagSystemLookups SettingsLookUpsDefaults();
// After a failed read the value is the defaults.
Result<TagSystemLookups> SettingsLookUpsLoad();

// Every dispatcher calls this around each command, and drops a command that it refuses.
enum class CommandPhase { kAfter, kBefore };
bool CommandNotify(CommandPhase phase, CommandId command);
