#include "base/include/version.h"

#include <fmt/core.h>

#include "platform/framework/process.h"
#include "platform/recmgr/recmgr.h"

namespace {

// The framework's windows and pictures are part of its one library.
constexpr std::string_view kFiles[] = {
    kProgramFile,   "libzqabase.so", "libZqFxClib.so", "libZqFxLook.so", "libZqFxValues.so",
    "librecmgr.so", "libzqrv20.so",  "libZqWReg.so",   "libzqascrns.so", "libZqa-1.so",
    "libZqa-2.so",  "libZqa-3.so",   "libZqa-4.so",    "libZqa-5.so",    "libZqa-6.so"};

std::optional<FileVersion> programVersion;

}  // namespace

std::string FileVersion::text() const {
  return fmt::format("{:02}.{:02}.{:02}.{:03}", major, minor, release, build);
}

std::span<const std::string_view> VersionFiles() { return kFiles; }

void VersionSetProgram(FileVersion version) { programVersion = version; }

std::optional<FileVersion> VersionGetFileVersion(std::string_view file) {
  if (file == kProgramFile) return programVersion;
  const OptionalLibrary library(file);
  auto* ask = library.Find<void(int*, int*, int*, int*)>("ZqModuleVersion");
  if (!ask) return std::nullopt;
  FileVersion version;
  ask(&version.major, &version.minor, &version.release, &version.build);
  return version;
}

std::optional<HighestVersion> VersionGetHighest() {
  std::optional<HighestVersion> highest;
  for (const std::string_view file : kFiles) {
    const auto version = VersionGetFileVersion(file);
    if (!version) return std::nullopt;
    if (!highest || *version > highest->version) highest = {*version, file};
  }
  return highest;
}

std::string VersionGetText() {
  const auto highest = VersionGetHighest();
  return highest ? "Version " + highest->version.text() : "No version information available.";
}

std::string VersionGetRecMgrText() { return RecMgrGetEngineVersion().storage; }
