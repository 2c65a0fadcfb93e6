#include <fmt/core.h>

#include <random>

#include "base/include/fixed_assets.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "messages/import.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ImportTest : public CompanyTest {
 protected:
  void OpenScreen(std::string_view kind) {
    user.Pick("File", "Import");
    user.Press(Key::kEsc);  // the file chooser
    user.Enter("File selection", kind);
  }
  void Start(std::string_view data) {
    Books::Require(WriteWholeFile(home + "/data.csv", data));
    user.Fill("Path and file name", home + "/data.csv");
    user.Press(Key::kF10);
  }
  void Import(std::string_view kind, std::string_view layout, std::string_view data) {
    Books::Require(WriteWholeFile(folder + "/TEST.IPT", layout));
    OpenScreen(kind);
    user.Enter("Layout file name", "TEST");
    Start(data);
  }

  // A tax code and a terms code of the company, to end a line with.
  std::string Codes() {
    return ',' + books.All<TagTaxTable>(FileNo::kTaxCodes).front().code.str() + ',' +
           books.All<TagTerms>(FileNo::kTerms).front().code.str();
  }
  TagCustVend Customer(std::string_view code) {
    return books.Get<TagCustVend>(FileNo::kCustomers, code);
  }
};

TEST_F(ImportTest, ALayoutIsComposedAndASpreadsheetsFileComesIn) {
  OpenScreen("Customer");
  user.Press(Key::kF3);
  user.Answer(Msg::kAskCreateLayout, "Yes");
  user.Press(Key::kF10);
  user.Dismiss("cannot do without");
  for (const auto* field : {"Code", "Name", "Tax Code", "Terms Code"}) {
    user.Enter("Available Fields", field);
  }
  user.Press(Key::kF8);
  user.Dismiss(Msg::kFieldAlreadySelected);
  user.Press(Key::kF10);
  EXPECT_EQ(*ReadWholeFile(folder + "/CUSIMPDF.IPT"), "22:1,53,2,3.");

  Start(
      "\xEF\xBB\xBF"
      "cafe,\"Café, Inc.\"" +
      Codes() + "\r\n\r\nB,Caf\xE9" + Codes() + "\n");
  user.Dismiss(Msg::kImportFinished);
  EXPECT_EQ(Customer("CAFE").address.name, "Caf\xE9, Inc.");
  EXPECT_EQ(Customer("B").address.name, "Caf\xE9");
  EXPECT_EQ(Customer("B").controlAccount, "1210");
}

TEST_F(ImportTest, AByteOrderMarkIsDroppedAndAZeroCharacterIsABadValue) {
  Import("Customer", "22:1,53,2,3.",
         "\xEF\xBB\xBF"
         "A1,Caf\xE9" +
             Codes());
  user.Dismiss(Msg::kImportFinished);
  EXPECT_EQ(Customer("A1").address.name, "Caf\xE9");

  Import("Customer", "22:1,53,2,3.", std::string("B,Before\0After", 14) + Codes());
  EXPECT_EQ(PreviewReport(user).Line("zero"),
            "1 B A zero character cannot be imported. Remove it from Name Before?After");
  EXPECT_EQ(books.Count(FileNo::kCustomers), 1);

  // A character of a UTF-8 file that the code page lacks would be stored as '?'.
  Import("Customer", "22:1,53,2,3.", "C2,Pay \xE2\x82\xB9" + Codes());
  EXPECT_EQ(PreviewReport(user).Line("store"),
            "1 C2 A character that the books cannot store, shown as ?, must be replaced in Name "
            "Pay ?");
  EXPECT_EQ(books.Count(FileNo::kCustomers), 1);
}

TEST_F(ImportTest, AQuotedFieldGivesBackTheQuotesThatADelimitedFileDoubled) {
  const std::pair<std::string, std::string> names[] = {
      {R"("Joe ""Big"" Diner")", R"(Joe "Big" Diner)"},
      {R"("""Quoted"", with a comma")", R"("Quoted", with a comma)"},
      {R"(12" pans)", R"(12" pans)"},
      {R"("")", ""},
  };
  std::string data;
  for (size_t i = 0; i < std::size(names); ++i) {
    data += fmt::format("C{},{}{}\n", i, names[i].first, Codes());
  }
  Import("Customer", "22:1,53,2,3.", data);
  user.Dismiss(Msg::kImportFinished);
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(Customer(fmt::format("C{}", i)).address.name, names[i].second) << names[i].first;
  }
}

// A code cut to its field would be another's, or the same for two; a name may lose its end.
TEST_F(ImportTest, ACodeLongerThanItsFieldIsRefusedWhereANameIsCut) {
  const std::string name(60, 'n');
  Import("Customer", "22:1,53,2,3.", "LONGCODE00," + name + Codes());
  user.Dismiss(Msg::kImportFinished);
  EXPECT_EQ(Customer("LONGCODE00").address.name.str(), name.substr(0, 40));

  Import("Customer", "22:1,53,2,3.",
         "LONGCODE0001,First" + Codes() + "\nLONGCODE0002,Second" + Codes());
  const PrintedReport report = PreviewReport(user);
  EXPECT_THAT(report.Lines("LONGCODE"),
              ElementsAre("1 Longer than the field can hold: Code LONGCODE0001",
                          "2 Longer than the field can hold: Code LONGCODE0002"));
  EXPECT_THAT(report.Lines("blank"), testing::IsEmpty());
  EXPECT_EQ(books.Count(FileNo::kCustomers), 1);
  EXPECT_EQ(Customer("LONGCODE00").address.name.str(), name.substr(0, 40));
}

// The balance follows from the open invoices, which an import does not write.
TEST_F(ImportTest, ALayoutWrittenByHandTakesOnlyTheFieldsThatTheEditorOffers) {
  Import("Customer", "22:1,53,2,3.", "OWES,Owes" + Codes());
  user.Dismiss(Msg::kImportFinished);
  books.Change<TagCustVend>(FileNo::kCustomers, "OWES", [](auto& it) { it.currentBalance = 250; });

  Import("Customer", "22:1,53,2,3,25.", "OWES,Owes" + Codes() + ",0\nNEW,New" + Codes() + ",900");
  user.Dismiss(Msg::kLayoutFieldUnknown);
  EXPECT_EQ(*Customer("OWES").currentBalance, 250);
  EXPECT_EQ(books.Count(FileNo::kCustomers), 1);
}

TEST_F(ImportTest, RecordsOnFileChangeOnlyInTheLayoutsFieldsAndOnlyWhenAgreed) {
  Import("Customer", "22:1,53,2,3.", "A,Ann" + Codes() + "\rB,Bob" + Codes());
  user.Dismiss(Msg::kImportFinished);

  Import("Customer", "22:1,21.", "A,100\nB,200");
  user.Answer(Msg::kAskExistingRecords, "Ask Each");
  user.Press(Key::kEsc);
  user.Enter("Overwrite it", "Yes");
  user.Dismiss(Msg::kImportFinished);
  EXPECT_EQ(*Customer("A").creditLimit, 0);
  EXPECT_EQ(*Customer("B").creditLimit, 200);
  EXPECT_EQ(Customer("B").address.name, "Bob");

  Import("Customer", "22:1,21.", "A,100");
  user.Cancel(Msg::kAskExistingRecords);
  EXPECT_EQ(*Customer("A").creditLimit, 0);
}

TEST_F(ImportTest, ProblemsArePrintedAndNothingIsWritten) {
  Import("Vendor", "66:1,21,61,2,3.", "GOOD,1," + Codes() + "\n\nBAD,1x,555,NOTAX,\n,," + Codes());
  const PrintedReport report = PreviewReport(user);
  EXPECT_THAT(report.Lines("BAD"),
              ElementsAre("3 BAD Not a plain number: Credit Limit 1x", HasSubstr("Phone 1"),
                          "3 BAD The tax code is not on file. Tax NOTAX",
                          HasSubstr("terms code is blank")));
  EXPECT_EQ(report.Line("The code is blank"), "4 The code is blank.");
  EXPECT_EQ(books.Count(FileNo::kVendors), 0);
}

// The headings stand over their columns on the page but stay out of a delimited file, and a
// problem without a related file or field leaves those columns out.
TEST_F(ImportTest, TheProblemReportSetsOutItsColumnsAndLeavesOutWhatIsNotGiven) {
  const std::string data =
      "BAD,1,555,NOTAX," + Codes().substr(Codes().rfind(',') + 1) + "\n,," + Codes();
  Import("Vendor", "66:1,21,61,2,3.", data);
  const std::vector<std::string> rows = PreviewReport(user).pages.at(0);
  const auto upper = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("Import") != row.npos; });
  ASSERT_GE(rows.end() - upper, 4);
  for (const auto& [text, column] :
       {std::pair<std::string_view, size_t>{"Import", 1}, {"Product", 12}, {"Related", 98}}) {
    EXPECT_EQ(upper->find(text), column) << text;
  }
  EXPECT_EQ(upper->rfind("Related"), 113U);
  const std::string& lower = *(upper + 1);
  for (const auto& [text, column] : {std::pair<std::string_view, size_t>{"Record", 1},
                                     {"Code", 12},
                                     {"Problem Description", 27},
                                     {"File", 98},
                                     {"Field", 113}}) {
    EXPECT_EQ(lower.find(text), column) << text;
  }
  EXPECT_EQ(*(upper + 2), ' ' + std::string(6, '-') + std::string(5, ' ') + std::string(14, '-') +
                              ' ' + std::string(70, '-') + ' ' + std::string(14, '-') + ' ' +
                              std::string(20, '-'));
  const std::string problem = *std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("NOTAX") != row.npos; });
  EXPECT_EQ(problem.find("1 "), 1U);
  EXPECT_EQ(problem.find("BAD"), 12U);
  EXPECT_EQ(problem.find("The tax code"), 27U);
  EXPECT_EQ(problem.find("Tax "), 98U);
  EXPECT_EQ(problem.find("NOTAX"), 113U);

  Import("Vendor", "66:1,21,61,2,3.", data);
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file, testing::Not(HasSubstr("Related")));
  EXPECT_THAT(file, HasSubstr("1,\"BAD\",\"The tax code is not on file.\",\"Tax\",\"NOTAX\"\r\n"));
  EXPECT_THAT(file, HasSubstr("2,\"\",\"The code is blank.\"\r\n"));
}

TEST_F(ImportTest, ABadFileOrLayoutGivesItsMessageAndWritesNothing) {
  const std::pair<std::string, MessageId> files[] = {
      {"A" + Codes() + "\nB,X", Msg::kLineHasTooFewFields},
      {"A" + Codes() + ",", Msg::kLineHasTooManyFields},
      {"A" + Codes() + "\n" + std::string(3000, 'x'), Msg::kImportLineTooLong},
      {"\n \n", Msg::kDataFileIsEmpty},
  };
  for (const auto& [data, message] : files) {
    Import("Customer", "22:1,2,3.", data);
    user.Dismiss(message);
  }
  EXPECT_EQ(books.Count(FileNo::kCustomers), 0);

  Import("Customer", "66:1.", "A");
  user.Dismiss(Msg::kLayoutOfOtherKind);
  for (const auto* layout : {"22:.", "22:01.", "22:1,2"}) {
    Books::Require(WriteWholeFile(folder + "/TEST.IPT", layout));
    user.Press(Key::kF10);
    user.Dismiss(Msg::kLayoutIsDamaged);
  }
  user.Fill("Layout file name", "../X");
  user.Press(Key::kF3);
  user.Dismiss(Msg::kLayoutNameIsBlank);
}

TEST_F(ImportTest, RandomBytesInEveryKindOfFieldAreRefused) {
  std::mt19937 random(7);
  std::string data;
  for (int field = 1; field <= 700; ++field) {
    for (int length = random() % 70; length > 0; --length)
      data += static_cast<char>(45 + random() % 211);
    data += field % 7 == 0 ? '\n' : ',';
  }
  Import("Fixed Asset", "9:1,2,13,15,19,22,8.", data);
  EXPECT_LE(PreviewReport(user).pages.size(), 11u);
  EXPECT_EQ(books.Count(FileNo::kFixedAssets), 0);
}

TEST_F(ImportTest, StockFiguresAndTheOtherKindsCodesAreProtected) {
  AddProduct({.code = "MUG", .units = 4, .cost = 2});
  AddService({.code = "REPAIR"});
  Import("Product", "43:1,33,43.", "MUG,12,3\nREPAIR,1,0");
  user.Answer(Msg::kAskExistingRecords, "Overwrite All");
  const PrintedReport report = PreviewReport(user);
  EXPECT_THAT(report.Lines("MUG"), ElementsAre(HasSubstr("fraction"), HasSubstr("average cost")));
  EXPECT_THAT(report.Line("REPAIR"), HasSubstr("A service already"));

  Import("Service", "52:1,12,14.", "FIT,1,45.5");
  user.Dismiss(Msg::kImportFinished);
  EXPECT_EQ(*ServiceOnFile("FIT").price, 45.5);
}

// Cut to the ten characters of an account, EAST1 and EAST2 would both post to 410100EAST.
TEST_F(ImportTest, ADepartmentWhoseAccountWouldBeCutIsAProblem) {
  books.ChangeSettings<TagInterface>([](TagInterface& interface) {
    interface.departmentalization = Departmentalization::kByInventory;
    interface.accounts[InterfaceAccount::kSales] = "410100";
  });
  Import("Service", "52:1,3.", "FIT,EAST1\nFIX,EAST2");
  const PrintedReport report = PreviewReport(user);
  EXPECT_THAT(report.Line("FIT"), HasSubstr("would be longer than ten characters"));
  EXPECT_THAT(report.Line("FIX"), HasSubstr("would be longer than ten characters"));
  EXPECT_EQ(books.Count(FileNo::kServices), 0);
}

TEST_F(ImportTest, AnAssetGetsItsRetireDateAndBookValue) {
  Import("Fixed Asset", "9:1,13,15,19,8,9,10,23,24.",
         "VAN,O,1/31/24,60,1110,1110,1110,900,100.5\nLAND,N,1/1/20,9,1110,,,50,0");
  user.Dismiss(Msg::kImportFinished);
  auto van = books.Get<TagFixedAsset>(FileNo::kFixedAssets, "VAN");
  EXPECT_EQ(*van.retireDate, Date(2029, 1, 31));
  EXPECT_EQ(*van.bookValue, 799.5);
  // The months to come are counted as the screen counts them, so that each month books its part.
  EXPECT_EQ(*van.generationsAvailable, 60);
  EXPECT_EQ(FixedAssetDepreciateOne(van, Date(2024, 2, 29), {}).amount, 15);
  EXPECT_EQ(*books.Get<TagFixedAsset>(FileNo::kFixedAssets, "LAND").generationsAvailable, 0);
  EXPECT_EQ(books.Get<TagFixedAsset>(FileNo::kFixedAssets, "LAND").originalValueAccount, "");

  // An asset on file is never passed over in silence, and one that depreciates needs its accounts.
  Import("Fixed Asset", "9:1,19,8,9,10.", "VAN,60,1110,1110,1110\nSAW,12,1110,,1110");
  user.Answer(Msg::kAskExistingRecords, "Skip All");
  const PrintedReport report = PreviewReport(user);
  EXPECT_THAT(report.Lines("VAN"), testing::SizeIs(1));
  EXPECT_THAT(report.Lines("SAW"), ElementsAre("2 SAW The account is not on file. Accounts"));
  EXPECT_EQ(books.Count(FileNo::kFixedAssets), 2);
}

}  // namespace
