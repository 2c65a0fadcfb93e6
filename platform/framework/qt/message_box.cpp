#include "platform/framework/message_box.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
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

// Drawn here, since the icons that come with Qt's styles look their age.
QPixmap Badge(BoxIcon icon, int size, const QWidget& owner) {
  const bool warns = icon == BoxIcon::kWarning;
  const bool fails = icon == BoxIcon::kError;
  const QColor amber(0xE0, 0x96, 0x1A);
  const QColor red(0xC8, 0x3A, 0x32);
  QPixmap badge(QSize(size, size) * owner.devicePixelRatio());
  badge.setDevicePixelRatio(owner.devicePixelRatio());
  badge.fill(Qt::transparent);

  QPainter painter(&badge);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(warns   ? amber
                   : fails ? red
                           : owner.palette().color(QPalette::Active, QPalette::Highlight));
  painter.drawEllipse(0, 0, size, size);
  QFont font = owner.font();
  font.setBold(true);
  font.setPixelSize(size * 5 / 8);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const char* mark = warns || fails ? "!" : icon == BoxIcon::kQuestion ? "?" : "i";
  painter.drawText(0, 0, size, size, Qt::AlignCenter, mark);
  return badge;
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
  icon->setPixmap(Badge(box.icon, iconSize, dialog));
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
