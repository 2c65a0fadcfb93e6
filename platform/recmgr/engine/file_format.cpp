#include "platform/recmgr/engine/file_format.h"

#include <fmt/core.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "platform/recmgr/engine/checksum.h"
#include "platform/recmgr/engine/return_if_failed.h"
#include "platform/values/stored.h"

namespace recmgr {
namespace {

constexpr int kApplicationId = 0x5A514146;  // "ZQAF"
constexpr int kMaxRecordLength = UINT16_MAX;

// The specification is stored as one StoredFile, then each key followed by its segments.
struct StoredFile {
  uint8_t formatVersion;
  Stored<int32_t> recordLength;
  Stored<int32_t> pageSize;
  uint8_t variableLength;
  uint8_t keyCount;
};
struct StoredKey {
  uint8_t duplicates;
  uint8_t modifiable;
  uint8_t segmentCount;
};
struct StoredSegment {
  Stored<int32_t> offset;
  Stored<int32_t> length;
  SegmentType type;
  uint8_t descending;
  uint8_t foldCase;
};
static_assert(sizeof(StoredFile) == 11 && sizeof(StoredKey) == 3 && sizeof(StoredSegment) == 11);

template <class T>
void Append(const T& part, std::string& bytes) {
  bytes.append(reinterpret_cast<const char*>(&part), sizeof part);
}

template <class T>
bool Take(std::string_view& bytes, T& part) {
  if (bytes.size() < sizeof part) return false;
  std::memcpy(&part, bytes.data(), sizeof part);
  bytes.remove_prefix(sizeof part);
  return true;
}

std::string Encode(const FileSpec& spec) {
  std::string bytes;
  Append(StoredFile{kFormatVersion, spec.recordLength, spec.pageSize, spec.variableLength,
                    static_cast<uint8_t>(spec.keys.size())},
         bytes);
  for (const KeySpec& key : spec.keys) {
    Append(StoredKey{key.duplicates, key.modifiable, static_cast<uint8_t>(key.segments.size())},
           bytes);
    for (const KeySegment& segment : key.segments) {
      Append(StoredSegment{segment.offset, segment.length, segment.type, segment.descending,
                           segment.foldCase},
             bytes);
    }
  }
  return bytes;
}

bool DecodeKey(std::string_view& bytes, KeySpec& key) {
  StoredKey stored;
  if (!Take(bytes, stored)) return false;
  key = {.duplicates = stored.duplicates != 0, .modifiable = stored.modifiable != 0};
  for (int i = 0; i < stored.segmentCount; ++i) {
    StoredSegment segment;
    if (!Take(bytes, segment)) return false;
    key.segments.push_back({segment.offset, segment.length, segment.type, segment.descending != 0,
                            segment.foldCase != 0});
  }
  return true;
}

bool Decode(std::string_view bytes, FileSpec& spec, uint8_t& version) {
  StoredFile stored;
  if (!Take(bytes, stored)) return false;
  version = stored.formatVersion;
  if (version != kFormatVersion && version != kFormatWithoutChecksums &&
      version != kFormatWithoutKeyChecksums) {
    return false;
  }
  spec = {stored.recordLength, stored.pageSize, stored.variableLength != 0};
  spec.keys.resize(stored.keyCount);
  for (KeySpec& key : spec.keys) {
    if (!DecodeKey(bytes, key)) return false;
  }
  return CheckSpec(spec) == Status::kOk;
}

bool LengthSuitsType(const KeySegment& segment) {
  const size_t length = segment.length;
  switch (segment.type) {
    case SegmentType::kBytes:
    case SegmentType::kZeroEnded: return segment.length > 0;
    case SegmentType::kInteger:
    case SegmentType::kAutoIncrement:
      return std::has_single_bit(length) && length <= sizeof(int64_t);
    case SegmentType::kFloat: return length == sizeof(float) || length == sizeof(double);
  }
  return false;
}

std::string Schema(const FileSpec& spec) {
  std::string columns;
  std::string indexes;
  for (size_t key = 0; key < spec.keys.size(); ++key) {
    columns += fmt::format(", {} BLOB", KeyColumn(key));
    indexes += fmt::format("CREATE INDEX by_{0} ON records({0});", KeyColumn(key));
  }
  return fmt::format(
      "PRAGMA application_id = {};"
      "CREATE TABLE header(id INTEGER PRIMARY KEY, spec BLOB, commit_number INTEGER,"
      " last_position INTEGER, identity INTEGER);"
      "CREATE TABLE records(position INTEGER PRIMARY KEY, data BLOB, checksum INTEGER,"
      " key_checksum INTEGER{}); {}",
      kApplicationId, columns, indexes);
}

}  // namespace

Status CheckKey(const KeySpec& key, int recordLength) {
  if (key.segments.empty() || key.segments.size() > UINT8_MAX) return Status::kInvalidKeyPosition;
  for (const KeySegment& segment : key.segments) {
    if (!LengthSuitsType(segment) || segment.offset < 0 ||
        segment.offset > recordLength - segment.length) {
      return Status::kInvalidKeyPosition;
    }
  }
  return Status::kOk;
}

Status CheckSpec(const FileSpec& spec) {
  if (spec.recordLength < 1 || spec.recordLength > kMaxRecordLength) {
    return Status::kInvalidRecordLength;
  }
  if (spec.keys.size() > kMaxKeys) return Status::kInvalidKeyNumber;
  for (const KeySpec& key : spec.keys) RETURN_IF_FAILED(CheckKey(key, spec.recordLength));
  return Status::kOk;
}

std::string KeyColumn(size_t key) { return fmt::format("key{}", key); }

std::string JournalOf(const std::string& path) { return path + "-journal"; }

Status BeginDraft(Connection& connection, const std::string& path) {
  RETURN_IF_FAILED(connection.Open(path));
  return connection.Execute(fmt::format(
      "PRAGMA page_size = {}; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN",
      kStoragePageSize));
}

Status Format(const std::string& path, const FileSpec& spec) {
  Connection connection;
  RETURN_IF_FAILED(BeginDraft(connection, path));
  RETURN_IF_FAILED(connection.Execute(Schema(spec)));
  const std::string bytes = Encode(spec);
  RETURN_IF_FAILED(connection.Prepare("INSERT INTO header VALUES(1, ?, 0, 0, ?)")
                       .Bind(1, bytes)
                       .Bind(2, NewIdentity())
                       .Run());
  return connection.Execute("COMMIT");
}

Status BringOver(Connection& connection, const FileSpec& spec, uint8_t version) {
  if (version == kFormatWithoutChecksums) {
    RETURN_IF_FAILED(
        connection.Execute("ALTER TABLE records ADD COLUMN checksum INTEGER;"
                           "ALTER TABLE header ADD COLUMN identity INTEGER"));
    RETURN_IF_FAILED(
        connection.Prepare("UPDATE header SET identity = ?").Bind(1, NewIdentity()).Run());
  }
  RETURN_IF_FAILED(connection.Execute("ALTER TABLE records ADD COLUMN key_checksum INTEGER"));
  const std::string bytes = Encode(spec);
  RETURN_IF_FAILED(connection.Prepare("UPDATE header SET spec = ?").Bind(1, bytes).Run());

  std::string columns = "position, data";
  for (size_t key = 0; key < spec.keys.size(); ++key) columns += ", " + KeyColumn(key);
  Statement rows = connection.Prepare(fmt::format("SELECT {} FROM records", columns));
  struct Checksums {
    int64_t position, bytes, keys;
  };
  // By position: no row is changed while the rows are being read.
  std::vector<Checksums> checksums;
  Status status;
  while ((status = rows.Step()) == Status::kOk) {
    const auto position = static_cast<Position>(rows.Integer(0));
    Checksum keys(position);
    for (size_t key = 0; key < spec.keys.size(); ++key) keys.Add(rows.Blob(2 + key));
    checksums.push_back({rows.Integer(0), RecordChecksum(position, rows.Blob(1)), keys.value()});
  }
  if (status != Status::kEndOfFile) return status;
  Statement mark =
      connection.Prepare("UPDATE records SET checksum = ?, key_checksum = ? WHERE position = ?");
  for (const auto& [position, checksum, keys] : checksums)
    RETURN_IF_FAILED(mark.Bind(1, checksum).Bind(2, keys).Bind(3, position).Run());
  return Status::kOk;
}

int64_t NewIdentity() {
  std::random_device source;
  return std::uniform_int_distribution<int64_t>(1)(source);
}

Status ReadSpec(const Connection& connection, FileSpec& spec, uint8_t& version) {
  Statement application = connection.Prepare("PRAGMA application_id");
  RETURN_IF_FAILED(application.Step());
  if (application.Integer(0) != kApplicationId) return Status::kNotRecordFile;

  Statement header = connection.Prepare("SELECT spec FROM header");
  const Status status = header.Step();
  if (status != Status::kOk && status != Status::kEndOfFile) return status;
  return status == Status::kOk && Decode(header.Blob(0), spec, version) ? status
                                                                        : Status::kNotRecordFile;
}

}  // namespace recmgr
