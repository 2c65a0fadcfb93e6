// Companies made without a screen: the sample that ships with the program, and an empty one like
// it. The catalogue's program folder must be set. Failures are shown, as by the services used.
#pragma once

#include <string_view>

#include "platform/recmgr/status.h"
#include "platform/values/date.h"

inline constexpr std::string_view kSampleFolderName = "SAMPDATA";

enum class Listing { kListed, kUnlisted };

// A wholesale corporation without departments, with two years of monthly periods, none of them
// current. The open company does not change.
Status CreateEmptyCompany(std::string_view folder, std::string_view name, Date fiscalYearStart,
                          Listing listing = Listing::kListed);

// The sample as of `today`, which falls in its sixth period. It gets no row in the company list.
// A fault in data/sample/ is thrown as a SourceError.
Status BuildSampleCompany(std::string_view folder, Date today);
