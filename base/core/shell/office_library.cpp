#include <fmt/core.h>

#include <string>

#include "base/include/app_state.h"
#include "base/include/office.h"
#include "base/include/users.h"
#include "platform/framework/application.h"
#include "platform/framework/files.h"
#include "platform/framework/message_box.h"
#include "platform/framework/paths.h"
#include "platform/framework/process.h"

namespace {

constexpr std::string_view kOfficeLibraryName = "libZQOffice.so";
constexpr std::string_view kMailMergeLibraryName = "libZqaOffi.so";
constexpr const char* kSpreadsheetEntry = "ZqExcelAutomation";
constexpr const char* kMailMergeEntry = "ZqMailMergeAutomation";

using OfficeEntry = int32_t(void* block);
using MailMergeEntry = int(const char* code);

struct Probe {
  bool probed = false;
  bool available = false;
};

// One per process, as the libraries are.
struct OfficeState {
  OptionalLibrary library;
  OfficeEntry* spreadsheet = nullptr;
  OfficeEntry* mailMerge = nullptr;
  // No system service needs starting here; the flag keeps the pairing of start and end.
  bool comStarted = false;
  Probe mailMergeProbe;
  Probe spreadsheetProbe;
  OptionalLibrary mergeLibrary;
};
OfficeState state;

void Warn(std::string_view text) { ZqFxMessageBox(text, BoxIcon::kWarning); }

void Free() {
  state.spreadsheet = state.mailMerge = nullptr;
  state.library = {};
}

bool LoadLibrary(OfficeReport report) {
  if (OfficeLibraryLoaded()) return true;
  if (!OfficeLibraryPresent()) {
    if (report == OfficeReport::kTellUser) {
      Warn(
          fmt::format("Unable to load {}.\n Please, make sure that this library is installed in "
                      "your program directory.",
                      kOfficeLibraryName));
    }
    return false;
  }
  state.library = OptionalLibrary(JoinPath(AppGetState().commonFolder, kOfficeLibraryName));
  if (!state.library.loaded()) {
    Warn(fmt::format("Unable to load {}.", kOfficeLibraryName));
    return false;
  }
  for (const auto& [entry, name] :
       {std::pair{&state.spreadsheet, kSpreadsheetEntry}, {&state.mailMerge, kMailMergeEntry}}) {
    *entry = state.library.Find<OfficeEntry>(name);
    if (*entry != nullptr) continue;
    if (report == OfficeReport::kTellUser) {
      Warn(
          fmt::format("Can't find Interface function '{}' in module {}", name, kOfficeLibraryName));
    }
    Free();
    return false;
  }
  return true;
}

enum class Channel { kMailMerge, kSpreadsheet };

bool ProbeChannel(OfficeReport report, OfficeUnload unload, Channel channel) {
  if (!OfficeLibraryPresent()) {
    if (report == OfficeReport::kTellUser) LoadLibrary(report);
    return false;
  }
  const bool wasLoaded = OfficeLibraryLoaded();
  const bool comWasStarted = OfficeComStarted();
  if (!OfficeLibraryLoad(report, OfficeCom::kStart)) return false;
  int32_t result = kOfficeFailed;
  if (channel == Channel::kMailMerge) {
    OfficeMailMergeBlock block;
    block.command = kOfficeChannelWorks;
    result = OfficeMailMergeCall(block);
  } else {
    OfficeSpreadsheetBlock block;
    block.command = kOfficeChannelWorks;
    result = OfficeSendCommand(block);
  }
  if (unload == OfficeUnload::kAfterProbe) {
    if (!comWasStarted) state.comStarted = false;
    if (!wasLoaded) Free();
  }
  return result != kOfficeFailed;
}

bool Cached(Probe& probe, OfficeReport report, OfficeUnload unload, OfficeProbe again,
            Channel channel) {
  if (!probe.probed || again == OfficeProbe::kAgain) {
    probe.available = ProbeChannel(report, unload, channel);
    probe.probed = true;
  }
  return probe.available;
}

int RunMailMerge(CommandId command, const char* entryName, std::optional<std::string_view> code) {
  // The customer and vendor screens start it by a key, past the menu's check.
  if (!UserMayRunCommand(command)) return 0;
  if (!state.mergeLibrary.loaded()) {
    state.mergeLibrary = OptionalLibrary(kMailMergeLibraryName);
    if (!state.mergeLibrary.loaded()) {
      ZqFxMessageBox(fmt::format("The mail merge is not installed: {} could not be loaded.",
                                 kMailMergeLibraryName),
                     BoxIcon::kInformation, ZqFxAppTitle());
      return 0;
    }
  }
  auto* entry = state.mergeLibrary.Find<MailMergeEntry>(entryName);
  if (entry == nullptr) {
    ZqFxMessageBox(
        fmt::format("The mail merge library {} has no entry {}.", kMailMergeLibraryName, entryName),
        BoxIcon::kInformation, ZqFxAppTitle());
    return 0;
  }
  const std::string argument(code.value_or(""));
  return entry(code ? argument.c_str() : nullptr);
}

}  // namespace

bool OfficeLibraryPresent() {
  return ZqFxFileAccess(JoinPath(AppGetState().commonFolder, kOfficeLibraryName));
}

bool OfficeLibraryLoaded() { return state.library.loaded() && state.mailMerge != nullptr; }

bool OfficeComStarted() { return state.comStarted; }

bool OfficeLibraryLoad(OfficeReport report, OfficeCom com) {
  if (!LoadLibrary(report)) return false;
  if (com == OfficeCom::kStart) state.comStarted = true;
  return true;
}

void OfficeLibraryUnload(OfficeCom endCom) {
  if (OfficeLibraryLoaded()) Free();
  if (endCom == OfficeCom::kStart) state.comStarted = false;
}

bool OfficeMailMergeAvailable(OfficeReport report, OfficeUnload unload, OfficeProbe probe) {
  return Cached(state.mailMergeProbe, report, unload, probe, Channel::kMailMerge);
}

bool OfficeSpreadsheetAvailable(OfficeReport report, OfficeUnload unload, OfficeProbe probe) {
  return Cached(state.spreadsheetProbe, report, unload, probe, Channel::kSpreadsheet);
}

int32_t OfficeMailMergeCall(OfficeMailMergeBlock& block) {
  return OfficeLibraryLoaded() ? state.mailMerge(&block) : kOfficeFailed;
}

int32_t OfficeSendCommand(OfficeSpreadsheetBlock& block) {
  return OfficeLibraryLoaded() ? state.spreadsheet(&block) : kOfficeFailed;
}

int MailMergeCustomers(std::optional<std::string_view> code) {
  return RunMailMerge(CommandId::kCustomerMailMerge, "CustomerMailMerge", code);
}

int MailMergeVendors(std::optional<std::string_view> code) {
  return RunMailMerge(CommandId::kVendorMailMerge, "VendorMailMerge", code);
}
