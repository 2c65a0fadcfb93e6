#include <gmock/gmock.h>

#include "platform/report_engine/html_page.h"
#include "platform/report_engine/page_geometry.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

Mark TextAt(int line, int column, std::string_view text) {
  return {{.line = line,
           .column = static_cast<int16_t>(column),
           .width = static_cast<int16_t>(text.size())},
          text};
}

TEST(RecordedPages, OnlyTrailingEmptyPagesAreDropped) {
  RecordedPages pages;
  pages.Add(TextAt(2, 0, "under"));
  pages.Add(TextAt(0, 3, "top"));
  pages.Add(TextAt(2, 3, "over"));
  pages.EndPage();
  pages.EndPage();
  pages.Add(TextAt(0, 0, "third"));
  pages.EndPage();
  pages.EndPage();

  ASSERT_EQ(pages.pageCount(), 3);
  EXPECT_THAT(pages.TextLines(0), ElementsAre("   top", "", "undover"));
  EXPECT_THAT(pages.TextLines(1), ElementsAre());
}

TEST(RecordedPages, PageOfMoreLinesThanMemoryHoldsComesBackInOrder) {
  constexpr int kLines = 99999;
  RecordedPages pages;
  for (int line = 0; line < kLines; ++line) {
    pages.Add(TextAt(line, 0, std::to_string(line)));
    if (line == kLines / 2) pages.Add(TextAt(20000, 10, "late"));
  }
  pages.EndPage();

  int next = 0;
  ASSERT_TRUE(pages.ForEachLine(0, [&](int line, std::span<const Mark> marks) {
    if (line == next && marks[0].text == std::to_string(line)) ++next;
    if (line == 20000) {
      EXPECT_EQ(marks.back().text, "late");
    }
  }));
  EXPECT_EQ(next, kLines);
}

TEST(PageGeometry, NoReportRunsOffThePaper) {
  for (const int columns : {80, 136, 139, 230}) {
    const PageGeometry page({.columns = columns, .charactersPerInch = columns > 80 ? 17 : 10},
                            columns + 3);
    EXPECT_LE(page.left() + (columns + 3) * page.pitch(), page.paperWidth() - 35) << columns;
    EXPECT_LE(page.top() + 70 * page.LineHeight(70), page.paperHeight()) << columns;
    EXPECT_GE(page.FontSize(TagRepFont::kWideBody), 5) << columns;
  }
}

TEST(PageGeometry, FormsKeepTheirExactPitch) {
  JobSetup job{.columns = 80, .formLinesPerInch = 6};
  job.setup.margins.left = 25;
  const PageGeometry page(job, 80);
  EXPECT_DOUBLE_EQ(page.pitch(), 7.2);
  EXPECT_DOUBLE_EQ(page.LineHeight(63), 12);
  EXPECT_EQ(page.linesPerPage(), 60);
}

TEST(HtmlPage, NothingFromTheBooksActsAsMarkUp) {
  RecordedPages pages;
  Mark mark = TextAt(0, 0, "<b>Caf\xE9 & Co");
  mark.linkKind = LinkKind::kScreen;
  mark.command = 121;
  mark.linkArguments = "cdno='A\"><i' x='&'";
  pages.Add(mark);
  pages.EndPage();
  JobSetup job{.title = "</title>", .columns = 80};
  job.setup.fonts[0].face = "</style>";

  std::string html;
  ASSERT_TRUE(WriteHtmlPage(job, pages, [&](std::string_view piece) { html += piece; }));
  EXPECT_THAT(html, HasSubstr("href=\"quillet:121?cdno='A%22%3E%3Ci'%20x='%26'\">"
                              "&lt;b&gt;Caf\xC3\xA9 &amp; Co</a>"));
  EXPECT_THAT(html, HasSubstr("<title>&lt;/title&gt;</title>"));
  EXPECT_THAT(html, Not(HasSubstr("\"</style>")));
}

}  // namespace
