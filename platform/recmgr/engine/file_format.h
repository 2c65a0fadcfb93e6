// How a record file lies in its database.
//
// `records` has a row for each record: its position, its bytes, its place under each key (key0,
// key1, ...; see keys.h), each with an index, the checksum of its position and bytes and that of
// its position and places (see checksum.h). The one row of `header` holds the file's specification,
// the number of its last commit, the last position given out, and the identity that the file was
// given when it was made, which no copy over it shares.
//
// The indexes are not UNIQUE, and the engine looks for duplicates itself: a logged save that swaps
// the keys of two records could otherwise not be replayed.
#pragma once

#include <string>
#include <string_view>

#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/file_spec.h"

namespace recmgr {

// How every record file begins.
constexpr std::string_view kRecordFileSignature{"SQLite format 3\0", 16};
// What the files that the engine keeps in a folder, hidden, are named from.
constexpr std::string_view kHiddenFilePrefix = ".quillet-";

constexpr uint8_t kFormatVersion = 0x72;
// Of earlier builds: without checksums or identity, or without the checksums of the keys. Such a
// file is brought over when it is opened.
constexpr uint8_t kFormatWithoutChecksums = 0x70;
constexpr uint8_t kFormatWithoutKeyChecksums = 0x71;
constexpr int kStoragePageSize = 4096;
constexpr size_t kMaxKeys = 64;

Status CheckKey(const KeySpec& key, int recordLength);
Status CheckSpec(const FileSpec& spec);

std::string KeyColumn(size_t key);
std::string JournalOf(const std::string& path);

// Opens an empty file that nobody else knows yet and begins a transaction, without journal or sync.
Status BeginDraft(Connection& connection, const std::string& path);
// Turns an empty file into an empty record file.
Status Format(const std::string& path, const FileSpec& spec);
// kNotRecordFile for any other database.
Status ReadSpec(const Connection& connection, FileSpec& spec, uint8_t& version);
// Gives a file of an earlier format the checksums and the identity that it lacks, inside the write
// transaction that the caller has begun. The keys count as they are stored.
Status BringOver(Connection& connection, const FileSpec& spec, uint8_t version);

int64_t NewIdentity();

}  // namespace recmgr
