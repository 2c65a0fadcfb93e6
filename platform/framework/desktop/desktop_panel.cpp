#include "platform/framework/desktop/desktop_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <algorithm>

#include "platform/framework/application.h"
#include "platform/framework/desktop/icons.h"
#include "platform/framework/qt/dialog.h"

namespace {

constexpr int kMargin = 32;
constexpr int kGap = 8;
constexpr int kEmblemSize = 88;
constexpr int kBannerMinimumLines = 7;
constexpr float kAccentMaxLightness = 0.34F;
constexpr int kBannerShade = 135;  // per cent darker at its left end
constexpr double kNameScale = 2.3;
constexpr double kAddressScale = 1.15;
constexpr double kTitleScale = 1.6;

struct KeyHint {
  const char* key;
  const char* meaning;
};
constexpr KeyHint kKeyHints[] = {
    {"Alt+letter", "Menus"}, {"F1", "Help"}, {"F4", "Program date"}, {"Esc", "Exit"}};

QLabel* MakeLabel(const QString& text, double scale = 1, QFont::Weight weight = QFont::Normal) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  QFont font = label->font();
  font.setPointSizeF(QFontInfo(font).pointSizeF() * scale);
  font.setWeight(weight);
  label->setFont(font);
  return label;
}

QLayout* MakeKeyHints() {
  auto* row = new QHBoxLayout;
  row->setSpacing(kGap);
  row->addStretch();
  for (const KeyHint& hint : kKeyHints) {
    QLabel* key = MakeLabel(hint.key);
    key->setStyleSheet(
        "border: 1px solid palette(mid); border-radius: 4px; padding: 2px 4px;"
        "background: palette(window);");
    row->addSpacing(kGap);
    row->addWidget(key);
    row->addWidget(MakeLabel(hint.meaning));
    row->addSpacing(kGap);
  }
  row->addStretch();
  return row;
}

}  // namespace

QColor AccentColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
  return QColor::fromHslF(highlight.hslHueF(), highlight.hslSaturationF(),
                          std::min(highlight.lightnessF(), kAccentMaxLightness));
}

DesktopPanel::DesktopPanel() {
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(MakeBanner());
  column->addWidget(MakeField(), 1);
}

void DesktopPanel::ShowBanner(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << ToQt(line);
  name_->setText(texts.empty() ? ToQt(ZqFxAppTitle()) : texts.takeFirst());
  address_->setText(texts.join('\n'));
  address_->setVisible(!texts.empty());
}

QWidget* DesktopPanel::MakeBanner() {
  name_ = MakeLabel({}, kNameScale, QFont::DemiBold);
  name_->setAccessibleName("Company");
  address_ = MakeLabel({}, kAddressScale);
  address_->setAccessibleName("Address");

  const QColor accent = AccentColour(palette());
  auto* banner = new QWidget;
  banner->setObjectName("banner");
  banner->setMinimumHeight(kBannerMinimumLines * fontMetrics().height());
  banner->setStyleSheet(QString("#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                "stop:0 %1, stop:1 %2); } QLabel { color: white; }")
                            .arg(accent.darker(kBannerShade).name(), accent.name()));

  auto* column = new QVBoxLayout(banner);
  column->setContentsMargins(kMargin, 2 * kGap, kMargin, 2 * kGap);
  column->setSpacing(kGap / 2);
  column->addStretch();
  column->addWidget(name_);
  column->addWidget(address_);
  column->addStretch();
  return banner;
}

QWidget* DesktopPanel::MakeField() {
  auto* emblem = new QLabel;
  emblem->setPixmap(ProgramIcon(AccentColour(palette())).pixmap(kEmblemSize));

  auto* field = new QWidget;
  field->setBackgroundRole(QPalette::Base);
  field->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(field);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->setSpacing(2 * kGap);
  column->addStretch();
  column->addWidget(emblem, 0, Qt::AlignHCenter);
  column->addWidget(MakeLabel(ToQt(ZqFxAppTitle()), kTitleScale), 0, Qt::AlignHCenter);
  column->addStretch();
  column->addLayout(MakeKeyHints());
  return field;
}
