#include "app/embedded_run.h"

#include <fmt/core.h>

#include "base/include/arg_keys.h"
#include "base/include/arg_string.h"
#include "base/include/commands.h"
#include "base/include/messages.h"
#include "messages/opening.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

void Say(MessageId message, std::string_view what = {}) {
  std::string text;
  for (const std::string& line : MsgLoadLines(message).value_or(std::vector<std::string>())) {
    text += (text.empty() ? "" : " ") + ZqFxStrTrim(line);
  }
  // The messages are in the records' code page; the arguments are as the host gave them.
  fmt::print(stderr, "zqa12: {}{}{}\n", ToUtf8(text), what.empty() ? "" : " ", what);
}

}  // namespace

void SayWhatTheRunLacked(const CommandLine& line) {
  const ArgPairs given = ArgReadPairs(line.arguments);
  if (!given.unreadable.empty()) Say(Msg::kRunArgumentUnreadable, given.unreadable);
  // The billing export has no screen to skip: what stopped it, it has said.
  const std::string* input = given.Find(ArgKey::kInput);
  const bool hasScreen = line.command != static_cast<int>(CommandId::kExportBilling);
  if (hasScreen && (input == nullptr || ArgInputShowsScreen(ToLower(*input)))) {
    Say(Msg::kRunNeedsDefaultInput);
  }
  if (line.command == static_cast<int>(CommandId::kLedgerJournal) &&
      given.Find(ArgKey::kReportType) == nullptr) {
    Say(Msg::kRunJournalNeedsType);
  }
}
