#include "platform/report_engine/html_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/framework/application.h"
#include "platform/report_engine/page_geometry.h"
#include "platform/values/code_page.h"

namespace {

constexpr size_t kWriteSize = size_t{64} * 1024;
// Followed by the program's name and version.
constexpr std::string_view kGeneratorMeta = R"(<meta name="generator" content=")";
// On a screen the page is enlarged until a column has about this many pixels.
constexpr double kScreenPitch = 8.5;
constexpr double kLeastScreenPoint = 1.45;
// A browser cannot narrow a text to fit, so the body is kept small enough for a column of capitals.
constexpr double kLargestBodySizeInPitches = 1.5;

// Every length is a multiple of --u, a point on paper. A text hangs on one anchor: class l12 has
// its left end at column 12, r12 its right end, and c25 its middle at column 12.5.
constexpr std::string_view kStyle = R"(
body{margin:0;background:#eceef1}
section{width:calc(var(--columns)*var(--p));margin:24px auto;padding:40px 48px;background:#fff;
box-shadow:0 1px 4px #0003}
p{position:relative;margin:0;height:var(--h);line-height:var(--h)}
p>*{position:absolute;top:0;white-space:pre}
a{color:#1a56a8;text-decoration:none}a:hover,a:hover span{text-decoration:underline}
i{display:inline-block;font-style:inherit}
[class^=c]{transform:translateX(-50%)}
.s{top:30%;border-top:1px solid #555}.d{top:20%;border-top:3px double #333}
.x{font-family:monospace!important;overflow:hidden}
@media print{:root{--u:1pt}body{background:none}section{margin:0;padding:0;box-shadow:none}
section+section{break-before:page}p{break-inside:avoid}}
)";

// What each byte of the code page becomes; empty where it stays as it is.
using Replacements = std::array<std::string, 256>;

const Replacements& TextReplacements() {
  static const auto table = [] {
    Replacements replacements;
    for (size_t byte = 0; byte < replacements.size(); ++byte) {
      if (byte < ' ') replacements[byte] = " ";
      if (byte > '~') replacements[byte] = ToUtf8(std::string(1, static_cast<char>(byte)));
    }
    replacements['<'] = "&lt;";
    replacements['>'] = "&gt;";
    replacements['&'] = "&amp;";
    replacements['"'] = "&quot;";
    return replacements;
  }();
  return table;
}

const Replacements& AddressReplacements() {
  static const auto table = [] {
    Replacements replacements;
    for (size_t byte = 0; byte < replacements.size(); ++byte) {
      const char c = static_cast<char>(byte);
      const bool plain = IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         std::string_view("='/.-_").find(c) != std::string_view::npos;
      if (plain) continue;
      for (const char encoded : ToUtf8({&c, 1})) {
        replacements[byte] += fmt::format("%{:02X}", static_cast<unsigned char>(encoded));
      }
    }
    return replacements;
  }();
  return table;
}

// A face name comes from a file that anyone may edit, and ends up inside the style sheet.
std::string PlainName(std::string name) {
  std::erase_if(name, [](char c) { return c < ' ' || !(IsLetter(c) || IsDigit(c) || c == ' '); });
  return name;
}

bool ShareOneLink(std::span<const Mark> marks) {
  return marks.size() > 1 && std::ranges::all_of(marks, [&](const Mark& mark) {
           return mark.linkKind != LinkKind::kNone && mark.command == marks[0].command &&
                  mark.linkArguments == marks[0].linkArguments;
         });
}

class HtmlPage {
 public:
  HtmlPage(const JobSetup& job, const RecordedPages& pages,
           const std::function<void(std::string_view)>& write)
      : job_(job), pages_(pages), geometry_(job, pages.columnCount()), write_(write) {}

  bool Write() {
    WriteHead();
    for (int page = 0; page < pages_.pageCount(); ++page) {
      if (!WritePage(page)) return false;
    }
    out_ += "</body>\n</html>\n";
    write_(out_);
    return true;
  }

 private:
  void WriteHead() {
    out_ += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out_ += fmt::format("{}{}\">\n<title>", kGeneratorMeta, ZqFxAppVersionText());
    WriteEscaped(job_.title);
    out_ += fmt::format(
        "</title>\n<style>\n:root{{--u:{:.3f}px;--p:calc({:.3f}*var(--u));"
        "--h:calc({:.3f}*var(--u));--columns:{}}}\n"
        "@page{{size:{:.0f}pt {:.0f}pt;margin:{:.0f}pt 0 {:.0f}pt {:.0f}pt}}",
        std::max(kLeastScreenPoint, kScreenPitch / geometry_.pitch()), geometry_.pitch(),
        geometry_.LineHeight(), geometry_.columns(), geometry_.paperWidth(),
        geometry_.paperHeight(), geometry_.top(), geometry_.top() / 2, geometry_.left());
    out_ += kStyle;
    WriteFontStyle("section", job_.bodyFont);
    for (size_t font = 0; font < kReportFontCount; ++font) {
      WriteFontStyle(fmt::format(".f{}", font), static_cast<TagRepFont>(font));
    }
    WriteColumnStyles();
    out_ += "</style>\n</head>\n<body>\n";
  }

  void WriteFontStyle(std::string_view selector, TagRepFont font) {
    const FontFace& face = geometry_.Face(font);
    double size = geometry_.FontSize(font);
    if (font == job_.bodyFont) size = std::min(size, kLargestBodySizeInPitches * geometry_.pitch());
    out_ += fmt::format(
        "{}{{font:{} {} calc({:.2f}*var(--u))/var(--h) \"{}\",Arial,Helvetica,sans-serif;"
        "font-kerning:none;font-variant-numeric:tabular-nums;color:#{:06x}{}}}\n",
        selector, face.italic ? "italic" : "normal", face.bold ? "bold" : "normal", size,
        PlainName(face.face), face.colour, face.underline ? ";text-decoration:underline" : "");
  }

  void WriteColumnStyles() {
    for (int column = 0; column <= geometry_.columns(); ++column) {
      out_ += fmt::format(
          ".l{0},.c{1}{{left:calc({0}*var(--p))}}.c{2}{{left:calc({0}.5*var(--p))}}"
          ".r{0}{{right:calc({3}*var(--p))}}.w{0}{{width:calc({0}*var(--p))}}\n",
          column, 2 * column, 2 * column + 1, geometry_.columns() - column);
    }
  }

  bool WritePage(int page) {
    out_ += "<section>\n";
    int nextLine = 0;
    const bool read = pages_.ForEachLine(page, [&](int line, std::span<const Mark> marks) {
      for (; nextLine < line; ++nextLine) out_ += "<p></p>\n";
      ++nextLine;
      WriteLine(marks);
    });
    out_ += "</section>\n";
    return read;
  }

  // A link that serves a whole line is written once, around it: an address is longer than a line.
  void WriteLine(std::span<const Mark> marks) {
    const bool lineLinked = ShareOneLink(marks);
    if (lineLinked) {
      out_ += "<a href=\"";
      WriteAddress(marks[0]);
      out_ += "\">";
    }
    out_ += "<p>";
    for (const Mark& mark : marks) {
      switch (mark.kind) {
        case MarkKind::kText:
        case MarkKind::kFigure: WriteText(mark, lineLinked); break;
        case MarkKind::kRule: WriteRule(mark); break;
        case MarkKind::kStroke: WriteStroke(mark); break;
      }
    }
    out_ += lineLinked ? std::string_view("</p></a>\n") : std::string_view("</p>\n");
    if (out_.size() < kWriteSize) return;
    write_(out_);
    out_.clear();
  }

  void WriteText(const Mark& mark, bool lineLinked) {
    const bool linked = !lineLinked && mark.linkKind != LinkKind::kNone;
    out_ += linked ? std::string_view("<a class=\"") : std::string_view("<span class=\"");
    if (mark.align == Align::kRight) {
      WriteClass('r', mark.column + mark.width);
    } else if (mark.align == Align::kCentre) {
      WriteClass('c', 2 * mark.column + mark.width);
    } else {
      WriteClass('l', mark.column);
    }
    if (mark.font != job_.bodyFont) {
      out_ += ' ';
      WriteClass('f', static_cast<int>(mark.font));
    }
    if (linked) {
      out_ += "\" href=\"";
      WriteAddress(mark);
    }
    out_ += "\">";
    if (mark.kind == MarkKind::kFigure) {
      WriteFigure(mark);
    } else {
      WriteEscaped(mark.text);
    }
    // The blank keeps the columns apart in text that is copied from the page.
    out_ += linked ? std::string_view("</a> ") : std::string_view("</span> ");
  }

  // Whatever follows the last digit takes the room of as many digits, a missing point half of one.
  void WriteFigure(const Mark& mark) {
    const size_t digitsEnd = mark.text.find_last_of("0123456789.") + 1;
    const size_t tail = mark.text.size() - digitsEnd + mark.padding;
    out_ += mark.text.substr(0, digitsEnd);
    if (tail == 0) return;
    const double room =
        static_cast<double>(tail) - (FigureUnitsEnd(mark.text) < digitsEnd ? 0 : .5);
    out_ += fmt::format("<i style=\"width:{}ch\">{}</i>", room, mark.text.substr(digitsEnd));
  }

  void WriteAddress(const Mark& mark) {
    out_ += "quillet";
    WriteClass(':', mark.command);
    out_ += '?';
    WriteReplaced(mark.linkArguments, AddressReplacements());
  }

  void WriteRule(const Mark& mark) {
    const char style = mark.fill == '-' ? 's' : mark.fill == '=' ? 'd' : 'x';
    out_ += fmt::format("<span class=\"l{} w{} {}\">", mark.column, mark.width, style);
    if (style == 'x') WriteEscaped(std::string(mark.width, mark.fill));
    out_ += "</span>";
  }

  void WriteStroke(const Mark& mark) {
    const int drop = mark.toLine - mark.line;
    out_ += fmt::format(
        "<svg class=\"l{}\" width=\"1\" height=\"1\" style=\"top:50%;overflow:visible;"
        "width:var(--p);height:var(--h)\"><line x2=\"{}00%\" y2=\"{}00%\" stroke=\"#333\" "
        "stroke-width=\"{}pt\"/></svg>",
        mark.column, mark.width, drop, mark.weight / 4.0);
  }

  void WriteClass(char letter, int number) {
    char text[12] = {letter};
    out_.append(text, std::to_chars(text + 1, std::end(text), number).ptr - text);
  }

  void WriteEscaped(std::string_view text) { WriteReplaced(text, TextReplacements()); }

  void WriteReplaced(std::string_view text, const Replacements& replacements) {
    size_t written = 0;
    for (size_t at = 0; at < text.size(); ++at) {
      const std::string& replacement = replacements[static_cast<unsigned char>(text[at])];
      if (replacement.empty()) continue;
      out_.append(text.substr(written, at - written)).append(replacement);
      written = at + 1;
    }
    out_ += text.substr(written);
  }

  const JobSetup& job_;
  const RecordedPages& pages_;
  PageGeometry geometry_;
  const std::function<void(std::string_view)>& write_;
  std::string out_;
};

}  // namespace

bool WriteHtmlPage(const JobSetup& job, const RecordedPages& pages,
                   const std::function<void(std::string_view)>& write) {
  return HtmlPage(job, pages, write).Write();
}

bool HtmlIsOwnPage(std::string_view head) {
  return head.find(std::string(kGeneratorMeta) + ZqFxAppTitle()) != std::string_view::npos;
}
