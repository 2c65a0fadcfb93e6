// The name that the user gave for a report's file, made whole and tried.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A path that does not start at the root lies under the program folder, and a name without an
// extension gets `extension`. Nothing, after a message, when there is no name, or when no output
// may be written there.
std::optional<std::string> CompleteOutputPath(std::string_view typed, std::string_view extension);

// Whether an export can be written there, and may replace what is there. Says why not.
bool CheckExportFile(const std::string& path);
