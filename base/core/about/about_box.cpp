#include <fmt/core.h>

#include "base/include/app_state.h"
#include "base/include/records/company.h"
#include "base/include/settings.h"
#include "base/include/version.h"
#include "layouts/RSAbout.h"
#include "platform/framework/application.h"
#include "platform/framework/files.h"
#include "platform/framework/form.h"
#include "platform/framework/host_facts.h"
#include "platform/framework/message_box.h"
#include "platform/framework/process.h"
#include "platform/values/code_page.h"
#include "platform/values/picture.h"

namespace {

using namespace layouts::RSAbout;

std::string SizeText(uint64_t bytes) {
  constexpr double kKilobyte = 1024;
  constexpr double kMegabyte = kKilobyte * kKilobyte;
  constexpr double kGigabyte = kMegabyte * kKilobyte;
  const auto size = static_cast<double>(bytes);
  if (size > kGigabyte) return ZqFxNumToText(size / kGigabyte) + " GB";
  if (size > kMegabyte) return ZqFxNumToText(size / kMegabyte) + " MB";
  return ZqFxNumToText(size / kKilobyte) + " KB";
}

void FillCompany(Fields& fields, const std::string& folder) {
  fields.SetText(kFolder, DecodeText(folder));
  if (const auto disk = ZqFxDiskSpace(folder)) {
    fields.SetText(kTotalDisk, SizeText(disk->total));
    fields.SetText(kFreeDisk, SizeText(disk->free));
  }
  const auto company = SettingsReadDirect<TagCompany>();
  if (!company) return ZqFxMsgBoxText(" Error in opening or reading the general file.");
  fields.SetText(kCompany, company->address.name);
}

void FillComputer(Fields& fields) {
  const HostFacts host = ReadHostFacts();
  fields.SetText(kRecordManager, VersionGetRecMgrText());
  fields.SetText(kProcessor, host.processor);
  fields.SetText(kOperatingSystem, host.operatingSystem);
  fields.SetText(kTotalMemory, SizeText(host.memoryTotal));
  if (const auto free = ZqFxMemAvailable()) fields.SetText(kFreeMemory, SizeText(*free));
  fields.SetText(kTotalSwapSpace, SizeText(host.swapTotal));
  fields.SetText(kFreeSwapSpace, SizeText(host.swapFree));
}

// A library that is ahead of the program gets a star.
void FillFiles(Fields& fields) {
  const auto highest = VersionGetHighest();
  std::string names = "File Name";
  std::string versions = "File Version";
  for (const std::string_view file : VersionFiles()) {
    const auto version = VersionGetFileVersion(file);
    if (!version) continue;
    const bool ahead = highest && highest->file == file && file != kProgramFile;
    names += fmt::format("\n{}{}", file, ahead ? " *" : "");
    versions += '\n' + version->text();
  }
  fields.SetText(kFileNames, names);
  fields.SetText(kFileVersions, versions);
}

}  // namespace

void Version() {
  Window window(kLayoutName);
  window.SetTitle("About " + ZqFxAppTitle());
  Form form(window);
  form.SetText(kProduct, ZqFxAppVersionText());
  for (const int field : {kVersion, kDetailVersion}) form.SetText(field, VersionGetText());
  if (!AppGetState().dataFolder.empty()) FillCompany(form, AppGetState().dataFolder);
  FillComputer(form);
  FillFiles(form);

  const auto close = [] { return Hook::kEndForm; };
  form.keys().Add({.key = Key::kF10, .caption = "OK", .handler = close});
  form.keys().Add({.key = Key::kEsc, .caption = "Close"});
  form.keys().Bind(Key::kEnter, close);
  ZqFxFormRun(form);
}
