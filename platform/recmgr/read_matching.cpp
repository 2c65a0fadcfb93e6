// RawFile::ReadMatching: the records of many keys in one pass through the file.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/recmgr/engine/engine.h"
#include "platform/recmgr/engine/keys.h"
#include "platform/recmgr/record_file.h"

using recmgr::Handle;
using recmgr::ViewOf;

namespace {

// A search costs about what reading on over this many records does.
constexpr int kStepsPerSearch = 4;
// Keys of nearby numbers are read together, so that the pages of records that lie near each other
// are still in the cache when the pass comes back to them with another prefix.
constexpr size_t kKeysPerBatch = 4096;

// The keys' sort keys, cut to their segments as a Matching walk compares them with the places.
std::vector<std::string> PrefixesOf(const KeySpec& spec, size_t first, size_t end,
                                    const RawFile::KeyOf& keyOf) {
  std::vector<std::string> prefixes;
  prefixes.reserve(end - first);
  for (size_t key = first; key < end; ++key) {
    const KeyValue value = keyOf(key);
    std::string& prefix =
        prefixes.emplace_back(recmgr::SortKeyOfProbe(spec, recmgr::MakeProbe(spec, value)));
    prefix.resize(recmgr::KeyLength(spec, value.segments().size()));
  }
  return prefixes;
}

// Keys of the same prefix share a group, and with it their records.
struct Groups {
  std::vector<std::string_view> prefixes;  // of the groups, in rising order
  std::vector<uint32_t> ofKey;
};

Groups GroupsOf(const std::vector<std::string>& prefixes) {
  std::vector<uint32_t> keys(prefixes.size());
  std::iota(keys.begin(), keys.end(), 0);
  std::ranges::sort(keys, {},
                    [&prefixes](uint32_t key) { return std::string_view(prefixes[key]); });
  Groups groups{.ofKey = std::vector<uint32_t>(prefixes.size())};
  for (const uint32_t key : keys) {
    if (groups.prefixes.empty() || groups.prefixes.back() != prefixes[key])
      groups.prefixes.push_back(prefixes[key]);
    groups.ofKey[key] = static_cast<uint32_t>(groups.prefixes.size() - 1);
  }
  return groups;
}

// What the last read delivered: its record in full, and its place under the current key.
class Reader {
 public:
  Reader(Handle& handle, const KeySpec& spec, Bytes record)
      : handle_(handle), spec_(spec), record_(record) {}

  // Running off the end is no failure: onRecord() then gives false.
  Status Take(Status status) {
    onRecord_ = status == Status::kOk;
    if (!onRecord_) return IsMissing(status) ? Status::kOk : status;
    const size_t length = std::min(handle_.lastLength(), record_.size());
    // A short record must not show the tail of the one before it.
    std::ranges::fill(record_.subspan(length), std::byte{0});
    recmgr::MakePlace(spec_, ViewOf(record_.first(length)), handle_.position(), place_);
    return Status::kOk;
  }
  bool onRecord() const { return onRecord_; }
  std::string_view place() const { return place_; }
  Handle& handle() const { return handle_; }
  Bytes record() const { return record_; }

 private:
  Handle& handle_;
  const KeySpec& spec_;
  Bytes record_;
  bool onRecord_ = false;
  std::string place_;
};

// In key order.
class KeyPass {
 public:
  explicit KeyPass(Reader& reader) : reader_(reader) {}

  // Onto the first record whose place is not below `prefix`.
  Status Reach(std::string_view prefix) {
    for (int steps = 0; !started_ || (reader_.onRecord() && reader_.place() < prefix); ++steps) {
      const bool search = !started_ || steps == kStepsPerSearch;
      started_ = true;
      const Status status = search ? reader_.Take(reader_.handle().GetFirstFrom(
                                         prefix, {}, reader_.record(), Lock::kNone))
                                   : Next();
      if (status != Status::kOk) return status;
    }
    return Status::kOk;
  }
  Status Next() {
    return reader_.Take(reader_.handle().GetNextWithin({}, reader_.record(), Lock::kNone));
  }

 private:
  Reader& reader_;
  bool started_ = false;
};

// Hands over each group's records after those of the groups before it, and notes where each
// group's begin.
Status Collect(Reader& reader, std::span<const std::string_view> prefixes,
               const std::function<void()>& keep, uint32_t& kept,
               std::vector<uint32_t>& groupStarts) {
  KeyPass pass(reader);
  for (const std::string_view prefix : prefixes) {
    groupStarts.push_back(kept);
    if (const Status status = pass.Reach(prefix); status != Status::kOk) return status;
    while (reader.onRecord() && reader.place().starts_with(prefix)) {
      keep();
      ++kept;
      if (const Status status = pass.Next(); status != Status::kOk) return status;
    }
  }
  return Status::kOk;
}

}  // namespace

Outcome RawFile::ReadMatching(size_t count, const KeyOf& keyOf, Bytes record,
                              const std::function<void()>& keep, MatchedRanges& ranges) {
  ranges = {};
  Handle* handle = recmgr::Engine::Instance().Find(handle_);
  const KeySpec* spec = handle ? handle->SpecOfKey(handle->key()) : nullptr;
  if (!spec) {
    const Status status = handle ? Status::kInvalidKeyNumber : Status::kFileNotOpen;
    return ErrorOf(status, Operation::kGetGreaterOrEqual);
  }
  Reader reader(*handle, *spec, record);
  uint32_t kept = 0;
  ranges.groupOfKey_.reserve(count);
  for (size_t first = 0; first < count; first += kKeysPerBatch) {
    const std::vector<std::string> prefixes =
        PrefixesOf(*spec, first, std::min(first + kKeysPerBatch, count), keyOf);
    const Groups groups = GroupsOf(prefixes);
    const auto earlier = static_cast<uint32_t>(ranges.groupStarts_.size());
    for (const uint32_t group : groups.ofKey) ranges.groupOfKey_.push_back(earlier + group);
    const Status status = Collect(reader, groups.prefixes, keep, kept, ranges.groupStarts_);
    if (status != Status::kOk) {
      ranges = {};
      return ErrorOf(status, Operation::kGetNext);
    }
  }
  ranges.groupStarts_.push_back(kept);
  return {};
}
