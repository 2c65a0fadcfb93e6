#include "platform/framework/process.h"

#include <dlfcn.h>

#include <QFile>
#include <QProcess>

#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/values/picture.h"

namespace {

QString HostText(const std::string& bytes) { return QFile::decodeName(bytes.c_str()); }

StartResult Launch(const ProgramCall& call, bool (*start)(QProcess&)) {
  if (!call.folder.empty() && !IsFolder(call.folder)) return StartResult::kNoSuchFolder;
  QStringList arguments;
  for (const std::string& argument : call.arguments) arguments << HostText(argument);

  QProcess process;
  // A relative path is ours, not one from the program's new current folder.
  const bool bareName = PathFolder(call.path).empty();
  const std::string path =
      bareName ? call.path : JoinPath(AbsolutePath(PathFolder(call.path)), PathName(call.path));
  process.setProgram(HostText(path));
  process.setArguments(arguments);
  process.setWorkingDirectory(HostText(call.folder));
  process.setStandardInputFile(QProcess::nullDevice());
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  return start(process) ? StartResult::kStarted : StartResult::kFailed;
}

}  // namespace

StartResult StartProgram(const ProgramCall& call) {
  return Launch(call, [](QProcess& process) { return process.startDetached(); });
}

StartResult RunProgram(const ProgramCall& call) {
  if (!ZqFxCommit()) return StartResult::kFailed;
  return Launch(call, [](QProcess& process) {
    constexpr int kNoTimeLimit = -1;
    process.start();
    if (!process.waitForStarted(kNoTimeLimit)) return false;
    process.waitForFinished(kNoTimeLimit);
    return true;
  });
}

std::optional<uint64_t> ZqFxMemAvailable() {
  constexpr std::string_view kLabel = "MemAvailable:";
  constexpr uint64_t kKilobyte = 1024;
  const auto report = ReadWholeFile("/proc/meminfo");
  const size_t line = report->find(kLabel);
  if (line == std::string::npos) return std::nullopt;
  return static_cast<uint64_t>(LeadingNumber(report->substr(line + kLabel.size()))) * kKilobyte;
}

std::string ZqFxModuleFileOf(const void* address) {
  Dl_info found{};
  if (dladdr(address, &found) == 0 || found.dli_fname == nullptr) return {};
  return found.dli_fname;
}

OptionalLibrary::OptionalLibrary(std::string_view path) {
  // An empty name would stand for this program itself.
  if (!path.empty()) handle_.reset(dlopen(std::string(path).c_str(), RTLD_NOW | RTLD_LOCAL));
}

void OptionalLibrary::Unloader::operator()(void* handle) const { dlclose(handle); }

void* OptionalLibrary::Address(const char* name) const {
  return loaded() ? dlsym(handle_.get(), name) : nullptr;
}
