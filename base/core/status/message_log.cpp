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
  bool pageHeaded = false;
};
MessageLog messageLog;

// Each page begins with the heading, which a log that is only opened never prints: a run that had
// nothing to report shows no log, unless it asks for the heading itself.
void HeadPage(TagRepInfo& report) {
  if (messageLog.pageHeaded) return;
  messageLog.pageHeaded = true;
  ReportPageHeading(report);
  const ReportBlock title(report, TagRepFont::kTitle);
  ReportWriteText(report, ToUpper(kTitle), kCentred, 2);
}

// Null while the log is closed.
TagRepInfo* LogWithRoom() {
  TagRepInfo* report = messageLog.report.get();
  if (!report) return nullptr;
  if (report->pageFull()) {
    ReportNewPage(*report);
    messageLog.pageHeaded = false;
  }
  HeadPage(*report);
  return report;
}

}  // namespace

void MsgLogOpen() {
  if (messageLog.report) return;
  auto report = std::make_unique<TagRepInfo>(
      ReportOptions{.quiet = true, .noIndicator = true, .keepAfterDamage = true});
  const int usersDestination = AppGetState().reportDestination;
  if (ReportOpen(*report, kTitle)) {
    messageLog.report = std::move(report);
    messageLog.pageHeaded = false;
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

void MsgLogPageHeading() { static_cast<void>(LogWithRoom()); }

void MsgLogClose() { messageLog.report.reset(); }
