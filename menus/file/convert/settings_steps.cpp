#include "menus/file/convert/settings_steps.h"

#include <cstring>

#include "base/include/records/passwords.h"
#include "base/include/settings.h"
#include "menus/file/convert/general_file.h"

namespace {

// Where the spare sort orders of 8.0 and 9.0 lie now.
constexpr size_t kSpareSortsAt = offsetof(TagSystemLookups, assembly) + 10;

void SetNewSystemOptions(TagSystemPref& system) {
  system.verifyAvailableCredit = CreditVerification::kNo;
  system.verifyOverdueBalances = CreditVerification::kNo;
  system.allowCreditOverride = false;
  system.updatePayablesFromPurchasing = true;
}

// Reads the old record, and replaces it with what `convert` makes of it.
template <class Old, class Convert>
Status Rewrite(RawFile& general, Convert convert) {
  Old old{};
  if (const Outcome read = general.Get(Operation::kGetEqual, old.key.view(), BytesOf(old)); !read) {
    return read.status();
  }
  auto record = convert(old);
  return general.Write(Operation::kUpdate, BytesOf(record)).status();
}

}  // namespace

TagSystemLookups ConvLookUpsRecordV8(const TagSystemLookupsV8& old) {
  TagSystemLookups lookups = SettingsLookUpsDefaults();
  ConvMoveBytes(lookups, offsetof(TagSystemLookupsV8, masters), old.masters);
  ConvMoveBytes(lookups, offsetof(TagSystemLookups, spareTransaction), old.transactions);
  ConvMoveBytes(lookups, kSpareSortsAt, old.spare);
  lookups.shipMethods = MasterSort::kCode;
  return lookups;
}

TagSystemPref ConvSystemRecordV8(const TagSystemPrefV8& old) {
  TagSystemPref system{};
  ConvMoveBytes(system, offsetof(TagSystemPrefV8, folders), old.folders);
  ConvMoveBytes(system, offsetof(TagSystemPref, acceleratedFileAccess), old.options);
  ConvMoveBytes(system, offsetof(TagSystemPref, posting), old.posting);
  system.defaultDepositType = DefaultDepositType::kCheck;
  SetNewSystemOptions(system);
  return system;
}

TagSystemPref ConvSystemRecordV10(const TagSystemPrefV10& old, bool keepDepositKind) {
  TagSystemPref system{};
  ConvMoveBytes(system, offsetof(TagSystemPrefV10, folders), old.folders);
  ConvMoveBytes(system, offsetof(TagSystemPref, acceleratedFileAccess), old.options);
  ConvMoveBytes(system, offsetof(TagSystemPref, posting), old.posting);
  if (!keepDepositKind) system.defaultDepositType = DefaultDepositType::kCheck;
  SetNewSystemOptions(system);
  return system;
}

template <size_t kPartyLength, size_t kProductLength>
TagDefaults ConvDefaultsRecord(const TagDefaultsOld<kPartyLength, kProductLength>& old) {
  TagDefaults defaults{};
  ConvMoveBytes(defaults, offsetof(TagDefaults, customer), old.customer);
  ConvMoveBytes(defaults, offsetof(TagDefaults, vendor), old.vendor);
  ConvMoveBytes(defaults, offsetof(TagDefaults, product), old.product);
  defaults.customer.activeMark = TagCustVend::kActive;
  defaults.vendor.activeMark = TagCustVend::kActive;
  return defaults;
}
template TagDefaults ConvDefaultsRecord(const TagDefaultsV8&);
template TagDefaults ConvDefaultsRecord(const TagDefaultsV10&);
template TagDefaults ConvDefaultsRecord(const TagDefaultsV11&);

namespace {

// The lengths come with the version's record.
template <class Old>
TagDefaults DefaultsOf(const Old& old) {
  return ConvDefaultsRecord(old);
}

}  // namespace

Status ConvLookUpsV10(RawFile& general) {
  return Rewrite<TagSystemLookupsV8>(general, ConvLookUpsRecordV8);
}

Status ConvDefaultsV10(RawFile& general) {
  return Rewrite<TagDefaultsV8>(general, DefaultsOf<TagDefaultsV8>);
}

Status ConvSystemV10(RawFile& general) {
  return Rewrite<TagSystemPrefV8>(general, ConvSystemRecordV8);
}

Status ConvLookUpsV12(RawFile& general) {
  return Rewrite<TagSystemLookups>(general, [](TagSystemLookups lookups) {
    lookups.shipMethods = MasterSort::kCode;
    return lookups;
  });
}

Status ConvSystemV12(RawFile& general) {
  return Rewrite<TagSystemPrefV10>(
      general, [](const TagSystemPrefV10& old) { return ConvSystemRecordV10(old, false); });
}

Status ConvDefaultsV12(RawFile& general) {
  return Rewrite<TagDefaultsV10>(general, DefaultsOf<TagDefaultsV10>);
}

Status ConvDefaultsV13(RawFile& general) {
  return Rewrite<TagDefaultsV11>(general, DefaultsOf<TagDefaultsV11>);
}

Status ConvSystemV13(RawFile& general) {
  return Rewrite<TagSystemPrefV10>(
      general, [](const TagSystemPrefV10& old) { return ConvSystemRecordV10(old, true); });
}

namespace {

template <class... Step>
Status RunSteps(RawFile& general, Step... steps) {
  Status status = Status::kOk;
  ((status = status == Status::kOk ? steps(general) : status), ...);
  return status;
}

}  // namespace

Status ConvPasswordsV10(RawFile& general) {
  return Rewrite<TagPasswords>(general, ConvPasswordsRecord);
}

Status ConvertSettingsV10(RawFile& general) {
  return RunSteps(general, ConvLookUpsV10, ConvDefaultsV10, ConvSystemV10, ConvPasswordsV10);
}

Status ConvertSettingsV12(RawFile& general) {
  return RunSteps(general, ConvLookUpsV12, ConvSystemV12, ConvDefaultsV12, ConvPasswordsV10);
}

Status ConvertSettingsV13(RawFile& general) {
  return RunSteps(general, ConvDefaultsV13, ConvSystemV13, ConvPasswordsV10);
}

bool SettingsAreCurrent(RawFile& general) {
  TagSystemPref system{};
  const Outcome read = general.Get(Operation::kGetEqual, TagSystemPref::kKey, BytesOf(system));
  return read && general.lastLength() == sizeof system;
}
