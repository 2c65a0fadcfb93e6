// Layouts are kept as readable text in one file of the base folder, a group for each.
#include <QColor>
#include <QSettings>
#include <algorithm>

#include "platform/framework/qt/dialog.h"
#include "platform/report_engine/prompts.h"
#include "platform/report_engine/qt/host_path.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kStoreName = "/ZQALAYOUT.INI";
constexpr int kLargestMeasure = 10000;

class StoredLayout {
 public:
  StoredLayout(std::string_view userId, std::string_view layoutName, std::string_view baseFolder)
      : store_(HostPath(std::string(baseFolder).append(kStoreName)), QSettings::IniFormat) {
    // A slash, as in "Customer/Vendor Aging", would start a group of its own.
    store_.beginGroup(ToQt(ZqFxStrTrim(userId) + ":" + ZqFxStrTrim(layoutName)).replace('/', '|'));
  }

  bool exists() const { return store_.contains("printer"); }
  bool custom() const { return store_.value("custom").toBool(); }

  void Read(TagRepSetup& setup) {
    ForEachValue(setup, [&](const QString& key, auto& value) {
      if (store_.contains(key)) Take(store_.value(key), value);
    });
    setup.copies = std::max(setup.copies, 1);
  }

  bool Write(TagRepSetup setup) {
    ForEachValue(setup,
                 [&](const QString& key, auto& value) { store_.setValue(key, Give(value)); });
    store_.sync();
    return store_.status() == QSettings::NoError;
  }

 private:
  template <class Visit>
  static void ForEachValue(TagRepSetup& setup, Visit visit) {
    visit("printer", setup.printerName);
    visit("paper", setup.paper);
    visit("width", setup.customWidth);
    visit("height", setup.customHeight);
    visit("landscape", setup.landscape);
    visit("left", setup.margins.left);
    visit("top", setup.margins.top);
    visit("right", setup.margins.right);
    visit("bottom", setup.margins.bottom);
    visit("copies", setup.copies);
    visit("custom", setup.custom);
    for (size_t font = 0; font < setup.fonts.size(); ++font) {
      visit(QString("font%1").arg(font), setup.fonts[font]);
    }
  }

  static QVariant Give(const std::string& text) { return ToQt(text); }
  static QVariant Give(Paper paper) { return static_cast<int>(paper); }
  static QVariant Give(int number) { return number; }
  static QVariant Give(bool yes) { return yes; }
  static QVariant Give(const FontFace& font) {
    const QString style =
        QString(font.bold ? "b" : "") + (font.italic ? "i" : "") + (font.underline ? "u" : "");
    return QStringList{ToQt(font.face), QString::number(font.pointSize), style,
                       QColor(font.colour).name()};
  }

  static void Take(const QVariant& value, std::string& text) { text = FromQt(value.toString()); }
  static void Take(const QVariant& value, Paper& paper) { paper = Paper{value.toInt()}; }
  static void Take(const QVariant& value, bool& yes) { yes = value.toBool(); }
  static void Take(const QVariant& value, int& number) {
    number = std::clamp(value.toInt(), 0, kLargestMeasure);
  }
  static void Take(const QVariant& value, FontFace& font) {
    enum { kFace, kSize, kStyle, kColour, kPartCount };
    const QStringList parts = value.toStringList();
    if (parts.size() != kPartCount || parts[kSize].toInt() <= 0) return;
    font = {.face = FromQt(parts[kFace]),
            .pointSize = parts[kSize].toInt(),
            .bold = parts[kStyle].contains('b'),
            .italic = parts[kStyle].contains('i'),
            .underline = parts[kStyle].contains('u'),
            .colour = QColor(parts[kColour]).rgb() & RGB_MASK};
  }

  QSettings store_;
};

}  // namespace

FontFaces ReportDefaultFonts() {
  const auto face = [](int pointSize, uint32_t colour, bool bold = false) {
    return FontFace{"Liberation Sans", pointSize, bold, false, false, colour};
  };
  FontFaces fonts;
  fonts.fill(face(10, kInkBlack));
  const auto set = [&](TagRepFont use, const FontFace& font) {
    fonts[static_cast<size_t>(use)] = font;
  };
  set(TagRepFont::kCompanyName, face(13, kInkNavy, true));
  for (const TagRepFont use : {TagRepFont::kCompanyLine2, TagRepFont::kCompanyLine3,
                               TagRepFont::kCompanyLine4, TagRepFont::kPhone}) {
    set(use, face(9, kInkGrey));
  }
  set(TagRepFont::kStamp, face(8, kInkGrey));
  set(TagRepFont::kNote, face(8, kInkBlack));
  set(TagRepFont::kFootnote, face(7, kInkGrey));
  set(TagRepFont::kTitle, face(12, kInkNavy, true));
  set(TagRepFont::kSubtitle, face(8, kInkBlack));
  set(TagRepFont::kHeading, face(9, kInkNavy, true));
  set(TagRepFont::kWideHeading, face(7, kInkNavy, true));
  set(TagRepFont::kWideBody, face(7, kInkBlack));
  return fonts;
}

bool ReportSetupRead(TagRepSetup& setup, std::string_view baseFolder) {
  for (const std::string_view name : {std::string_view(setup.layoutName), kGenericLayout}) {
    StoredLayout layout(setup.userId, name, baseFolder);
    if (!layout.exists()) continue;
    layout.Read(setup);
    setup.custom = setup.custom && name == setup.layoutName;
    return true;
  }
  return false;
}

bool ReportSetupUpdate(const TagRepSetup& setup, std::string_view baseFolder) {
  return StoredLayout(setup.userId, setup.layoutName, baseFolder).Write(setup);
}

bool ReportCustomLayoutExist(std::string_view userId, std::string_view layoutName,
                             std::string_view baseFolder) {
  return StoredLayout(userId, layoutName, baseFolder).custom();
}
