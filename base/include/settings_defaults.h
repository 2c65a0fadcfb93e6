// What the settings records of a new company hold.
#pragma once

#include <string_view>

#include "base/include/records/interface_accounts.h"
#include "platform/recmgr/status.h"
#include "platform/values/date.h"

class RawFile;
struct TagAgingSchedule;
struct TagCompany;
struct TagCustVend;
struct TagDefaults;
struct TagPeriods;
struct TagProduct;
struct TagTransInfo;
struct TagUDFSettings;

TagCompany CompanyDefaults();
TagPeriods PeriodsDefaults();  // not set up yet: no periods and no dates
// Two years of twelve open months from that day, each named for the month it begins in.
TagPeriods MonthlyPeriods(Date firstDay);
TagAgingSchedule AgingScheduleDefaults();
TagTransInfo TransInfoDefaults();
// `key` is one of the record's four.
TagUDFSettings UDFSettingsDefaults(std::string_view key);

// These two set the built-in options and leave the rest of the record alone.
void CVDefaultsInit(TagCustVend& record);
void ProdDefaultsInit(TagProduct& record);
TagDefaults BuiltInDefaults();

// Adds the nine records that every company must have to an empty general file. Shows nothing.
Outcome SettingsInsertDefaults(RawFile& general, const TagInterface& interface);
