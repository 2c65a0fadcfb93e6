// The general file of a ZA43 company, rebuilt record by record in this version's layouts. Records
// that did not change are copied; a missing one is written with its key only ("0Format" with the
// default form names), except "0Company", "0System" and "0TransInfo", without which the conversion
// stops. Every failure is shown against the general file.
#pragma once

#include <string_view>

#include "base/include/records/company.h"
#include "base/include/records/defaults.h"
#include "base/include/records/earlier_masters.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/trans_info.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/password.h"

struct TagCompanyV5 {
  Text<16> key{TagCompany::kKey};
  Text<31> federalId;
  Text<31> stateId;
  TagAddressV5 address;
};
static_assert(sizeof(TagCompanyV5) == 394);

struct TagDefaultsV5 {
  Text<16> key{TagDefaults::kKey};
  TagCustVendV5 customer;
  TagCustVendV5 vendor;
  TagProductV5 product;
};
static_assert(sizeof(TagDefaultsV5) == 1871);

// "0System" of 5.0, which held the sort orders of the lookups too. The posting options were
// letters and bits: a bit set asks for no journal (of the ledgers in the order of `journalBits`)
// or no form first.
struct TagSystemPrefV5 {
  Text<16> key{TagSystemPref::kKey};
  CostingMethod costingMethod{};
  MasterSort accountsSort{};
  MasterSort partiesSort{};
  MasterSort itemsSort{};
  char transactionsSort = 0;
  char codesSort = 0;
  char spare1 = 0;
  char purgeReceivables = 0;
  char purgePayables = 0;
  char purgeBilling = 0;
  char purgePurchasing = 0;
  char purgeLedger = 0;
  char purgeCash = 0;
  char cashDetail = 0;   // 'D' in detail
  char partyDetail = 0;  // of both receivables and payables
  Reserved<2> spare2;
  char askStationAndDate = 0;
  char serviceInvoiceEntry = 0;
  Reserved<2> spare3;
  char trackBackOrders = 0;
  char acceleratedFileAccess = 0;
  char genericCheckStub = 0;
  char printInPasses = 0;
  char cashInvoiceOrder = 0;
  char spare4 = 0;
  char checkPrintOrder = 0;
  char trackSalesAnalysis = 0;
  uint8_t journalBits = 0;
  uint8_t formBits = 0;
  Reserved<72> spare5;
  Text<36> siblingFolders[5];
  Reserved<36> spare6;
};
static_assert(sizeof(TagSystemPrefV5) == 335);
static_assert(offsetof(TagSystemPrefV5, journalBits) == 45);
static_assert(offsetof(TagSystemPrefV5, siblingFolders) == 119);

// "0TransInfo" of 5.0: fifteen kinds of transaction where there are twenty now.
inline constexpr size_t kTransKindsV5 = 15;
struct TagTransInfoV5 {
  Text<16> key{TagTransInfo::kKey};
  Stored<uint32_t> lastNumber[kTransKindsV5];
  TagFormOptions forms[kTransKindsV5];
};
static_assert(sizeof(TagTransInfoV5) == 241);

// The layouts between 5.0 and 8.0, which no conversion reads now.
struct TagCompany484 {
  Text<16> key{TagCompany::kKey};
  TagAddressV5Short address;
  Text<11> spareText1;
  Text<9> spareText2;
  Text<31> ids[4];
  Text<24> lastId;  // the record ends inside the fifth number
};
static_assert(sizeof(TagCompany484) == 484);

// "0Defaults" of the layouts between: the customer and the vendor, each of `kPartyLength` bytes.
template <size_t kPartyLength>
struct TagDefaultsWithParties {
  Text<16> key{TagDefaults::kKey};
  Reserved<kPartyLength> customer;
  Reserved<kPartyLength> vendor;
  Reserved<610> product;  // the product without its beginning quantity and value
};
using TagDefaults1958 = TagDefaultsWithParties<sizeof(TagCustVend666)>;
using TagDefaults2166 = TagDefaultsWithParties<sizeof(TagCustVend)>;
static_assert(sizeof(TagDefaults1958) == 1958);
static_assert(sizeof(TagDefaults2166) == 2166);

struct TagSystemPref390 {
  Text<16> key{TagSystemPref::kKey};
  Reserved<288> folders;
  Reserved<15> options;
  Reserved<1> spare;
  Reserved<70> posting;
};
static_assert(sizeof(TagSystemPref390) == 390);

TagCompany ConvCompanyRecord(const TagCompanyV5& old);
// Earlier versions kept a password as it was typed, each character disguised; it is kept as a
// digest now, which the same password matches.
PasswordField ConvPassword(const Text<15>& old);
// The level passwords and the controller's, of every earlier version.
TagPasswords ConvPasswordsRecord(const TagPasswords& old);
TagDefaults ConvDefaultsRecord(const TagDefaultsV5& old);
TagSystemPref ConvSystemRecord(const TagSystemPrefV5& old);
TagSystemLookups ConvLookUpsRecord(const TagSystemPrefV5& old);
TagTransInfo ConvTransInfoWidened(const TagTransInfoV5& old);
void ConvTransInfoSetNewKind(TagTransInfo& info);

TagCompany ConvCompanyRecord484(const TagCompany484& old);
TagDefaults ConvDefaultsRecord1958(const TagDefaults1958& old);
TagDefaults ConvDefaultsRecord2166(const TagDefaults2166& old);
TagSystemPref ConvSystemRecord390(const TagSystemPref390& old);

// Each of these rewrites one record of the general file in place. Failures are shown.
Status ConvCompany484(RawFile& general);
Status ConvDefaults1958(RawFile& general);
Status ConvDefaults2166(RawFile& general);
Status ConvFormatAddBOM(RawFile& general);
Status ConvSystem390(RawFile& general);
// "0TransInfo" of 5.0 widened to twenty kinds, and the form options of the new kind set.
Status ConvTransInfoCounters(RawFile& general);
Status ConvTransInfoOptions(RawFile& general);
// The settings of the general file of the company's folder, from the layouts of 7.0 on; the
// periods are read into `periods`.
Status ConvGeneralFile390(TagPeriods& periods);

// A record whose layout did not change, from `old` into `current`.
Status ConvCopySettingsRecord(std::string_view key, RawFile& current, RawFile& old, size_t length);
// The settings of the ZA43 general file `old` in this version's general file `current`.
Status ConvertGeneralFile(RawFile& current, RawFile& old);
