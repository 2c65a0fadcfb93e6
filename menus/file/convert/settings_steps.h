// The settings records of versions 8.0 to 11.0 that grew, rewritten in this version's layout in a
// copy of the general file. Each reads its record by the old length and writes it back whole; the
// first failure is returned, and shown by the caller.
#pragma once

#include <cstring>

#include "base/include/records/defaults.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/system_preferences.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/stored.h"

// Puts the bytes of `source` into `target` from `offset` on.
template <class Target, class Source>
void ConvMoveBytes(Target& target, size_t offset, const Source& source) {
  static_assert(alignof(Target) == 1 && alignof(Source) == 1);
  static_assert(sizeof(Source) <= sizeof(Target));
  std::memcpy(reinterpret_cast<std::byte*>(&target) + offset, &source, sizeof source);
}

// "0LookUps" of 8.0 and 9.0.
struct TagSystemLookupsV8 {
  Text<16> key{TagSystemLookups::kKey};
  Reserved<14> masters;
  Reserved<14> transactions;
  Reserved<14> spare;
};
static_assert(sizeof(TagSystemLookupsV8) == 58);

// "0System" of 8.0 and 9.0, and of 10.0 and 11.0.
template <size_t kPostingLength>
struct TagSystemPrefOld {
  Text<16> key{TagSystemPref::kKey};
  Reserved<288> folders;
  Reserved<25> options;
  Reserved<kPostingLength> posting;
};
using TagSystemPrefV8 = TagSystemPrefOld<56>;
using TagSystemPrefV10 = TagSystemPrefOld<70>;
static_assert(sizeof(TagSystemPrefV8) == 385);
static_assert(sizeof(TagSystemPrefV10) == 399);

// "0Defaults": the default customer, vendor and product as each version had them.
template <size_t kPartyLength, size_t kProductLength>
struct TagDefaultsOld {
  Text<16> key{TagDefaults::kKey};
  Reserved<kPartyLength> customer;
  Reserved<kPartyLength> vendor;
  Reserved<kProductLength> product;
};
using TagDefaultsV8 = TagDefaultsOld<707, 626>;
using TagDefaultsV10 = TagDefaultsOld<718, 667>;
using TagDefaultsV11 = TagDefaultsOld<734, 652>;
static_assert(sizeof(TagDefaultsV8) == 2056);
static_assert(sizeof(TagDefaultsV10) == 2119);
static_assert(sizeof(TagDefaultsV11) == 2136);

TagSystemLookups ConvLookUpsRecordV8(const TagSystemLookupsV8& old);
TagSystemPref ConvSystemRecordV8(const TagSystemPrefV8& old);
// 11.0 had the deposit kind already; 10.0 did not.
TagSystemPref ConvSystemRecordV10(const TagSystemPrefV10& old, bool keepDepositKind);
template <size_t kPartyLength, size_t kProductLength>
TagDefaults ConvDefaultsRecord(const TagDefaultsOld<kPartyLength, kProductLength>& old);

// 8.0 and 9.0, in this order.
Status ConvLookUpsV10(RawFile& general);
Status ConvDefaultsV10(RawFile& general);
Status ConvSystemV10(RawFile& general);
// 10.0.
Status ConvLookUpsV12(RawFile& general);
Status ConvSystemV12(RawFile& general);
Status ConvDefaultsV12(RawFile& general);
// 11.0.
Status ConvDefaultsV13(RawFile& general);
Status ConvSystemV13(RawFile& general);

// Every version from 8.0 on: the passwords become digests.
Status ConvPasswordsV10(RawFile& general);

// The steps of a version, in their order; the first failure ends them.
Status ConvertSettingsV10(RawFile& general);
Status ConvertSettingsV12(RawFile& general);
Status ConvertSettingsV13(RawFile& general);
// Whether the general file's settings are already of this version.
bool SettingsAreCurrent(RawFile& general);
