#include "base/include/company_list.h"

#include <algorithm>

#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "keys/program.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"

namespace {

constexpr std::string_view kSetAsideName = "CID10.TMP";

// A row as version 10 stored it.
struct ShortEntry {
  CompanyListState state{};
  Text<19> name;
  Text<36> folder;
  Stored<int32_t> number;
};
static_assert(sizeof(ShortEntry) == 60);

enum class Layout { kCurrent, kShortEntries, kPredecessor, kNone };

std::string ListPath(std::string_view folder) {
  return FileGetPathIn(folder, FileNo::kCompanyList);
}

std::string PathBesideList(std::string_view folder, std::string_view name) {
  return JoinPath(PathFolder(ListPath(folder)), name);
}

std::string PredecessorPath(std::string_view folder) {
  return PathBesideList(folder, FileGetOldName(FileNo::kCompanyList));
}

// A row must lead to its folder from wherever the program is started.
std::string ListedFolder(std::string_view folder) {
  folder = TrimRight(folder);
  return folder.empty() || folder.starts_with('/') ? std::string(folder) : AbsolutePath(folder);
}

Result<Layout> DetectLayout(std::string_view folder) {
  if (!ZqFxFileAccess(ListPath(folder))) {
    return ZqFxFileAccess(PredecessorPath(folder)) ? Layout::kPredecessor : Layout::kNone;
  }
  // Raw, because an earlier version's list has shorter rows.
  RawDataFile list{FileNo::kCompanyList};
  if (const Outcome opened = list.OpenIn(folder); !opened) return opened.error();
  const auto stat = list.Stat();
  if (!stat) return stat.error();
  if (stat->spec.recordLength == sizeof(TagCompanyListEntry)) return Layout::kCurrent;
  return stat->spec.recordLength == sizeof(ShortEntry) ? Layout::kShortEntries : Layout::kNone;
}

TagCompanyListEntry Widened(const ShortEntry& old) {
  TagCompanyListEntry entry;
  entry.state = old.state;
  entry.name = old.name;
  entry.folder.SetUnpadded(old.folder);
  entry.number = old.number;
  return entry;
}

// The earlier file is deleted only once all its rows are in the list.
Outcome TakeOver(const std::string& path, CompanyListFile& list) {
  RawFile earlier;
  if (Outcome opened = earlier.Open(path); !opened) return opened;

  TagCompanyListEntry entry;
  Outcome read = earlier.Get(Operation::kGetFirst, {}, BytesOf(entry));
  for (; read; read = earlier.Get(Operation::kGetNext, {}, BytesOf(entry))) {
    if (earlier.lastLength() == sizeof(ShortEntry)) {
      ShortEntry old;
      std::copy_n(BytesOf(entry).begin(), sizeof old, BytesOf(old).begin());
      entry = Widened(old);
    }
    if (Outcome inserted = list.Insert(entry); !inserted) return inserted;
  }
  if (read.failed()) return read;
  earlier.Close();
  return ZqFxFileDelete(path);
}

// Puts the list's key and current record back, and releases its locks.
class ListPlace {
 public:
  explicit ListPlace(CompanyListFile& list)
      : list_(list), key_(list.key()), position_(list.position()) {}
  ~ListPlace() {
    list_.Unlock();
    list_.UseKey(key_);
    if (position_ != Position::kNone) static_cast<void>(list_.At(position_));
  }

 private:
  CompanyListFile& list_;
  KeyNumber key_;
  Position position_;
};

Outcome SetState(CompanyListFile& list, Position position, CompanyListState state) {
  auto entry = list.At(position, Lock::kMultiple);
  if (!entry) return entry;
  entry->state = state;
  return list.Update(*entry);
}

}  // namespace

Status CompanyListOpen(CompanyListFile& list, std::string_view folder, bool& created) {
  created = false;
  const auto layout = DetectLayout(folder);
  if (!layout) return Reported(layout);
  if (*layout == Layout::kCurrent) return Reported(list.OpenIn(folder));

  std::string earlier;
  if (*layout == Layout::kPredecessor) earlier = PredecessorPath(folder);
  if (*layout == Layout::kShortEntries) {
    earlier = PathBesideList(folder, kSetAsideName);
    if (const Outcome moved = ZqFxFileRename(earlier, ListPath(folder)); !moved)
      return Reported(moved);
  }
  if (const Status status = FileCreate(FileNo::kCompanyList, folder); status != Status::kOk) {
    return status;
  }
  created = true;

  const Outcome opened = list.OpenIn(folder);
  return Reported(opened && !earlier.empty() ? TakeOver(earlier, list) : opened);
}

Status CompanyListOpen(CompanyListFile& list, std::string_view folder) {
  bool created = false;
  return CompanyListOpen(list, folder, created);
}

Status CompanyListSetDefault(CompanyListFile& list, const TagCompanyListEntry& entry) {
  const ListPlace place(list);
  RecMgrTransaction swap;

  list.UseKey(CompanyListKey::kState);
  if (const auto first = list.First(Lock::kMultiple); !first) return first.status();
  const Position former = list.position();

  list.UseKey(CompanyListKey::kStateName);
  const auto chosen = list.Find({CompanyListState::kOther, entry.name}, Lock::kMultiple);
  if (!chosen) return chosen.status();
  const Position position = list.position();

  // In this order, so that the chosen row stays the default when it is also the first.
  Outcome outcome = SetState(list, former, CompanyListState::kOther);
  if (outcome) outcome = SetState(list, position, CompanyListState::kDefault);
  if (outcome) swap.Commit();
  return outcome.status();
}

Status CompanyListLoad(std::string_view folder, std::vector<TagCompanyListEntry>& entries) {
  entries.clear();
  CompanyListFile list;
  if (const Status status = CompanyListOpen(list, folder); status != Status::kOk) return status;

  TagCompanyListEntry entry;
  Outcome read = list.Get(Operation::kStepFirst, {}, BytesOf(entry));
  for (; read; read = list.Get(Operation::kStepNext, {}, BytesOf(entry))) entries.push_back(entry);
  return read.failed() ? read.status() : Status::kOk;
}

Status CompanyListAdd(CompanyListFile& list, std::string_view name, std::string_view folder) {
  if (!CompanyFolderFits(folder)) return Status::kInvalidPath;
  const auto count = list.Count();
  if (!count) return Reported(count);

  TagCompanyListEntry entry;
  entry.state = *count == 0 ? CompanyListState::kDefault : CompanyListState::kOther;
  entry.name = name;
  entry.folder.SetUnpadded(ListedFolder(folder));
  entry.number = ZqFxDateCurrent().number();
  return Reported(list.Insert(entry));
}

bool CompanyNameExists(std::string_view name, CompanyListFile& list) {
  const KeyNumber key = list.key();
  list.UseKey(CompanyListKey::kName);
  const auto found = list.Peek(name);
  list.UseKey(key);

  if (found) ZqFxMsgBoxText("Company name already exist.");
  if (found.failed()) MsgFileError(found.error());
  return static_cast<bool>(found);
}

bool CompanyFolderFits(std::string_view folder) {
  if (ListedFolder(folder).size() <= decltype(TagCompanyListEntry::folder)::kLength) return true;
  MsgShow(Msg::kCompanyFolderTooLong);
  return false;
}
