#include "platform/framework/help/help_page.h"

#include <QRegularExpression>

#include "platform/framework/qt/dialog.h"

namespace {

constexpr QStringView kHeadingMark = u"## ";
constexpr QStringView kItemMark = u"- ";
constexpr QStringView kCellMark = u" :: ";
constexpr char kTableStart[] = "<table style='margin-top:6px' cellspacing=0 cellpadding=3>";

QString Marked(const QString& text) {
  static const QRegularExpression kStrong(R"(\*([^*]+)\*)");
  static const QRegularExpression kLink(R"(\[([^\]]+)\])");
  return text.toHtmlEscaped()
      .replace(kStrong, "<b>\\1</b>")
      .replace(kLink, R"(<a href="\1">\1</a>)");
}

QString TableRow(const QString& name, const QString& meaning) {
  return "<tr><td style='white-space:nowrap; padding-right:14px'><b>" + Marked(name) +
         "</b></td><td>" + Marked(meaning) + "</td></tr>";
}

// A paragraph, heading, item or row, with the lines that continue it joined.
QStringList BlocksOf(const HelpTopic& topic) {
  QStringList blocks;
  bool continues = false;
  for (const std::string& source : topic.lines) {
    const QString line = ToQt(source).trimmed();
    if (continues && !line.isEmpty() && !line.startsWith(kItemMark) && !line.contains(kCellMark)) {
      blocks.back() += ' ' + line;
    } else if (!line.isEmpty()) {
      blocks << line;
    }
    continues = !line.isEmpty() && !line.startsWith(kHeadingMark);
  }
  return blocks;
}

class PageWriter {
 public:
  void Add(const QString& block) {
    if (block.startsWith(kHeadingMark)) {
      Put("", "", "<h3>" + Marked(block.mid(kHeadingMark.size())) + "</h3>");
    } else if (block.startsWith(kItemMark)) {
      Put("<ul>", "</ul>", "<li>" + Marked(block.mid(kItemMark.size())) + "</li>");
    } else if (const auto mark = block.indexOf(kCellMark); mark >= 0) {
      Put(kTableStart, "</table>", TableRow(block.left(mark), block.mid(mark + kCellMark.size())));
    } else {
      Put("", "", "<p>" + Marked(block) + "</p>");
    }
  }

  QString Finish(const QString& title) const {
    return "<h2>" + title.toHtmlEscaped() + "</h2>" + body_ + groupEnd_;
  }

 private:
  // Neighbours of one kind share their list or table.
  void Put(const QString& groupStart, const QString& groupEnd, const QString& markup) {
    if (groupEnd != groupEnd_) body_ += groupEnd_ + groupStart;
    groupEnd_ = groupEnd;
    body_ += markup;
  }

  QString body_;
  QString groupEnd_;
};

QString FirstSentence(const HelpTopic& topic) {
  const QString paragraph = BlocksOf(topic).value(0);
  const auto end = paragraph.indexOf(". ");
  return end < 0 ? paragraph : paragraph.left(end + 1);
}

}  // namespace

QString TopicPage(const HelpTopic& topic) {
  PageWriter page;
  for (const QString& block : BlocksOf(topic)) page.Add(block);
  return page.Finish(ToQt(topic.title));
}

QString IndexPage() {
  PageWriter page;
  page.Add("Choose a topic with Up and Down, by typing its first letters, or with the mouse.");
  for (const HelpTopic& topic : ZqFxHelpTopics()) {
    page.Add('[' + ToQt(topic.title) + ']' + kCellMark.toString() + FirstSentence(topic));
  }
  return page.Finish("Index");
}
