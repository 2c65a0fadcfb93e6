// The counters from which open-invoice and history lines get their ids. Failures are shown.
#pragma once

#include "base/include/records/index_values.h"
#include "base/include/settings.h"

// Locks the counters until `general` is unlocked. A company that has none gets them.
Result<TagIndexValues> IndexValuesRead(SettingsFile& general);
// Stores the counters that were read, and ends all locks of `general`.
Status IndexValuesWrite(SettingsFile& general, const TagIndexValues& values);
// The counters by the highest ids on file.
Result<TagIndexValues> IndexValuesRebuild();
// Counts on. After the highest id comes 1; a file without a counter gives 0.
int32_t IndexValuesNext(TagIndexValues& values, FileNo file);
