// ZqWReg, the settings store: integers and texts by section and key, kept in one file that several
// running programs may share. Names ignore case; a '\' in a section's name makes a sub-section.
#pragma once

#include <string>
#include <string_view>

// The store's usual name, in the program folder.
inline constexpr std::string_view kSettingsStoreName = "zqawreg.ini";

// Names the file, which the first write creates. Until then reads give the fallback and writes
// fail.
void ZqWRegInit(std::string_view path);

int ZqWRegGetInt(std::string_view section, std::string_view key, int fallback = 0);
std::string ZqWRegGetString(std::string_view section, std::string_view key,
                            std::string_view fallback = {});
// False when the file could not be written.
bool ZqWRegSetInt(std::string_view section, std::string_view key, int value);
bool ZqWRegSetString(std::string_view section, std::string_view key, std::string_view value);
