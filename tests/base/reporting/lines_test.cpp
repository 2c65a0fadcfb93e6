#include "messages/reports.h"
#include "platform/framework/events.h"
#include "platform/values/strings.h"
#include "tests/base/reporting/report_test.h"

namespace {

using testing::ElementsAre;

class LinesTest : public ReportTest {
 protected:
  std::vector<std::string> PageOf(const Body& body, const ReportOptions& options = {}) {
    Print(body, options);
    return PreviewReport(user).pages.at(0);
  }
  std::string FileOf(std::string_view kind, const Body& body, const ReportOptions& options = {}) {
    Print(body, options);
    return ReportAsFile(user, kind);
  }
};

TEST_F(LinesTest, PageHasTheCompanyBesideTheStamp) {
  Print(Ledger, {.width = 60, .firstPage = 7, .headingPhone = true});
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_THAT(report.pages[1],
              ElementsAre(" Date : 03/09/26       Harbour Supply             Page no. 8",
                          " Time : 02:05:00 PM     12 Mill Road",  //
                          "",                                      //
                          "                     Entry",
                          "Name                 Date            Debit       Credit",
                          "-------------------- -------- ------------ ------------",
                          "Pipe, 3\" <A&B>       01/31/26     1,235.50",
                          "Caf\xE9                                              -1.01"));
}

// The time stands on the stamp's second line, so a company of one line is followed by an empty
// line as one of two is.
TEST_F(LinesTest, AnEmptyLineFollowsTheHeadingOfACompanyOfOneLine) {
  TagCompany company;
  company.address.name = "Harbour Supply";
  SettingsFile general;
  ASSERT_TRUE(general.Open());
  ASSERT_TRUE(general.Save(company));
  const auto body = [](TagRepInfo& report) {
    ReportPageHeading(report);
    ReportWriteText(report, "Body", 0);
  };
  EXPECT_THAT(PageOf(body, {.width = 60}),
              ElementsAre(testing::StartsWith(" Date"), " Time : 02:05:00 PM", "", "Body"));
  EXPECT_THAT(Split(FileOf("Text file", body, {.width = 4}), '\n'),
              ElementsAre("Page\r", "Harb\r", "", "Body\r", ""));
}

TEST_F(LinesTest, TextFileHasTheStampAboveAndAFormFeedBetweenPages) {
  const std::vector<std::string> lines = Split(FileOf("Text file", Ledger, {.width = 60}), '\n');
  ASSERT_EQ(lines.size(), 19);
  EXPECT_THAT(std::span(lines).subspan(9, 5),
              ElementsAre("\fDate : 03/09/26                                  Page no. 2\r",
                          " Time : 02:05:00 PM    Harbour Supply                       \r",
                          "                        12 Mill Road                        \r", "",
                          "                     Entry                                  \r"));
}

TEST_F(LinesTest, LineEndsCopiesAndPageBreaksInFiles) {
  const auto spaced = [](TagRepInfo& report) {
    ReportWriteField(report, 0, "abcdef", 2, Align::kLeft, 3);
    ReportNewLines(report, 2);
    ReportWriteField(report, 0, std::to_string(report.currentLine), 2, Align::kLeft);
  };
  EXPECT_EQ(FileOf("Text file", spaced, {.width = 4}), "abcd\r\n\r\n\r\n\r\n\r\n5   \r\n");
  EXPECT_EQ(FileOf("Delimited file", spaced), "\"abcdef\"\r\n\r\n\r\n\"3\"\r\n");

  const auto twoPages = [](TagRepInfo& report) {
    for (const char* text : {"a", "b"}) {
      ReportWriteText(report, text, 0);
      ReportNewPage(report);
    }
  };
  EXPECT_EQ(FileOf("Text file", twoPages, {.width = 1}), "a\r\n\fb\r\n");
  EXPECT_EQ(FileOf("Text file", twoPages, {.width = 1, .copies = 2}), "a\r\na\r\nb\r\nb\r\n");
  const auto lastPageOpen = [](TagRepInfo& report) {
    ReportWriteText(report, "a", 0);
    ReportNewPage(report);
    ReportWriteText(report, "b", 0);
  };
  EXPECT_EQ(FileOf("Text file", lastPageOpen, {.width = 1, .copies = 3}),
            "a\r\na\r\na\r\nb\r\nb\r\nb\r\n");
}

TEST_F(LinesTest, EveryKindOfValueTakesItsPlace) {
  static constexpr TagRepColumn kColumns[] = {
      {.column = 0, .format = "%-4.4s"},  {.column = 7, .format = "%c"},
      {.column = 9, .format = "%4d"},     {.column = 14, .format = "%8.2f", .decimals = 3},
      {.column = 23, .format = "%7.4fF"}, {.column = 31, .format = "%-3s", .hidden = true},
      {.column = 35, .format = "%5s"},
  };
  const auto row = [](TagRepInfo& report) {
    const Stored<int16_t> count = 42;
    ReportWriteColumns(
        report, kColumns,
        {Indented(Text<11>("abcdefg"), 2), 'D', count, 12345.0, Quantity(47, 12), "no", "end"});
  };
  const std::string line = "  abcd D   42   123.45    3.11       end";
  EXPECT_THAT(PageOf(row), ElementsAre(line));
  EXPECT_EQ(FileOf("Text file", row, {.width = 40}), line + "\r\n");
  EXPECT_EQ(FileOf("Delimited file", row), "\"abcd\",D,42,123.45,3.11,\"  end\"\r\n");
  EXPECT_THAT(PageOf(row, {.maskPrinting = true}),
              ElementsAre("XXXX   X XXXX XXXXXXXX XXXXXXX     XXXXX"));
}

// Only amounts and quantities go to the right of their columns; every other value, whole numbers
// among them, takes its column's alignment and stands where its format pads it, on the page as in
// a text file.
TEST_F(LinesTest, ValuesAndHeadingsStandWhereTheirFormatsPadThem) {
  static constexpr TagRepColumn kHeadings[] = {
      {.heading = "Count", .column = 0, .format = "%-8s"},
      {.heading = "Code", .column = 9, .format = "%5s"},
      {.heading = "Received From", .column = 15, .format = "%-30s", .align = Align::kCentre},
      {.heading = "Quantity", .column = 46, .format = "%-14s", .align = Align::kCentre},
      {.heading = "Amount", .column = 61, .format = "%10.2f", .align = Align::kCentre},
  };
  static constexpr TagRepColumn kColumns[] = {
      {.column = 0, .format = "%-8lu"},
      {.column = 9, .format = "%5s"},
      {.column = 15, .format = "%-30s", .align = Align::kCentre},
      {.column = 46, .format = "%-14s", .align = Align::kCentre},
      {.column = 61, .format = "%10.2f", .align = Align::kLeft},
      {.column = 72, .format = "%-10.2f"},
  };
  const auto body = [](TagRepInfo& report) {
    ReportWriteHeadings(report, kHeadings);
    ReportWriteColumns(report, kColumns, {7, "AB", "Harbour", "    12.0000", 5.5, 7.25});
  };
  const std::vector<std::string> page = PageOf(body, {.width = 84});
  ASSERT_EQ(page.size(), 2U);
  EXPECT_EQ(page[0].find("Count"), 0U);
  EXPECT_EQ(page[0].find("Code"), 10U);
  EXPECT_EQ(page[0].find("Received From"), 15U + (30 - 13) / 2);
  EXPECT_EQ(page[0].find("Quantity"), 46U + (14 - 8) / 2);
  EXPECT_EQ(page[0].find("Amount"), 61U + (10 - 6) / 2);
  EXPECT_EQ(page[1].find('7'), 0U);
  EXPECT_EQ(page[1].find("AB"), 12U);
  EXPECT_EQ(page[1].find("Harbour"), 15U + (30 - 7) / 2);
  EXPECT_EQ(page[1].find("12.0000"), 46U + 4);
  EXPECT_EQ(page[1].find("5.50"), 67U);
  EXPECT_EQ(page[1].find("7.25"), 72U);
  const std::vector<std::string> file = Split(FileOf("Text file", body, {.width = 84}), '\n');
  EXPECT_EQ(file.at(1).find('7'), 0U);
  EXPECT_EQ(file.at(1).find("AB"), 12U);
  EXPECT_EQ(file.at(1).find("12.0000"), 46U + 4);
  EXPECT_EQ(file.at(1).find("7.25"), 72U);
}

// However long a value, it is neither cut nor covered, and a blank parts it from its neighbours:
// a grouped figure too wide for its field drops its separators, one too long even so grows left
// into the room there is or moves right, and a long text moves what follows it.
TEST_F(LinesTest, NoValueRunsIntoItsNeighbour) {
  static constexpr TagRepColumn kStatement[] = {
      {.column = 1, .format = "%14.2f", .groupDigits = true},
      {.column = 16, .format = "%14.2f", .groupDigits = true},
  };
  static constexpr TagRepColumn kBuckets[] = {{.column = 0, .format = "%11.2f"},
                                              {.column = 12, .format = "%11.2f"},
                                              {.column = 24, .format = "%11.2f"},
                                              {.column = 36, .format = "%11.2f"}};
  static constexpr TagRepColumn kDirectory[] = {{.column = 0, .format = "%-12s"},
                                                {.column = 13, .format = "%-35s"},
                                                {.column = 49, .format = "%-14s"},
                                                {.column = 64, .format = "%-5s"}};
  // Figures whose fields meet, and texts that meet where their columns do, as a count's blank.
  static constexpr TagRepColumn kMeeting[] = {{.column = 0, .format = "%6.2f"},
                                              {.column = 6, .format = "%6.2f"},
                                              {.column = 20, .format = "%5s"},
                                              {.column = 25, .format = "%-5s"}};
  const std::string name40 = "Northern Harbour Marine Supply Co-operat";
  const auto body = [=](TagRepInfo& report) {
    ReportWriteColumns(report, kStatement, {1499999800.0, 1500000000.0});
    ReportWriteColumns(report, kStatement, {1234.5, -98765432.1});
    ReportWriteColumns(report, kBuckets, {0.0, -10000000.0, 0.0, 109000000.0});
    ReportWriteColumns(report, kDirectory, {"HARBOUR", name40, "(207) 555-0143", "NE"});
    ReportWriteColumns(report, kMeeting, {123.45, 678.9, "____.", "_____"});
  };
  const std::vector<std::string> lines = {
      "  1499999800.00  1500000000.00",
      "       1,234.50 -98,765,432.10",
      "       0.00 -10000000.00       0.00 109000000.00",
      "HARBOUR      " + name40 + " (207) 555-0143 NE",
      "123.45 678.90       ____._____",
  };
  EXPECT_EQ(PageOf(body, {.width = 72}), lines);
  const auto padded = [](std::string line) { return line.append(72 - line.size(), ' '); };
  std::string file;
  for (const std::string& line : lines) file += padded(line) + "\r\n";
  EXPECT_EQ(FileOf("Text file", body, {.width = 72}), file);
  EXPECT_THAT(FileOf("Plain HTML file", body, {.width = 72}), testing::HasSubstr(padded(lines[3])));
}

TEST_F(LinesTest, TextsKeepToTheGridWhereverTheyArePut) {
  const auto body = [](TagRepInfo& report) {
    ReportBlockBegin(report, TagRepFont::kTitle);
    ReportWriteWords(report, " one|two  words| x", 2, 1, '|');
    ReportWriteText(report, "  Rent      12.50   ====", 1, 2);
    EXPECT_EQ(ReportBlockEnd(report), 3);
    EXPECT_EQ(report.font, TagRepFont::kBody);
    ReportWritePageNo(report, kNearRightEdge);
    ReportEngineText(report, 0, 2, "above", 0, Align::kLineRight);
  };
  EXPECT_THAT(PageOf(body, {.width = 30, .firstPage = 12}),
              ElementsAre("   one two  words  x", "   Rent      12.50   ====",
                          "                         above", "          Page no. 12"));
}

TEST_F(LinesTest, EscAsksAndOnlyYesStops) {
  Print(
      [](TagRepInfo& report) {
        for (int line = 1; line < 10 && !ReportCheckBreakInfo(report); ++line) {
          ReportWriteText(report, std::to_string(line), 0);
          if (line % 2 == 0) ZqFxKeyPost(Key::kEsc);
        }
      },
      {.quiet = true});
  user.Answer(Msg::kAskStopReport, "No");
  user.Answer(Msg::kAskStopReport, "Yes");
  EXPECT_THAT(ReadPreview(user).Lines(), ElementsAre("1", "2", "3", "4"));
}

TEST_F(LinesTest, TwoReportsCanBeOpenAtOnce) {
  Print(
      [](TagRepInfo& outer) {
        ReportWriteText(outer, "outer", 0);
        TagRepInfo inner({.quiet = true});
        ASSERT_TRUE(ReportOpen(inner, "Inner"));
        ReportWriteText(inner, "inner", 0);
        ReportWriteText(outer, "again", 0);
      },
      {.quiet = true});
  EXPECT_THAT(ReadPreview(user).Lines(), ElementsAre("inner"));
  EXPECT_THAT(ReadPreview(user).Lines(), ElementsAre("outer", "again"));
}

}  // namespace
