#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <regex>
#include <thread>

#include "base/include/app_state.h"
#include "base/include/arg_string.h"
#include "messages/common.h"
#include "messages/import.h"
#include "messages/reports.h"
#include "tests/base/reporting/report_test.h"
#include "tests/support/pdf_text.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::vector<std::string> Matches(const std::string& text, const char* pattern) {
  const std::regex wanted(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), wanted), {}};
}

std::vector<std::string> Figures(const std::string& text) {
  return Matches(text, R"(-?[\d,]+\.\d\d)");
}

class DestinationTest : public ReportTest {};

TEST_F(DestinationTest, EveryDestinationHoldsTheSameFigures) {
  const auto figures = ElementsAre("1,234.50", "-1.01", "1,235.50", "-1.01");
  Print(Ledger);
  EXPECT_THAT(Figures(ReportAsFile(user, "Text file")), figures);

  for (const char* kind : {"HTML file", "Plain HTML file"}) {
    Print(Ledger);
    const std::string html = ReportAsFile(user, kind);
    EXPECT_THAT(Figures(html.substr(html.find("<body>"))), figures) << kind;
    EXPECT_THAT(html, HasSubstr("&lt;A&amp;B&gt;")) << kind;
    EXPECT_THAT(html, HasSubstr("Café")) << kind;
    EXPECT_THAT(html, HasSubstr("</html>")) << kind;
    EXPECT_THAT(html, Not(HasSubstr("\f"))) << kind;
  }

  Print(Ledger);
  user.Fill("Print to:", "Printer");
  user.Fill("Printer:", "PDF");
  user.Press(Key::kF10);
  user.Enter("File name:", "ledger");
  const std::string pdf = PdfText(PathOf("ledger.pdf"));
  EXPECT_THAT(Figures(pdf), figures);
  EXPECT_THAT(pdf, HasSubstr("Café"));
  EXPECT_EQ(AppGetState().reportDestination, static_cast<int>(Destination::kPrinter));

  Print(Ledger);
  EXPECT_EQ(ReportAsFile(user, "Delimited file"),
            "\"Pipe, 3\"\" <A&B>\",\"01/31/26\",1234.50,\r\n\"Café\",\"\",,-1.01\r\n"
            "\"Pipe, 3\"\" <A&B>\",\"01/31/26\",1235.50,\r\n\"Café\",\"\",,-1.01\r\n");
}

TEST_F(DestinationTest, BareNameLiesInTheProgramFolderAndNoNameIsRefused) {
  Print(Ledger);
  SendReportToFile(user, "Plain HTML file", "REPORT");
  EXPECT_THAT(Contents("REPORT.HTM"), HasSubstr("Harbour Supply"));

  Print(Ledger);
  SendReportToFile(user, "Text file", "folder/");
  user.Dismiss(Msg::kFolderIsBlank);
  Print(Ledger);
  SendReportToFile(user, "Text file", "nowhere/report");
  user.Dismiss(Msg::kCannotCreateFile);
  Print(Ledger);
  SendReportToFile(user, "HTML file", "nowhere/report");
  user.Dismiss("could not be accessed");
  EXPECT_TRUE(user.Finished());
}

TEST_F(DestinationTest, ExistingFileIsKeptAppendedToOrReplaced) {
  const auto oneLine = [](TagRepInfo& report) { ReportWriteText(report, "new", 0); };
  for (const auto& [answer, contents] :
       {std::pair{"Cancel", "old\r\n"}, {"Append", "old\r\nnew \r\n"}, {"Overwrite", "new \r\n"}}) {
    ASSERT_TRUE(WriteWholeFile(PathOf("a.PRN"), "old\r\n"));
    Print(oneLine, {.width = 4});
    SendReportToFile(user, "Text file", "a");
    user.Answer(Msg::kAskOverwriteOrAppend, answer);
    EXPECT_EQ(Contents("a.PRN"), contents);
  }

  ASSERT_TRUE(WriteWholeFile(PathOf("a.HTM"), "old"));
  for (const char* answer : {"No", "Yes"}) {
    EXPECT_EQ(Contents("a.HTM"), "old");
    Print(oneLine);
    SendReportToFile(user, "HTML file", "a");
    user.Answer(answer);
  }
  EXPECT_THAT(Contents("a.HTM"), HasSubstr(">new<"));
}

// However the path names them: in another case, through "..", or by a link.
TEST_F(DestinationTest, NoFileTakesThePlaceOfTheBooksOrOfTheProgram) {
  const std::string general = JoinPath(folder, "ZQAGNRL.DB");
  const std::string companies = FileGetPath(FileNo::kCompanyList);
  ASSERT_EQ(symlink(general.c_str(), PathOf("general.txt").c_str()), 0);
  // Another company's file, under a name of its own.
  const std::string other = PathOf("OTHER/accounts.dat");
  ASSERT_TRUE(ZqFxDirCreate(PathOf("OTHER")));
  ASSERT_TRUE(ZqFxFileCopy(other, JoinPath(folder, "ZQAACCT.DB")));
  ASSERT_TRUE(WriteWholeFile(PathOf("backup.sh"), "#!/bin/sh\n"));
  // Still a record file, and not a report.
  const auto isRecordFile = [](const std::string& path) {
    return ReadFileHead(path, 16) == std::string_view("SQLite format 3\0", 16);
  };
  const struct {
    const char* kind;
    std::string path;
  } cases[] = {
      {"Text file", general},
      {"Delimited file", JoinPath(folder, "zqacust.db")},
      {"Plain HTML file", JoinPath(folder, "../" + PathName(folder) + "/ZQAACCT.DB")},
      {"HTML file", companies},
      {"Spreadsheet file", PathOf("general.txt")},
      {"Text file", FileGetPath(FileNo::kMessages)},
      {"Delimited file", PathOf("zqawreg.ini")},
      {"Text file", other},
      {"Text file", PathOf("backup.sh")},
      {"Text file", JoinPath(folder, "ZQACUST.DB-journal")},
      {"Delimited file", JoinPath(folder, ".quillet-lock")},
  };
  for (const auto& [kind, path] : cases) {
    Print(Ledger);
    SendReportToFile(user, kind, path);
    user.Dismiss(Msg::kOutputWouldReplaceBooks);
    EXPECT_TRUE(user.Finished()) << kind << ' ' << path;
  }
  Print(Ledger);
  user.Fill("Print to:", "Printer");
  user.Fill("Printer:", "PDF");
  user.Press(Key::kF10);
  user.Enter("File name:", JoinPath(folder, "ZQACUST.DB"));
  user.Dismiss(Msg::kOutputWouldReplaceBooks);
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
  for (const std::string& path : {general, companies, JoinPath(folder, "ZQACUST.DB"),
                                  JoinPath(folder, "ZQAACCT.DB"), other}) {
    EXPECT_TRUE(isRecordFile(path)) << path;
  }
  EXPECT_FALSE(ZqFxFileAccess(JoinPath(folder, "zqacust.db")));
  EXPECT_FALSE(ZqFxFileAccess(JoinPath(folder, "ZQACUST.DB-journal")));
  EXPECT_FALSE(ZqFxFileAccess(PathOf("zqawreg.ini")));
  EXPECT_EQ(Contents("backup.sh"), "#!/bin/sh\n");
}

// A pipe to another program, a spooler say, is written as it stands: nothing waits to read it
// first, which would wait for good.
TEST_F(DestinationTest, AReportGoesIntoAPipeWithoutReadingIt) {
  const std::string pipe = PathOf("spooler.prn");
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
  const int spooler = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(spooler, 0);
  std::promise<void> printed;
  // Lets go of whatever waits to read the pipe, so that the test fails rather than hangs.
  std::jthread watchdog([&pipe, done = printed.get_future()] {
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
    ADD_FAILURE() << "The report waited to read the pipe.";
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
  });
  Print(Ledger);
  SendReportToFile(user, "Text file", pipe);
  user.Answer(Msg::kAskOverwriteOrAppend, "Overwrite");
  EXPECT_TRUE(user.Finished());
  printed.set_value();
  watchdog.join();
  std::string received(size_t{64} * 1024, '\0');
  received.resize(std::max<ssize_t>(read(spooler, received.data(), received.size()), 0));
  close(spooler);
  EXPECT_THAT(received, HasSubstr("Harbour Supply"));
}

TEST_F(DestinationTest, FullDiskStopsTheReportOnce) {
  int lines = 0;
  Print([&](TagRepInfo& report) {
    for (; lines < 100000 && !ReportCheckBreakInfo(report); ++lines) ReportWriteDashes(report, 80);
  });
  ASSERT_EQ(symlink("/dev/full", PathOf("full.PRN").c_str()), 0);
  SendReportToFile(user, "Text file", "full");
  user.Answer(Msg::kAskOverwriteOrAppend, "Append");
  user.Dismiss(Msg::kCannotWriteFile);
  EXPECT_TRUE(user.Finished());
  EXPECT_LT(lines, 100000);
}

TEST_F(DestinationTest, OutputArgumentGivesLinkedHtmlWithoutAsking) {
  const auto linked = [](TagRepInfo& report) {
    Ledger(report);
    const TagHotLink account(LinkKind::kScreen, 120, CArgString().Add("cdno", "1110").text());
    ReportWriteColumns(report, kLedgerColumns, {Linked("Cash", account), kBlank, 5.0}, 1,
                       {LinkKind::kReport, 411, "input='default'"});
  };
  Print(linked, {.output = PathOf("Linked.HTM")});
  ASSERT_TRUE(user.Finished());
  const std::string html = Contents("Linked.HTM");
  EXPECT_THAT(html, HasSubstr("href=\"quillet:120?cdno='1110'\">Cash<"));
  EXPECT_THAT(html, HasSubstr("href=\"quillet:411?input='default'\">5.00<"));
  EXPECT_THAT(html, Not(HasSubstr("Harbour Supply")));

  Print(linked, {.output = PathOf("nowhere/Linked.htm")});
  user.Dismiss("could not be written");
  Print(linked, {.output = "screen"});
  EXPECT_EQ(ReadPreview(user).Line("Cash"), "Cash 5.00");
}

// With no one to ask, a linked page replaces only a page that the program made.
TEST_F(DestinationTest, OutputArgumentReplacesOnlyAPageOfItsOwn) {
  for (int run = 0; run < 2; ++run) {
    Print(Ledger, {.output = PathOf("Linked.HTM")});
    ASSERT_TRUE(user.Finished()) << run;
  }
  // A page made on the screen, without links, is the program's too.
  Print(Ledger);
  SendReportToFile(user, "Plain HTML file", PathOf("Plain.HTM"));
  Print(Ledger, {.output = PathOf("Plain.HTM")});
  ASSERT_TRUE(user.Finished());
  EXPECT_THAT(Contents("Plain.HTM"), HasSubstr("<section>"));
  ASSERT_TRUE(WriteWholeFile(PathOf("Mine.htm"), "mine"));
  Print(Ledger, {.output = PathOf("Mine.htm")});
  user.Dismiss(Msg::kExportFileExists);
  EXPECT_EQ(Contents("Mine.htm"), "mine");
  ASSERT_EQ(symlink(folder.c_str(), PathOf("books.htm.d").c_str()), 0);
  const std::string customers = *ReadWholeFile(JoinPath(folder, "ZQACUST.DB"));
  Print(Ledger, {.output = PathOf("books.htm.d/ZQACUST.DB")});
  user.Dismiss(Msg::kOutputWouldReplaceBooks);
  EXPECT_TRUE(*ReadWholeFile(JoinPath(folder, "ZQACUST.DB")) == customers);
  // A link to a file that is not there yet leads there all the same: here to the log of the
  // company's next save, which a page would make unreadable.
  const std::string log = JoinPath(folder, ".quillet-log");
  ASSERT_FALSE(ZqFxFileAccess(log));
  ASSERT_EQ(symlink(log.c_str(), PathOf("next.htm").c_str()), 0);
  Print(Ledger, {.output = PathOf("next.htm")});
  user.Dismiss(Msg::kOutputWouldReplaceBooks);
  EXPECT_FALSE(ZqFxFileAccess(log));

  // A value is kept whole, so a name of 255 characters is refused rather than cut to another.
  const std::string room(254 - PathOf("").size() - std::string_view(".htm").size(), 'x');
  Print(Ledger, {.output = PathOf(room + ".htm")});
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(ZqFxFileAccess(PathOf(room + ".htm")));
  Print(Ledger, {.output = PathOf(room + "y.htm")});
  user.Dismiss(Msg::kRunValueTooLong);
  EXPECT_FALSE(ZqFxFileAccess(PathOf(room + "y.htm")));
}

TEST_F(DestinationTest, OutputArgumentOnAFullDiskKeepsTheOldPage) {
  Print(Ledger, {.output = PathOf("Linked.HTM")});
  ASSERT_TRUE(user.Finished());
  const std::string old = Contents("Linked.HTM");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit nearlyFull{old.size() * 4, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  Print(
      [](TagRepInfo& report) {
        for (int line = 0; line < 3000; ++line) {
          if (report.pageFull()) ReportNewPage(report);
          ReportWriteText(report, "line " + std::to_string(line), 0);
        }
      },
      {.output = PathOf("Linked.HTM")});
  user.Dismiss("Not all of it could be written");
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(Contents("Linked.HTM"), old);
}

TEST_F(DestinationTest, APdfFileOnAFullDiskKeepsTheOldOne) {
  ASSERT_TRUE(WriteWholeFile(PathOf("ledger.pdf"), "old"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit nearlyFull{2000, usual.rlim_max};
  Print(Ledger);
  user.Fill("Print to:", "Printer");
  user.Fill("Printer:", "PDF");
  user.Press(Key::kF10);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  user.Enter("File name:", "ledger");
  user.Answer("Yes");
  user.Dismiss("Not all of it could be written");
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(Contents("ledger.pdf"), "old");
}

TEST_F(DestinationTest, LongHtmlReportIsWholeAndInOrder) {
  constexpr int kLines = 110000;
  Print([](TagRepInfo& report) {
    for (int line = 0; line < kLines; ++line) {
      if (report.pageFull()) ReportNewPage(report);
      const ReportBlock block(report, report.bodyFont());
      ReportWriteText(report, "#" + std::to_string(line), 0);
    }
  });
  const std::string html = ReportAsFile(user, "HTML file");
  int next = 0;
  for (size_t at = html.find(">#"); at != std::string::npos; at = html.find(">#", at + 1)) {
    ASSERT_EQ(std::atoi(&html[at + 2]), next++);
  }
  EXPECT_EQ(next, kLines);
}

TEST_F(DestinationTest, EmptyOrDiscardedReportShowsNothing) {
  Print(ReportNewPage, {.quiet = true});
  EXPECT_TRUE(user.Finished());
  Print(
      [](TagRepInfo& report) {
        Ledger(report);
        report.discard = true;
      },
      {.quiet = true});
  EXPECT_TRUE(user.Finished());
}

TEST_F(DestinationTest, PrinterThatHasGoneIsReported) {
  user.Start([] {
    TagRepInfo report({.quiet = true, .destination = Destination::kPrinter});
    report.setup.printerName = "Sold last year";
    if (ReportOpen(report, "Ledger")) Ledger(report);
  });
  user.Dismiss("Sold last year");
}

TEST_F(DestinationTest, PreviewPagesAndPrintsARangeInCopies) {
  Print(Ledger);
  user.Press(Key::kEnter);
  EXPECT_TRUE(user.Sees("Page 1 of 2"));
  user.Press(Key::kPageDown, 2);
  EXPECT_TRUE(user.Sees("Page 2 of 2"));
  user.Press(Key::kF5);
  user.Enter("Page:", "3");
  user.Dismiss("from 1 to 2");
  user.Enter("Page:", "1");
  EXPECT_TRUE(user.Sees("Page 1 of 2"));

  user.Press(Key::kF10);
  user.Fill("Printer:", "PDF");
  user.Fill("From page:", "2");
  user.Enter("Copies:", "2");
  user.Enter("File name:", "part");
  user.Press(Key::kEsc);
  EXPECT_THAT(Matches(PdfText(PathOf("part.pdf")), R"(Page no\. \d)"),
              ElementsAre("Page no. 2", "Page no. 2"));
}

// A PDF file is proposed among the user's documents, and then where the last one went; never in
// the program's folder.
TEST_F(DestinationTest, APdfFileIsProposedWhereTheUserKeepsThem) {
  AppGetState().pdfFolder.clear();
  const auto proposed = [this] {
    Print(Ledger);
    user.Fill("Print to:", "Printer");
    user.Fill("Printer:", "PDF");
    user.Press(Key::kF10);
    return user.Read("File name:");
  };
  const std::string first = proposed();
  EXPECT_THAT(first, testing::StartsWith(std::string(std::getenv("HOME")) + "/"));
  EXPECT_THAT(first, Not(testing::StartsWith(FilesGetProgramFolder())));
  const std::string kept = PathOf("kept");
  ASSERT_EQ(mkdir(kept.c_str(), 0700), 0);
  user.Enter("File name:", kept + "/ledger");
  EXPECT_EQ(proposed(), kept + "/Ledger.pdf");
  user.Press(Key::kEsc);
}

TEST_F(DestinationTest, LayoutsFallBackOnTheDefaultPrinterUntilArranged) {
  TagRepSetup used;
  int linesPerPage = 0;
  const auto note = [&](TagRepInfo& report) {
    used = report.setup;
    linesPerPage = report.linesPerPage;
  };
  TagRepInfo labels;
  labels.setup.margins.top = 0;
  EXPECT_FALSE(ReportUpdateLayoutSetup(labels, "Ledger", {.topMargin = true}));

  user.Start([] { ReportEditDefaultPrinter(FilesGetBaseFolder(), AppGetState().stationId); });
  EXPECT_EQ(user.Title(), "Edit Default Printer");
  user.Fill("Paper size:", "Legal");
  user.Fill("Size:", "11");
  user.Fill("Font for:", "Title");
  user.Fill("Italic:", "Yes");
  user.Press(Key::kF10);
  Print(note, {.quiet = true});
  EXPECT_EQ(linesPerPage, 78);
  FontFaces fonts = ReportDefaultFonts();
  fonts[static_cast<size_t>(TagRepFont::kBody)].pointSize = 11;
  fonts[static_cast<size_t>(TagRepFont::kTitle)].italic = true;
  EXPECT_EQ(used.fonts, fonts);

  EXPECT_TRUE(ReportUpdateLayoutSetup(labels, "Ledger", {.topMargin = true}));
  Print(note, {.quiet = true});
  EXPECT_EQ(linesPerPage, 81);

  int testedMargin = 0;
  Print(note, {.keyHandler = [&](const TagRepSetup& setup) { testedMargin = setup.margins.top; }});
  user.Press(Key::kF9);
  user.Fill("Top:", "1.5");
  user.Press(Key::kF10);
  user.Press(Key::kF8);
  user.Press(Key::kEsc);
  EXPECT_EQ(testedMargin, 150);
  EXPECT_FALSE(ReportUpdateLayoutSetup(labels, "Ledger", {.topMargin = true}));
  Print(note, {.quiet = true});
  EXPECT_EQ(linesPerPage, 72);
}

}  // namespace
