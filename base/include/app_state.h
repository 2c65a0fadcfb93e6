// What one command hands to the next. There is one such record in the process.
#pragma once

#include <string>

#include "base/include/commands.h"
#include "base/include/records/company_list.h"
#include "platform/values/date.h"
#include "platform/values/message_id.h"
#include "platform/values/text.h"

enum class UserLevel { kChecked = 0, kUnrestricted = 5 };

// In `exitCode`: asks the main loop to end, or ends a chain of commands.
inline constexpr int kExitRequested = 27;

struct TagAppState {
  int reportDestination = 0;  // of the last report, and the default of the next
  UserLevel userLevel = UserLevel::kChecked;
  bool fromMenu = false;

  CommandId currentCommand = CommandId::kNone;
  CommandId nextCommand = CommandId::kNoChain;
  int exitCode = 0;
  MessageId pendingMessage{};  // for CommandId::kShowMessage
  int messageHelpId = 0;       // for the same; 0 is the message's own help

  Date today;
  Date programDate;  // the default date of every screen
  Date carriedDate;  // left by a screen for itself before it chains to another command
  Date setupDate;    // of Easy Setup's last balances step while the program runs; none at first
  bool activityIncludesNonInventory = false;  // as the activity reports' last selection chose

  bool viewOnly = false;              // master screens offer no editing keys
  bool inTransactionCommand = false;  // master screens leave out their sub-screens
  bool batchPrint = false;            // documents share one printer job
  bool periodStatusHeld = false;      // a screen keeps the period in the status bar as it is
  bool startupFailed = false;         // the start-up ended for a failure: the exit says so

  Text<15> stationId{"DEFAULT"};
  Text<15> userId;  // blank for the controller

  std::string programFolder;
  std::string commonFolder;
  std::string baseFolder;
  std::string dictionaryFolder;
  std::string dataFolder;      // empty until a company is chosen
  std::string pdfFolder;       // of the PDF file saved last; empty for the user's documents folder
  std::string formsSetFolder;  // of the electronic forms set, once found
  bool formsSetDownloaded = false;
  bool formsSetInRun = false;  // the forms run in hand sent its forms set
  TagCompanyListEntry companyEntry;
};

TagAppState& AppGetState();
