// The file of the workstations, in the base folder.
#pragma once

#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/station.h"

struct StationFile : DataFile<TagStation> {
  StationFile() : DataFile(FileNo::kStations) {}
};

// Opens the file of `folder` (empty for the base folder), after creating it or bringing that of an
// earlier version over, and sees that it has the default station. A file that cannot be read is
// never replaced. Failures are shown.
Status StationFileOpen(StationFile& stations, std::string_view folder = {});

TagStation NewStation(std::string_view id);
