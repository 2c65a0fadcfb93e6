#include "base/include/settings.h"

#include <algorithm>
#include <array>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/records/host_defaults.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/trans_info.h"

namespace {

// More than the longest settings record of any version.
constexpr size_t kRecordRoom = 4096;

// A folder that holds no company yet is nothing to complain about.
bool IsOpen(const Outcome& opened) {
  return opened.status() != Status::kFileNotFound && Succeeded(opened);
}

Result<bool> PostsOnline(YesNo TagSystemPref::*option) {
  SettingsFile general(OpenMode::kShared);
  if (const Outcome opened = general.Open(); !Succeeded(opened)) return opened.error();
  const auto preferences = general.Read<TagSystemPref>();
  if (!Succeeded(preferences)) return preferences.error();
  return static_cast<bool>((*preferences).*option);
}

}  // namespace

Outcome SettingsFile::SaveBytes(std::string_view key, Bytes record) {
  std::array<std::byte, kRecordRoom> present;
  const Outcome read = Get(Operation::kGetEqual, key, present, Lock::kSingle);
  if (read.failed()) return read;
  const Outcome written = Write(read ? Operation::kUpdate : Operation::kInsert, record);
  if (read && !written) Unlock(position());
  return written;
}

Outcome SettingsRead(std::string_view key, Bytes record, Lock lock) {
  SettingsFile general;
  if (const Outcome opened = general.Open(); !IsOpen(opened)) return opened;
  return SettingsRead(key, record, general, lock);
}

Outcome SettingsRead(std::string_view key, Bytes record, SettingsFile& general, Lock lock) {
  const Outcome read = general.Get(Operation::kGetEqual, key, record, lock);
  if (!read) MsgFileError(read.error());
  return read;
}

Outcome SettingsReadDirect(std::string_view key, Bytes record) {
  SettingsFile general;
  if (auto opened = general.OpenIn(AppGetState().dataFolder); !opened) return opened;
  return general.Get(Operation::kGetEqual, key, record);
}

Result<TagTransInfoExt> SettingsTransInfoExtRead() {
  SettingsFile general;
  if (const Outcome opened = general.Open(); !IsOpen(opened)) return opened.error();
  const auto stored = general.Read<TagTransInfoExt>();
  if (stored.failed()) MsgFileError(stored.error());
  if (!stored.missing()) return stored;

  TagTransInfoExt created;
  std::ranges::fill(created.copies, int16_t{1});
  const Outcome inserted = general.Write(Operation::kInsert, BytesOf(created));
  if (!Succeeded(inserted)) return inserted.error();
  return created;
}

std::optional<TagHostDefaults> SettingsHostDefaultsRead() {
  SettingsFile general;
  if (!Succeeded(general.Open())) return std::nullopt;
  const auto defaults = general.Read<TagHostDefaults>();
  if (defaults.missing() || !Succeeded(defaults)) return std::nullopt;
  return *defaults;
}

bool SettingsHostDefaultsWrite(const TagHostDefaults& defaults) {
  TagHostDefaults record = defaults;
  record.key = TagHostDefaults::kKey;
  SettingsFile general;
  return Succeeded(general.Open()) && Succeeded(general.Save(record));
}

Result<bool> SettingsPostGLOnline() { return PostsOnline(&TagSystemPref::postLedgerOnline); }

Result<bool> SettingsPostCashOnline() { return PostsOnline(&TagSystemPref::postCashOnline); }

Result<TagSystemLookups> SettingsLookUpsLoad() {
  auto lookups = SettingsRead<TagSystemLookups>();
  if (!lookups) *lookups = SettingsLookUpsDefaults();
  return lookups;
}

bool CommandNotify(CommandPhase, CommandId) { return true; }
