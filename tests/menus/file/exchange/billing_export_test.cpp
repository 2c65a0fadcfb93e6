#include "menus/file/exchange/billing_export.h"

#include <filesystem>
#include <map>

#include "base/include/messages.h"
#include "base/include/records/host_defaults.h"
#include "base/include/status_window.h"
#include "messages/common.h"
#include "messages/import.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::vector<std::string> Records(std::string_view file) {
  auto records = Split(file, "\r\n");
  EXPECT_EQ(records.back(), "");
  records.pop_back();
  return records;
}

TEST(BillingRecordTest, AReturnIsWrittenWithTheSignsTheHostBooksItBy) {
  TagDocHdr header;
  header.key = {DocClass::kReturn, Text<11>("R-7"), 0};
  header.deleted = false;
  header.subtotal = 40;
  header.total = 43.2;
  header.taxes[0].amount = 3.2;
  header.taxes[0].rate = 8;
  header.totalWeight = 1.25;
  header.billTo.name = "Alder & Sons";
  const auto fields = Split(ExportBuildHeader({}, header, TagTerms(), 7), ",");
  ASSERT_EQ(fields.size(), 56u);
  EXPECT_THAT(
      std::vector(fields.begin(), fields.begin() + 8),
      ElementsAre("H", "\"R-7\"", "\"1\"", "0", "\"\"", "\"\"", "\"Alder & Sons\"", "\"\""));
  EXPECT_EQ(fields[17], "8.000");
  EXPECT_EQ(fields[31], "-40.00");
  EXPECT_EQ(fields[32], "-3.20");
  EXPECT_EQ(fields[33], "-43.20");
  EXPECT_EQ(fields[45], "7");
  EXPECT_EQ(fields[51], "1.2500");  // the weight keeps its sign
}

TEST(BillingRecordTest, LinesOfEachKind) {
  TagDocLine code;
  code.key = {DocClass::kInvoice, Text<11>("5"), 0};
  code.kind = DocLineKind::kCode;
  code.item = "C  FRT";
  code.extendedAmount = 12.5;
  code.shipped = 3;
  const auto codeFields = Split(ExportBuildLine({';', '\''}, code, {}), ";");
  ASSERT_EQ(codeFields.size(), 25u);
  EXPECT_THAT(std::vector(codeFields.begin() + 4, codeFields.begin() + 6),
              ElementsAre("C", "'FRT'"));
  EXPECT_EQ(codeFields[9], "1.0000");    // one of it, whatever the quantity
  EXPECT_EQ(codeFields[10], "12.5000");  // priced at its amount
  EXPECT_EQ(codeFields[19], "1");
  EXPECT_EQ(codeFields[20], "1");

  TagDocLine product = code;
  product.key.docClass = DocClass::kReturn;
  product.kind = DocLineKind::kProduct;
  product.item = "GONE";
  product.price = 4.5;
  product.unitCost = 0.125;
  product.serialLinkId = 9;
  const auto productFields = Split(ExportBuildLine({',', 0}, product, {}), ",");
  EXPECT_EQ(productFields[5], "GONE");  // no marker: the text as it stands
  EXPECT_EQ(productFields[9], "-3.0000");
  EXPECT_EQ(productFields[14], "-12.50");
  EXPECT_EQ(productFields[18], "-0.125000000000");
  EXPECT_EQ(productFields[22], "Y");
  EXPECT_EQ(productFields[24], "3\r\n");  // a product that is gone
}

class BillingExportTest : public SampleCompanyTest {
 protected:
  std::string Path() const { return home + "/billing.txt"; }

  void Open() {
    user.Pick("File", "Export Billing");
    user.Press(Key::kEsc);  // the file chooser
  }
  // All the documents of March.
  void Export(std::string_view reference, bool reexport = false) {
    Open();
    if (reexport) user.Fill("Re-export", "Yes");
    user.Fill("Path and file name", Path());
    user.Fill("Export reference #", reference);
    if (!reexport) {
      user.Fill("From date", "03/01/26");
      user.Fill("To date", "03/31/26");
      user.Fill("Field delimiter", "|");  // the sample's addresses hold commas
    }
    const bool exists = ZqFxFileAccess(Path());
    user.Press(Key::kF10);
    if (exists) user.Answer(Msg::kAskReplaceExportFile, "Yes");
  }
  std::string Exported(std::string_view reference, bool reexport = false) {
    Export(reference, reexport);
    user.Answer(Msg::kBillingExportFinished, "Continue");
    return *ReadWholeFile(Path());
  }
  void Purge(std::string_view from, std::string_view to) {
    Open();
    user.Press(Key::kF7);
    user.Fill("From date", from);
    user.Fill("To date", to);
    user.Press(Key::kF10);
    user.Answer(Msg::kAskPurgeExportReferences, "Yes");
    user.Press(Key::kEsc);
    user.Answer("Yes");  // leave the screen
  }
  std::map<std::string, int32_t> Marks() {
    std::map<std::string, int32_t> marks;
    for (const auto& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
      marks[static_cast<char>(header.key.docClass) + header.key.number.str()] = header.exportMark;
    }
    return marks;
  }
};

TEST_F(BillingExportTest, EachDocumentGoesOutOnceAndAgainAfterItsReferenceIsPurged) {
  const std::string first = Exported("41");
  const auto records = Records(first);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().substr(0, 36), "@|\"QuilletHOST\"|\"Quillet Accounting\"");
  std::map<char, int> counts;
  std::vector<std::string> totals;  // of each document: its number and total
  for (const auto& record : records) {
    const auto fields = Split(record, "|");
    ++counts[record.front()];
    const std::map<char, size_t> kFields = {{'@', 5}, {'H', 56}, {'D', 25}, {'S', 9}};
    EXPECT_EQ(fields.size(), kFields.at(record.front())) << record;
    if (record.front() == 'H') totals.push_back(fields[1] + ' ' + fields[33]);
  }
  std::vector<std::string> expected;
  for (const auto& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
    EXPECT_EQ(header.exportMark, 41);
    const double sign = header.key.docClass == DocClass::kReturn ? -1 : 1;
    expected.push_back('"' + header.key.number.str() + "\" " + ZqFxNumToText(sign * header.total));
  }
  EXPECT_THAT(totals, testing::UnorderedElementsAreArray(expected));
  EXPECT_GT(counts['D'], counts['H']);

  Export("42");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(*ReadWholeFile(Path()), first);  // what the empty run made is not kept

  std::filesystem::remove(Path());
  EXPECT_EQ(Exported("41", true), first);

  Purge("03/01/26", "03/10/26");
  const auto marks = Marks();
  EXPECT_EQ(marks.at("I0000000001"), 0);  // dated the 3rd
  EXPECT_EQ(marks.at("I0000000004"), 41);
  const auto again = Records(Exported("43"));
  EXPECT_EQ(std::count_if(again.begin(), again.end(),
                          [](const std::string& r) { return r.starts_with("H|"); }),
            std::count_if(marks.begin(), marks.end(), [](const auto& m) { return m.second == 0; }));
  EXPECT_EQ(Marks().at("I0000000001"), 43);
}

TEST_F(BillingExportTest, TheRunSaysWhatItDoesAndTheReferenceIsFoundAmongTheDocuments) {
  enum Field { kAction = 1, kRecordType, kRecordCode, kHeaders };
  std::map<int, std::vector<std::string>> shown;
  StatusSetCallback([&](int field, std::string_view text) { shown[field].emplace_back(text); });
  Exported("41");
  StatusSetCallback({});
  const auto texts = ZqFxMsgLoadLines(Lines::kBillingExportTexts);
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_THAT(shown[kAction], IsSupersetOf({texts[0], texts[1], texts[2], texts[4]}));
  EXPECT_THAT(shown[kRecordType], IsSupersetOf({texts[8], texts[9]}));
  EXPECT_THAT(shown[kRecordCode], Contains("0000000001" + texts[7]));
  EXPECT_THAT(shown[kHeaders], Contains("1"));

  // Every document read is shown, though all went out before.
  shown.clear();
  StatusSetCallback([&](int field, std::string_view text) { shown[field].emplace_back(text); });
  Export("42");
  user.Dismiss(Msg::kNothingToReport);
  StatusSetCallback({});
  EXPECT_THAT(shown[kRecordCode], Contains("0000000004" + texts[7]));

  Open();
  user.Fill("Export reference #", "1");
  user.Press(Key::kF5);
  EXPECT_EQ(user.Title(), "Look Up Invoices");
  // Type, number, sequence, code, date and the export's reference.
  EXPECT_THAT(user.Rows(),
              Contains(ElementsAre("I", "0000000004", "0", "HEARTH", "03/12/26", "41")));
  user.Choose("0000000004");
  EXPECT_EQ(ZqFxStrTrim(user.Read("Export reference #")), "41");
}

TEST_F(BillingExportTest, AFileThatCannotBeFinishedLeavesEveryDocumentUnmarked) {
  // A disk that is always full.
  const ExportSettings run{.reference = 9, .path = "/dev/full", .to = Date(2026, 12, 31)};
  user.Start([&] { EXPECT_FALSE(ExportDocuments(run)); });
  user.Dismiss("no document was marked as exported");
  EXPECT_TRUE(user.Finished());
  for (const auto& [document, mark] : Marks()) EXPECT_EQ(mark, 0) << document;
}

TEST_F(BillingExportTest, AReexportThatCannotReadADocumentSaysSoAndDoesNotFinish) {
  Exported("41");
  const TagDocHdr last = books.All<TagDocHdr>(FileNo::kBillingHeaders).back();
  books.Damage<TagDocHdr>(FileNo::kBillingHeaders,
                          {last.key.docClass, last.key.number, last.key.sequence});
  Export("41", true);
  user.Dismiss(std::filesystem::path(FileGetPath(FileNo::kBillingHeaders)).filename().string());
  EXPECT_FALSE(user.SeesBox()) << user.Screen();  // no word of an export that finished
}

TEST_F(BillingExportTest, TheScreenRefusesWhatCannotBeExported) {
  Open();
  user.Fill("Path and file name", home);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kExportPathIsFolder);
  user.Fill("Path and file name", home + "/none/billing.txt");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kExportFolderUnreachable);
  // A name longer than the disk allows cannot be looked at; a path longer than the program keeps
  // would be cut.
  user.Fill("Path and file name", home + '/' + std::string(256, 'x'));
  user.Press(Key::kF10);
  user.Dismiss(Msg::kExportPathIsFolder);
  const std::string deep = home + '/' + std::string(200, 'd') + '/' + std::string(60, 'e');
  ASSERT_TRUE(ZqFxDirCreate(deep));
  user.Fill("Path and file name", deep + "/billing.txt");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kExportPathTooLong);
  const std::string customers = JoinPath(folder, "ZQACUST.DB");
  const auto size = FileSize(customers);
  user.Fill("Path and file name", customers);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kOutputWouldReplaceBooks);
  EXPECT_EQ(FileSize(customers), size);
  user.Fill("Path and file name", Path());
  user.Fill("Export reference #", "0");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kExportReferenceIsZero);
  user.Fill("Export reference #", "5");
  user.Fill("To date", "02/01/26");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_FALSE(ZqFxFileAccess(Path()));
  EXPECT_EQ(books.Settings<TagHostDefaults>().exportReference, 5);
}

TEST_F(BillingExportTest, RunByAnotherProgramItExportsByTheLastSettings) {
  ASSERT_TRUE(SettingsHostDefaultsWrite({.exportReference = 77,
                                         .fromDate = Date(2026, 3, 1),
                                         .toDate = Date(2026, 3, 31),
                                         .fieldDelimiter = ',',
                                         .stringMarker = '"'}));
  const auto run = [&](const std::string& path) {
    StartProgram(
        {folder, "--embedded", "--command", "115", "--arguments", "output='" + path + "'"});
  };
  const auto unmark = [&] {
    user.Start([] { ExportPurgeRun(Date(2026, 1, 1), Date(2026, 12, 31)); });
    ASSERT_TRUE(user.Finished());
  };
  run(Path());
  EXPECT_EQ(exitStatus, 0);
  EXPECT_TRUE(ReadWholeFile(Path())->starts_with("@,\"QuilletHOST\""));
  for (const auto& [document, mark] : Marks()) EXPECT_EQ(mark, 77) << document;

  // With no one to ask, it replaces nothing that it did not write, nor keeps a name cut short.
  unmark();
  ASSERT_TRUE(WriteWholeFile(home + "/notes.txt", "mine"));
  const auto bytes = [](const std::string& path) {
    const auto read = ReadWholeFile(path);
    return read ? *read : "none";
  };
  const std::string longest(255 - home.size() - 1, 'x');
  const std::pair<std::string, MessageId> kRefused[] = {
      {JoinPath(folder, "ZQACUST.DB"), Msg::kOutputWouldReplaceBooks},
      {JoinPath(folder, "../" + PathName(folder) + "/zqacust.db"), Msg::kOutputWouldReplaceBooks},
      {FileGetPath(FileNo::kCompanyList), Msg::kOutputWouldReplaceBooks},
      {home + "/notes.txt", Msg::kExportFileExists},
      {home + '/' + longest, Msg::kRunValueTooLong},
  };
  for (const auto& [path, message] : kRefused) {
    const std::string before = bytes(path);
    run(path);
    user.Dismiss(message);
    EXPECT_TRUE(bytes(path) == before) << path;
  }
  EXPECT_FALSE(ZqFxFileAccess(home + '/' + longest.substr(1)));
  for (const auto& [document, mark] : Marks()) EXPECT_EQ(mark, 0) << document;
  run(Path());
  EXPECT_EQ(exitStatus, 0);
  for (const auto& [document, mark] : Marks()) EXPECT_EQ(mark, 77) << document;
}

}  // namespace
