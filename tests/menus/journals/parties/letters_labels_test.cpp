#include <fmt/core.h>

#include <fstream>

#include "base/include/catalogue.h"
#include "base/include/records/label_defaults.h"
#include "menus/journals/parties/party_reports.h"
#include "messages/document_forms.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

// The pages of a text file, without their blank ends.
std::vector<std::vector<std::string>> PagesOf(const std::string& file) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  const auto endLine = [&] {
    pages.back().push_back(ZqFxStrTrim(line, Trim::kRight));
    line.clear();
  };
  for (const char character : file) {
    if (character == '\n') endLine();
    if (character == '\f') {
      if (!line.empty()) endLine();
      pages.emplace_back();
    }
    if (character != '\r' && character != '\n' && character != '\f') line += character;
  }
  if (!line.empty()) endLine();
  for (auto& page : pages) {
    while (!page.empty() && page.back().empty()) page.pop_back();
  }
  std::erase_if(pages, [](const auto& page) { return page.empty(); });
  return pages;
}

class LettersLabelsTest : public CompanyTest {
 protected:
  void Start(CommandId command) {
    user.Start([=] { CustVendLabelsLetters(command); });
  }
  PrintedReport Print() {
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
  static void WriteLayout(std::string_view name, std::string_view text) {
    std::ofstream(JoinPath(FilesGetDataFolder(), name)) << text;
  }
};

TEST_F(LettersLabelsTest, EachCopyOfALetterStartsItsOwnPage) {
  AddCustomer({.code = "ABLE", .name = "Able Hardware"});
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  ASSERT_TRUE(customers.Open());
  auto able = customers.Find("ABLE");
  able->address.address1 = "12 Main Street";
  able->address.city = "Millhaven";
  able->address.state = "OH";
  able->address.zip = "44699";
  ASSERT_TRUE(customers.Update(*able));
  customers.Close();
  Start(CommandId::kCustomerLetters);
  user.Fill("Copies", "3");
  const PrintedReport report = Print();

  ASSERT_EQ(report.pages.size(), 3);
  const PrintedReport first{.pages = {report.pages[0]}};
  // The empty second address line is closed up.
  const auto& page = report.pages[0];
  const auto street = std::ranges::find(page, "12 Main Street", [](const std::string& line) {
    return std::string(ZqFxStrTrim(line));
  });
  ASSERT_NE(street, page.end());
  EXPECT_EQ(ZqFxStrTrim(*(street + 1)), "Millhaven OH 44699");
  EXPECT_EQ(first.Line("Dear"), "Dear Able Hardware:");
  EXPECT_EQ(first.Line("Thank you"),
            "Thank you for your business. Your account with us stands as follows:");
  EXPECT_EQ(report.Lines("Sincerely").size(), 3);
}

TEST_F(LettersLabelsTest, TheShippedLetterGreetsTheContactOfABusiness) {
  AddCustomer({.code = "ALDER", .name = "Alder Street Bistro"});
  AddCustomer({.code = "BIRCH", .name = "Birch Lane Cafe"});  // without a contact
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  ASSERT_TRUE(customers.Open());
  auto alder = customers.Find("ALDER");
  alder->address.contact = "Maria Alder";
  alder->address.address1 = "4 Alder Street";
  ASSERT_TRUE(customers.Update(*alder));
  customers.Close();
  Start(CommandId::kCustomerLetters);
  const PrintedReport report = Print();

  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_EQ(PrintedReport{.pages = {report.pages[0]}}.Line("Dear"), "Dear Maria Alder:");
  EXPECT_EQ(PrintedReport{.pages = {report.pages[1]}}.Line("Dear"), "Dear Birch Lane Cafe:");
}

TEST_F(LettersLabelsTest, AmountsOfALetterStandAtTheRightOfTheirFields) {
  AddCustomer({.code = "ABLE", .name = "Able Hardware"});
  AddReceivable({.code = "ABLE", .invoice = "1", .amount = 1564.25, .due = {2026, 4, 1}});
  WriteLayout("CUSTLETT.FMT", "Balance   {BALANCE...}\nPast due  {PAST_DUE..}\n");
  Start(CommandId::kCustomerLetters);
  const PrintedReport report = Print();
  ASSERT_EQ(report.pages.size(), 1);
  const auto endOf = [&](std::string_view text) {
    const auto line = std::ranges::find_if(report.pages[0], [&](const std::string& printed) {
      return printed.find(text) != std::string::npos;
    });
    return line == report.pages[0].end() ? std::string::npos : line->find(text) + text.size();
  };
  EXPECT_NE(endOf("1564.25"), std::string::npos);
  EXPECT_EQ(endOf(" 0.00"), endOf("1564.25"));
}

// What is too wide for its field moves the layout's text after it, and a text narrower than its
// variable is cut to its field; nothing is covered, and a value prints as it is stored.
TEST_F(LettersLabelsTest, AValueTooWideForItsFieldMovesWhatFollowsIt) {
  FixClock({2026, 3, 9}, {.hour = 14, .minute = 5});
  AddCustomer({.code = "COL", .name = "Col\xB7legi Verd Hardware"});
  AddReceivable({.code = "COL", .invoice = "1", .amount = 12345678.9, .due = {2026, 4, 1}});
  WriteLayout("CUSTLETT.FMT",
              "Owing {BALANCE.}; thanks\n"
              "Owing {BALANCE..}; thanks\n"
              "{BALANCE.}due\n"
              "Hi {SAL........} Thanks!\n"
              "At {S_TIME}end\n"
              "To {NAME.......} now\n");
  const std::vector<std::string> expected = {"Owing 12345678.90 ; thanks",
                                             "Owing 12345678.90; thanks",
                                             "12345678.90 due",
                                             "Hi Dear Col\xB7legi Verd Hardware: Thanks!",
                                             "At 02:05:00 PM end",
                                             "To Col\xB7legi Verd now"};
  Start(CommandId::kCustomerLetters);
  EXPECT_EQ(Print().Lines(), expected);

  Start(CommandId::kCustomerLetters);
  user.Press(Key::kF10);
  std::vector<std::string> lines;
  for (const auto& page : PagesOf(ReportAsFile(user, "Text file"))) {
    for (const std::string& line : page) {
      // The file is in UTF-8.
      if (!line.empty()) lines.push_back(SingleSpaced(*FromUtf8(line)));
    }
  }
  EXPECT_EQ(lines, expected);

  // A label places its values by the same rule, within its width.
  WriteLayout("CVLABEL.FMT", "Owing {BALANCE.}; thanks\n{BALANCE.}due\nAt {S_TIME}end\n");
  Start(CommandId::kCustomerLabels);
  EXPECT_THAT(Print().Lines(),
              ElementsAre("Owing 12345678.90 ; thanks", "12345678.90 due", "At 02:05:00 PM end"));
}

// With blank lines suppressed, the country moves up only into a line that the layout prints.
TEST_F(LettersLabelsTest, TheCountryStaysWhereTheLayoutPrintsIt) {
  AddCustomer({.code = "ABLE", .name = "Able Hardware"});
  books.Change<TagCustVend>(FileNo::kCustomers, "ABLE", [](TagCustVend& able) {
    able.address.address1 = "12 Main Street";
    able.address.country = "Canada";
  });
  const std::pair<std::string_view, std::vector<std::string>> layouts[] = {
      {"{NAME..........}\n{ADDR1.........}\n{CNTRY.........}\n",
       {"Able Hardware", "12 Main Street", "Canada"}},
      {"{NAME..........}\n{ADDR1.........}\n{ADDR2.........}\n{CNTRY.........}\n",
       {"Able Hardware", "12 Main Street", "Canada"}},
  };
  for (const auto& [layout, lines] : layouts) {
    SCOPED_TRACE(layout);
    for (const auto& [command, file] : {std::pair{CommandId::kCustomerLetters, "CUSTLETT.FMT"},
                                        std::pair{CommandId::kCustomerLabels, "CVLABEL.FMT"}}) {
      WriteLayout(file, layout);
      Start(command);
      EXPECT_EQ(Print().Lines(), lines);
    }
  }
}

TEST_F(LettersLabelsTest, ALineWithAnUnknownFieldIsLeftOutAndReported) {
  AddCustomer({.code = "ABLE", .name = "Able Hardware"});
  WriteLayout("CUSTLETT.FMT", "To {NAME.........}\n{NOSUCH....}\nKind regards\n");
  Start(CommandId::kCustomerLetters);
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss("line 2");
  const PrintedReport report = ReadPreview(user);
  EXPECT_THAT(report.Lines(), ElementsAre("To Able Hardware", "Kind regards"));
}

TEST_F(LettersLabelsTest, LabelsFillTheRowsOfTheStockAcrossAndDown) {
  for (const char* code : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}) {
    AddVendor({.code = code, .name = code});
  }
  Start(CommandId::kVendorLabels);
  user.Fill("Label type", "Avery 5160 Laser");
  const PrintedReport report = Print();

  ASSERT_EQ(report.pages.size(), 1);
  const auto& page = report.pages[0];
  // Three across, 28 characters apart from column 1; a row every six lines from the second.
  for (const auto& [line, column, name] : {std::tuple{1, 1, "A1"},
                                           {1, 29, "A2"},
                                           {1, 57, "A3"},
                                           {7, 1, "A4"},
                                           {7, 29, "A5"},
                                           {7, 57, "A6"},
                                           {13, 1, "A7"}}) {
    SCOPED_TRACE(name);
    ASSERT_GT(page.size(), size_t(line));
    EXPECT_EQ(page[line].substr(column, 2), name);
  }
  EXPECT_EQ(page[13].find('A', 3), std::string::npos);
}

// A run keeps its own label stock, and only over what it read: another station's product labels
// stay as it left them, and its change to this stock meanwhile is said and kept.
TEST_F(LettersLabelsTest, ARunSavesOnlyItsOwnStockAndNeverOverAnotherStationsChange) {
  AddVendor({.code = "A1", .name = "A1"});
  const auto theirs = [this](LabelKind kind, int lines) {
    books.ChangeSettings<TagLabelDefaults>(
        [=](auto& defaults) { defaults.stocks[kind].linesPerLabel = static_cast<int16_t>(lines); });
  };
  Start(CommandId::kVendorLabels);
  theirs(LabelKind::kProduct, 9);
  Print();
  EXPECT_EQ(*books.Settings<TagLabelDefaults>().stocks[LabelKind::kProduct].linesPerLabel, 9);

  Start(CommandId::kVendorLabels);
  user.Fill("Label type", "Avery 5160 Laser");
  theirs(LabelKind::kCustVend, 8);
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(*books.Settings<TagLabelDefaults>().stocks[LabelKind::kCustVend].linesPerLabel, 8);
  EXPECT_EQ(*books.Settings<TagLabelDefaults>().stocks[LabelKind::kProduct].linesPerLabel, 9);
  user.Press(Key::kEsc);
  while (!user.Finished() && user.SeesBox()) user.Answer("Yes");
}

// A file takes a row of labels whole, at the row's height, as the page shows it.
TEST_F(LettersLabelsTest, LabelsSentToAFileKeepTheirRowsAndColumns) {
  for (const char* code : {"A1", "A2", "A3", "A4", "A5", "A6", "A7"}) {
    AddVendor({.code = code, .name = code});
    AddCustomer({.code = code, .name = code});
  }
  const auto lineOf = [](const std::string& file, std::string_view name) {
    return std::ranges::count(file.substr(0, file.find(name)), '\n');
  };
  for (const auto& run : {std::pair{CommandId::kVendorLabels, "Avery 5160 Laser"},
                          {CommandId::kCustomerLabels, "Standard Label"}}) {
    const CommandId command = run.first;
    const char* stock = run.second;
    SCOPED_TRACE(stock);
    const auto start = [&] {
      Start(command);
      user.Fill("Label type", stock);
      user.Press(Key::kF10);
    };
    start();
    const PrintedReport preview = PreviewReport(user);
    start();
    const std::string text = ReportAsFile(user, "Text file");
    EXPECT_EQ(PagesOf(text), preview.pages);
    for (const std::string_view kind : {"Delimited file", "Plain HTML file"}) {
      SCOPED_TRACE(kind);
      start();
      const std::string file = ReportAsFile(user, kind);
      // Labels across share their line, and each row keeps its height.
      EXPECT_EQ(lineOf(file, "A2") - lineOf(file, "A1"), lineOf(text, "A2") - lineOf(text, "A1"));
      EXPECT_EQ(lineOf(file, "A4") - lineOf(file, "A1"), lineOf(text, "A4") - lineOf(text, "A1"));
    }
  }
}

// A letter or label layout with nothing to print says so, and the run does not start.
TEST_F(LettersLabelsTest, ALayoutThatPrintsNothingIsRefused) {
  AddCustomer({.code = "ABLE", .name = "Able Hardware"});
  const std::pair<CommandId, std::string_view> kRuns[] = {
      {CommandId::kCustomerLabels, "CVLABEL.FMT"}, {CommandId::kCustomerLetters, "CUSTLETT.FMT"}};
  for (const auto& [command, file] : kRuns) {
    for (const std::string_view layout : {"", "{COND}\n", "{COND}\n\n  \n"}) {
      SCOPED_TRACE(fmt::format("{} {}", file, layout));
      WriteLayout(file, layout);
      Start(command);
      user.Press(Key::kF10);
      user.Dismiss(Msg::kFormLayoutPrintsNothing);
      EXPECT_TRUE(user.Finished());
    }
  }
}

TEST_F(LettersLabelsTest, SortingByNameWithARankGoesByTheRankFirst) {
  for (const auto& [code, name, zip] : {std::tuple{"V1", "Cobalt", "44100"},
                                        {"V2", "Amber", "44200"},
                                        {"V3", "Birch", "44100"},
                                        {"V4", "Dune", "44300"}}) {
    AddVendor({.code = code, .name = name});
    DataFile<TagCustVend> vendors{FileNo::kVendors};
    ASSERT_TRUE(vendors.Open());
    auto stored = vendors.Find(code);
    stored->address.zip = zip;
    ASSERT_TRUE(vendors.Update(*stored));
  }
  WriteLayout("CVLABEL.FMT", "{NAME.......}\n");
  Start(CommandId::kVendorLabels);
  user.Fill("Sort by", "Vendor Name");
  user.Fill("Rank by", "Zip Code");
  EXPECT_THAT(Print().Lines(), ElementsAre("Birch", "Cobalt", "Amber", "Dune"));
}

}  // namespace
