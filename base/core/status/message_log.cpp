#include <memory>

#include "base/include/app_state.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kLabelWidth = 10;
constexpr std::string_view kTitle = "Message Log";

struct MessageLog {
  // When the process ends there is no window left to show an unclosed log in.
  ~MessageLog() {
    if (report) report->discard = true;
  }

  std::unique_ptr<TagRepInfo> report;
};
MessageLog messageLog;

// Every page says what it is, so that even a log with nothing in it is shown for what it is.
void StartPage(TagRepInfo& report) {
  ReportPageHeading(report);
  const ReportBlock title(report, TagRepFont::kTitle);
  ReportWriteText(report, ToUpper(kTitle), kCentred, 2);
}

// Null while the log is closed.
TagRepInfo* LogWithRoom() {
  TagRepInfo* report = messageLog.report.get();
  if (report && report->pageFull()) {
    ReportNewPage(*report);
    StartPage(*report);
  }
  return report;
}

}  // namespace

void MsgLogOpen() {
  if (messageLog.report) return;
  auto report = std::make_unique<TagRepInfo>(
      ReportOptions{.quiet = true, .noIndicator = true, .keepAfterDamage = true});
  const int usersDestination = AppGetState().reportDestination;
  if (ReportOpen(*report, kTitle)) {
    StartPage(*report);
    messageLog.report = std::move(report);
  }
  AppGetState().reportDestination = usersDestination;
}

void MsgLogWrite(std::string_view text, int column, int newLines) {
  if (auto* report = LogWithRoom()) ReportWriteText(*report, text, column, newLines);
}

void MsgLogWriteResource(std::string_view label, ResourceId text) {
  if (text == ResourceId{}) return MsgLogWrite(label, 0);
  MsgLogWrite(AlignLeft(label.substr(0, kLabelWidth), kLabelWidth) + ZqFxResString(text), 0);
}

void MsgLogNewLines(int count) {
  if (auto* report = LogWithRoom()) ReportNewLines(*report, count);
}

void MsgLogPageHeading() {
  if (auto* report = LogWithRoom()) ReportPageHeading(*report);
}

void MsgLogClose() { messageLog.report.reset(); }
