// The application object: who the program is, and what it was asked to do when it was started.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/date.h"

struct AppIdentity {
  std::string title;
  std::string version;
};
void ZqFxAppSetIdentity(AppIdentity identity);
const std::string& ZqFxAppTitle();
// The title and the version, as one line.
std::string ZqFxAppVersionText();

// Whatever was not given is empty. The folder is an absolute path.
struct CommandLine {
  std::string folder;
  std::string userId;
  std::string password;
  std::string stationId;
  Date date;
  int command = 0;
  std::string arguments;  // of the command
  bool embedded = false;
};

struct ParsedCommandLine {
  enum class Verdict { kRun, kAnswered, kBadOption };

  Verdict verdict = Verdict::kRun;
  std::string text;  // the answer to --help or --version, or the one line about a bad option
  CommandLine line;
};
// `words` are the program's arguments without its own name. "--password -" reads standard input.
ParsedCommandLine ZqFxAppParseCommandLine(std::span<const std::string> words);

// A command on the line becomes the pending command and turns auto-run on.
void ZqFxAppSetCommandLine(CommandLine line);
const CommandLine& ZqFxAppObject();
// Run by another program for one command: there is no menu bar, and no file is opened in the
// desktop afterwards.
bool ZqFxAppIsEmbedded();
// True until the main loop takes the pending command.
bool ZqFxAppAutoRun();
void ZqFxAppSetAutoRun(bool autoRun);
// 0 for none.
int ZqFxAppPendingCommand();

class Form;
// The forms that are running, the innermost last, as ZqFxFormRun nests them.
std::vector<Form*>& ZqFxAppRunningForms();

// The texts shown with the main window.
enum class DisplaySlot { kAddress1, kAddress2, kAddress3, kFolder, kUserId, kStationId, kDate };
class DisplayInformation {
 public:
  // An empty text takes the slot off the window.
  void Set(DisplaySlot slot, std::string_view text);
  const std::string& Get(DisplaySlot slot) const { return texts_[static_cast<int>(slot)]; }

 private:
  std::string texts_[static_cast<int>(DisplaySlot::kDate) + 1];
};
DisplayInformation& ZqFxAppSettings();
inline void ZqFxSetDataFolder(std::string_view folder) {
  ZqFxAppSettings().Set(DisplaySlot::kFolder, folder);
}
