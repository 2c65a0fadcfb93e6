// What start-up looks at before a company is opened. A check that fails has told the user why.
#pragma once

#include <string>
#include <string_view>

// Every library must be of the program's own release.
bool CheckModuleVersions();
bool CheckRecordManager();
// The folder must hold a company's general file. One that is there but does not open is named in
// the error box with its status.
bool CheckCompanyFolder(std::string_view folder);

// Brings a merge-variables file of an old format up to date, once for each program folder.
void ConvertBaseFilesOnce();
// The company folder that the arguments file names after "/FILES:"; empty for none.
std::string ReadArgumentsFile(std::string_view programFolder);
