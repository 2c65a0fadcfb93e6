#include "platform/framework/message_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

#include "platform/framework/application.h"
#include "platform/framework/qt/buttons.h"
#include "platform/framework/qt/dialog.h"
#include "platform/values/strings.h"

namespace {

bool StandsAlone(std::string_view line) {
  return line.starts_with(' ') || line.find("   ") != line.npos;
}

// Each line is converted by itself, since one may be a path in the host's encoding.
QString Paragraphs(const std::vector<std::string>& lines) {
  QString text;
  bool joins = false;
  for (const auto& padded : lines) {
    const std::string_view line = TrimView(padded, Trim::kRight);
    const bool flows = !line.empty() && !StandsAlone(line);
    if (!text.isEmpty()) text += joins && flows ? ' ' : '\n';
    text += ToQt(line);
    joins = flows;
  }
  return text;
}

QStyle::StandardPixmap PixmapOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kQuestion: return QStyle::SP_MessageBoxQuestion;
    case BoxIcon::kWarning: return QStyle::SP_MessageBoxWarning;
    case BoxIcon::kError: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

}  // namespace

int ZqFxMsgBoxLines(const MessageBox& box) {
  Dialog dialog(box.title.empty() ? ZqFxAppTitle() : box.title);
  const QString text = Paragraphs(box.lines);
  dialog.description = text.toStdString();
  dialog.setProperty("messageNumber", box.messageNumber);
  dialog.setAccessibleDescription(text);

  const int iconSize = dialog.style()->pixelMetric(QStyle::PM_LargeIconSize);
  auto* icon = new QLabel;
  icon->setPixmap(dialog.style()->standardIcon(PixmapOf(box.icon)).pixmap(iconSize));
  auto* row = new QHBoxLayout;
  row->setSpacing(iconSize / 2);
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(MakeParagraph(text), 1);
  dialog.body().addLayout(row);
  return AskWithButtons(dialog, box.buttons, box.defaultButton, box.helpId);
}

void ZqFxMessageBox(std::string_view text, BoxIcon icon, std::string_view title, int helpId) {
  ZqFxMsgBoxLines(
      {.lines = SplitLines(text), .icon = icon, .title = std::string(title), .helpId = helpId});
}
