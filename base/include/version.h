// The versions of the program and its libraries, and the About box.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct FileVersion {
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;

  auto operator<=>(const FileVersion&) const = default;
  std::string text() const;  // "12.00.01.004"
};

inline constexpr std::string_view kProgramFile = "zqa12";
// The program's own file first, then its libraries.
std::span<const std::string_view> VersionFiles();

// The libraries can be asked for their versions; the program has to tell its own.
void VersionSetProgram(FileVersion version);
// Nothing for a file that is missing or has no version.
std::optional<FileVersion> VersionGetFileVersion(std::string_view file = kProgramFile);

struct HighestVersion {
  FileVersion version;
  std::string_view file;  // the first that carries it
};
// Nothing when any of the files has no version.
std::optional<HighestVersion> VersionGetHighest();
std::string VersionGetText();
std::string VersionGetRecMgrText();

// Shows the About box.
void Version();
