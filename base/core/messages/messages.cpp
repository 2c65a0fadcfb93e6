#include "base/include/messages.h"

#include <fmt/core.h>

#include "base/core/messages/message_file.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr int kFirstMessageHelpId = 2001;

std::optional<std::vector<std::string>> LoadOrReport(FileNo file, int number) {
  auto lines = ReadMessageLines(file, number);
  if (!Succeeded(lines)) return std::nullopt;
  return std::move(*lines);
}

MessageBox BoxOf(MessageId message, std::vector<std::string> lines, int helpId, BoxIcon icon) {
  return {.lines = std::move(lines),
          .icon = icon,
          .helpId = helpId == kOwnHelp ? MsgHelpId(message) : helpId,
          .messageNumber = static_cast<int>(message)};
}

}  // namespace

int MsgHelpId(MessageId message) { return static_cast<int>(message) + kFirstMessageHelpId; }

std::optional<std::vector<std::string>> MsgLoadLines(MessageId message) {
  return LoadOrReport(FileNo::kMessages, static_cast<int>(message));
}

std::vector<std::string> ZqFxMsgLoadLines(LineListId lines) {
  return LoadOrReport(FileNo::kLineLists, static_cast<int>(lines))
      .value_or(std::vector<std::string>());
}

std::string ZqFxResString(ResourceId text) {
  const auto lines = LoadOrReport(FileNo::kStrings, static_cast<int>(text));
  return lines ? lines->front() : std::string();
}

void MsgShow(MessageId message, int helpId) {
  if (auto lines = MsgLoadLines(message)) {
    ZqFxMsgBoxLines(BoxOf(message, std::move(*lines), helpId, BoxIcon::kWarning));
  }
}

void MsgShowAmounts(LineListId list, int helpId, double first, double second) {
  auto lines = ZqFxMsgLoadLines(list);
  if (lines.size() < 2) return;
  const auto withAmount = [](std::string& line, double amount) {
    line = fmt::format(" {} $ {}", line, ZqFxNumToText(amount));
  };
  withAmount(lines[lines.size() - 2], first);
  withAmount(lines.back(), second);
  MsgBoxLines(std::move(lines), helpId, BoxIcon::kInformation);
}

void MsgBoxLines(std::vector<std::string> lines, int helpId, BoxIcon icon) {
  ZqFxMsgBoxLines({.lines = std::move(lines), .icon = icon, .helpId = helpId});
}

int MsgAsk(MessageId message, const Question& question) {
  auto lines = MsgLoadLines(message);
  if (!lines) return kNoButton;
  std::string buttons(question.buttons);
  if (buttons.empty()) {
    buttons = lines->back();
    lines->pop_back();
  }
  std::vector<std::string> choices = Split(TrimView(buttons), ',');
  // With one button nothing is asked: the box only tells.
  const BoxIcon icon = choices.size() > 1 ? BoxIcon::kQuestion : BoxIcon::kInformation;
  MessageBox box = BoxOf(message, std::move(*lines), question.helpId, icon);
  box.buttons = std::move(choices);
  box.defaultButton = question.defaultButton;
  box.title = question.title;
  return ZqFxMsgBoxLines(box);
}

bool MsgConfirm(MessageId message, std::string_view buttons, int defaultButton) {
  return MsgAsk(message, {.buttons = buttons, .defaultButton = defaultButton}) == 1;
}

Hook Refuse(MessageId message) {
  MsgShow(message);
  return Hook::kRefuse;
}
