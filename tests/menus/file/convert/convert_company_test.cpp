#include "menus/file/convert/convert_company.h"

#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "base/include/data_file.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"
#include "base/include/settings.h"
#include "menus/file/convert/record_copies.h"
#include "menus/file/convert/settings_steps.h"
#include "menus/file/opening/company_entry.h"
#include "menus/file/opening/open_commands.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/strings.h"
#include "tests/support/installed_test.h"
#include "tests/support/other_station.h"
#include "tools/sample/sample_company.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

const FileNo kPayables = FileNo::kPayablesOpenInvoices;
const FileNo kReceivables = FileNo::kReceivablesOpenInvoices;

TagOpenInvoice OpenLine(int32_t id, std::string_view code, std::string_view invoice,
                        PrecedenceClass kind, double amount) {
  TagOpenInvoice line{.code = Text<11>(code), .invoice = Text<11>(invoice)};
  line.lineId = id;
  line.type =
      kind == PrecedenceClass::kDebitMemo ? OpenInvoiceType::kDebitMemo : OpenInvoiceType::kInvoice;
  line.status = OpenInvoiceStatus::kPosted;
  line.precedenceClass = kind;
  line.date = Date(2026, 2, 1);
  line.amount = amount;
  line.source = OpenInvoiceSource::kLedgerEntry;
  return line;
}

// A company of 11.0: the files that came later are missing, and the open invoices and the
// settings that grew since have their earlier layouts.
class EarlierCompanyTest : public InstalledTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateEmptyCompany(folder, "Old Books", Date(2026, 1, 1), Listing::kUnlisted),
              Status::kOk);
    ASSERT_TRUE(ZqFxCommit());
    FilesSetPaths(home, folder);
    for (const FileNo file : {FileNo::kPayablesOpenHeaders, FileNo::kReceivablesOpenHeaders,
                              FileNo::kWeightUnits, FileNo::kSubstitutes}) {
      ASSERT_TRUE(ZqFxFileDelete(FileGetPath(file)));
    }
    OldOpenInvoices(kPayables, {OpenLine(1, "SUPPLY", "B-17", PrecedenceClass::kInvoice, 300),
                                OpenLine(2, "SUPPLY", "B-17", PrecedenceClass::kDebitMemo, 20)});
    OldOpenInvoices(kReceivables, {OpenLine(1, "ACME", "1001", PrecedenceClass::kInvoice, 150)});

    SettingsFile general;
    ASSERT_TRUE(general.Open());
    TagSystemPrefV10 system;
    std::ranges::fill(system.options.bytes, 'N');
    system.options.bytes[offsetof(TagSystemPref, defaultDepositType) - 304] = 'C';
    ASSERT_TRUE(general.Save(system));
    ASSERT_TRUE(general.Save(TagDefaultsV11{}));
    ASSERT_TRUE(general.Save(TagFilesVersion{.majorVersion = 11}));
    general.Close();
    ASSERT_TRUE(ZqFxCommit());
    ASSERT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion11);
  }

  void OldOpenInvoices(FileNo file, const std::vector<TagOpenInvoice>& lines) {
    const std::string path = FileGetPath(file);
    ASSERT_TRUE(ZqFxFileDelete(path));
    const KeySpec key{.segments = {{0, 11}, {11, 11}, {41, 1}}};
    ASSERT_EQ(RecMgrCreate(path, {.recordLength = kOpenInvoiceLengthV13, .keys = {key}}),
              Status::kOk);
    RawFile old;
    ASSERT_TRUE(old.Open(path));
    for (TagOpenInvoice line : lines) {
      ASSERT_TRUE(old.Write(Operation::kInsert, BytesOf(line).first(kOpenInvoiceLengthV13)));
    }
  }

  Snapshot Files() const {
    Snapshot files;
    for (const FoundFile& found : ZqFxFindFiles(folder, "*")) {
      files[found.name] = *ReadWholeFile(JoinPath(folder, found.name));
    }
    return files;
  }

  ConversionSpace Plenty() const { return {.available = uint64_t{1} << 40}; }

  // What the conversion gave, once the user has dismissed what it showed.
  void Convert(const FileList& list, bool deletePrevious) {
    result = Status::kInvalidOperation;
    user.Start([&] { result = ConvertCompanyFiles(folder, list, deletePrevious, Plenty()); });
  }

  static std::vector<TagOpenInvoice> Lines(FileNo file) {
    DataFile<TagOpenInvoice> lines{file};
    EXPECT_TRUE(lines.Open());
    std::vector<TagOpenInvoice> all;
    auto walk = lines.All();
    for (const TagOpenInvoice& line : walk) all.push_back(line);
    return all;
  }

  const std::string folder = home + "/OLDBOOKS";
  Status result = Status::kInvalidOperation;
};

TEST_F(EarlierCompanyTest, Version11BecomesCurrentAndKeepsItsFiles) {
  Status status = Status::kOk;
  user.Start([&] { status = ConvertCompanyData(folder, false, false); });
  ASSERT_EQ(status, Status::kOk);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);

  const auto payables = Lines(kPayables);
  ASSERT_EQ(payables.size(), 2u);
  EXPECT_EQ(payables[0].precedence, '1');
  EXPECT_EQ(payables[1].precedence, '3');  // the memos change places in payables
  EXPECT_EQ(Lines(kReceivables).at(0).amount, 150);

  DataFile<TagOpenInvoiceHdr> headers{FileNo::kPayablesOpenHeaders};
  ASSERT_TRUE(headers.Open());
  const auto header = headers.First();
  ASSERT_TRUE(header);
  EXPECT_EQ(header->invoice, "B-17");
  EXPECT_EQ(header->balance, 280);

  const auto system = SettingsRead<TagSystemPref>();
  ASSERT_TRUE(system);
  EXPECT_EQ(system->defaultDepositType, DefaultDepositType::kCash);
  EXPECT_TRUE(system->updatePayablesFromPurchasing);

  const Snapshot files = Files();
  EXPECT_TRUE(files.contains("ZQAAPOP.V11"));
  EXPECT_TRUE(files.contains("ZQAGNRL.V11"));
  EXPECT_TRUE(files.contains("ZQAWGHT.DB") || FileExistsInFolder(folder, FileNo::kWeightUnits));
  for (const auto& [name, bytes] : files) EXPECT_FALSE(name.ends_with(".TMP")) << name;
}

// A station that works in the company holds its files; the conversion would replace them under it,
// and so it waits until nobody else is in the company.
TEST_F(EarlierCompanyTest, BooksInUseAtAnotherStationAreNotConverted) {
  {
    DataFile<TagCustVend> customers{FileNo::kCustomers};
    ASSERT_TRUE(customers.Open());
    ASSERT_TRUE(customers.Insert(TagCustVend{.code = Text<11>("ACME")}));
  }
  ASSERT_TRUE(ZqFxCommit());
  {
    const HeldByOtherStation<TagCustVend> clerk(FileNo::kCustomers, KeyValue("ACME"));
    const Snapshot before = Files();
    Status status = Status::kOk;
    user.Start([&] { status = ConvertCompanyData(folder, false, false); });
    user.Dismiss(Msg::kConversionCompanyInUse);
    EXPECT_EQ(status, kConversionRefused);
    EXPECT_EQ(Files(), before);
  }
  Status status = Status::kInvalidOperation;
  user.Start([&] { status = ConvertCompanyData(folder, false, false); });
  EXPECT_EQ(status, Status::kOk) << user.Screen();
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
}

// Two stations that convert one company at the same moment: one converts it, the other is told,
// and no file of the one is taken away by the other.
TEST_F(EarlierCompanyTest, TwoStationsConvertingAtOnceLeaveTheCompanyWhole) {
  const Snapshot before = Files();
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    static_cast<void>(RecMgrShutdown());
    for (const auto& [name, bytes] : Files()) ASSERT_TRUE(ZqFxFileDelete(JoinPath(folder, name)));
    for (const auto& [name, bytes] : before) {
      ASSERT_TRUE(WriteWholeFile(JoinPath(folder, name), bytes));
    }
    static_cast<void>(RecMgrShutdown());
    pid_t stations[2];
    for (pid_t& station : stations) {
      station = fork();
      ASSERT_GE(station, 0);
      if (station > 0) continue;
      try {
        const bool converted = ConvertCompanyData(folder, false, false) == Status::kOk;
        _exit(converted && RecMgrCommit().outcome ? EXIT_SUCCESS : EXIT_FAILURE);
      } catch (...) {
        _exit(EXIT_FAILURE);  // the box that says why it was refused, which nobody answers here
      }
    }
    int converted = 0;
    for (const pid_t station : stations) {
      int end = 0;
      waitpid(station, &end, 0);
      converted += WIFEXITED(end) && WEXITSTATUS(end) == EXIT_SUCCESS;
    }
    EXPECT_GE(converted, 1);
    EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
    EXPECT_TRUE(FileExistsInFolder(folder, FileNo::kPayablesOpenHeaders));
    EXPECT_TRUE(FileExistsInFolder(folder, FileNo::kReceivablesOpenHeaders));
    EXPECT_EQ(Lines(kPayables).size(), 2u);
  }
}

TEST_F(EarlierCompanyTest, DeletingChoiceLeavesOnlyTheNewFiles) {
  Convert(*ConvertListOf(FolderVersion::kVersion11), true);
  ASSERT_EQ(result, Status::kOk);
  for (const auto& [name, bytes] : Files()) {
    EXPECT_FALSE(name.ends_with(".V11") || name.ends_with(".TMP")) << name;
  }
  EXPECT_EQ(Lines(kPayables).size(), 2u);
}

TEST_F(EarlierCompanyTest, AFailureLeavesTheCompanyExactlyAsItWas) {
  const Snapshot before = Files();
  const ConversionListEntry entries[] = {
      {kPayables, [](FileNo file, RawFile& converted,
                     RawFile& source) { return ConvertOpenInvoicesV13(converted, source, file); }},
      {FileNo::kGeneral,
       [](FileNo, RawFile& general, RawFile&) { return ConvertSettingsV13(general); }},
      {kReceivables, [](FileNo, RawFile&, RawFile&) { return Status::kDiskFull; }},
  };
  const FileList failing{.backupExtension = "V11", .files = entries};
  const std::string open = home + "/OPEN";  // the company that was open before
  FilesSetPaths(home, open);
  for (const bool deletePrevious : {false, true}) {
    Convert(failing, deletePrevious);
    user.Dismiss("Btrieve Error");
    EXPECT_EQ(result, Status::kDiskFull);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(FilesGetDataFolder(), open);
    EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion11);
  }
}

TEST_F(EarlierCompanyTest, AFailedSwapGivesEveryFileBack) {
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "ZQAAROP.V11"), "in the way"));
  const Snapshot before = Files();
  Convert(*ConvertListOf(FolderVersion::kVersion11), false);
  user.Dismiss("Btrieve Error");
  EXPECT_EQ(result, Status::kFileExists);
  EXPECT_EQ(Files(), before);
}

TEST_F(EarlierCompanyTest, ARunAfterAnInterruptedOneConvertsNoFileTwice) {
  std::map<FileNo, int> conversions;
  std::vector<ConversionListEntry> counted;
  for (const ConversionListEntry& entry : ConvertListOf(FolderVersion::kVersion11)->files) {
    counted.push_back({entry.file, [&conversions, convert = entry.convert](
                                       FileNo file, RawFile& converted, RawFile& source) {
                         ++conversions[file];
                         return convert(file, converted, source);
                       }});
  }
  const FileList list{.backupExtension = "V11", .files = counted};
  {
    // As a run that stopped once it had put the first files in place.
    const FileList first{.backupExtension = "V11", .files = std::span(counted).first(2)};
    ListedConversion stopped(first);
    user.Start([&] { ASSERT_EQ(stopped.Run(), Status::kOk); });
    stopped.Keep(false);
  }
  EXPECT_EQ(conversions[kPayables], 1);
  Convert(list, false);
  ASSERT_EQ(result, Status::kOk);

  EXPECT_EQ(conversions[kPayables], 1);
  EXPECT_EQ(conversions[kReceivables], 1);
  EXPECT_EQ(conversions[FileNo::kGeneral], 1);
  EXPECT_EQ(conversions[FileNo::kCustomers], 0);  // of this version already
  EXPECT_EQ(Lines(kPayables).size(), 2u);
  EXPECT_EQ(Lines(kPayables)[1].precedence, '3');
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
}

TEST_F(EarlierCompanyTest, VersionsThatNoConversionServesTouchNothing) {
  const Snapshot before = Files();
  for (const FolderVersion version :
       {FolderVersion::kNone, FolderVersion::kVersion4, FolderVersion::kShortCompanyRecord,
        FolderVersion::kLongCompanyRecord, FolderVersion::kChartFileOnly,
        FolderVersion::kDamaged}) {
    EXPECT_EQ(ConvertCompanyFiles(folder, version, false, Plenty()), kConversionRefused);
  }
  EXPECT_EQ(Files(), before);

  Status status = Status::kOk;
  user.Start(
      [&] { status = ConvertCompanyFiles(folder, FolderVersion::kCurrent, false, Plenty()); });
  user.Dismiss(Msg::kCompanyAlreadyCurrent);
  EXPECT_EQ(status, kConversionRefused);
}

TEST_F(EarlierCompanyTest, TooLittleSpaceIsRefusedBeforeAnythingIsTouched) {
  const ConversionSpace space{.total = 1000, .largest = 400, .available = 900};
  EXPECT_EQ(space.needIfDeleting(), 900u);
  EXPECT_EQ(space.needIfKeeping(), 1500u);

  const Snapshot before = Files();
  const FileList& list = *ConvertListOf(FolderVersion::kVersion11);
  Status status = Status::kOk;
  user.Start([&] { status = ConvertCompanyFiles(folder, list, false, space); });
  user.Dismiss(Msg::kNotEnoughDiskSpace);
  EXPECT_EQ(status, kConversionRefused);
  EXPECT_EQ(Files(), before);

  user.Start([&] { status = ConvertCompanyFiles(folder, list, true, space); });
  EXPECT_EQ(status, Status::kOk);
}

TEST_F(EarlierCompanyTest, TheScreenShowsTheSpaceOfTheChoiceAndConverts) {
  const ConversionSpace space = ConvertMeasureSpace(folder, FolderVersion::kVersion11);
  ASSERT_GT(space.total, 0u);
  Status status = Status::kOk;
  user.Start([&] { status = ConvertCompanyWithScreen(folder); });
  EXPECT_EQ(user.Title(), "File Conversion");
  EXPECT_EQ(user.Read("Version"), "11.0");
  EXPECT_EQ(ZqFxStrTrim(user.Read("Disk space needed:")),
            ZqFxStrGroupDigits(std::to_string(space.needIfDeleting())));
  user.Fill("Delete previous data files after conversion:", "No");
  EXPECT_EQ(ZqFxStrTrim(user.Read("Disk space needed:")),
            ZqFxStrGroupDigits(std::to_string(space.needIfKeeping())));
  user.Press(Key::kF10);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(status, Status::kOk);
  EXPECT_TRUE(ZqFxFileAccess(JoinPath(folder, "ZQAAPOP.V11")));
}

TEST_F(EarlierCompanyTest, TheListAsksFirstAndEscLeavesTheCompanyUnopened) {
  const Snapshot before = Files();
  TagCompanyListEntry entry{.name = Text<19>("Old Books")};
  entry.folder.SetUnpadded(folder);
  bool opened = true;
  user.Start([&] { opened = CompanyOpenEntry(entry, ConversionStart::kAsk); });
  EXPECT_EQ(user.Title(), "File Conversion");
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  ASSERT_TRUE(user.Finished());
  EXPECT_FALSE(opened);
  EXPECT_EQ(Files(), before);

  user.Start([&] { opened = CompanyOpenEntry(entry, ConversionStart::kAsk); });
  user.Press(Key::kF10);
  ASSERT_TRUE(user.Finished());
  EXPECT_TRUE(opened);
  EXPECT_EQ(AppGetState().dataFolder, folder);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
}

TEST_F(EarlierCompanyTest, TheScreenIsNotOfferedForBooksThatNothingConverts) {
  Status status = Status::kOk;
  user.Start([&] { status = ConvertCompanyWithScreen(home + "/NOWHERE"); });
  user.Dismiss(Msg::kCompanyFilesMissing);
  EXPECT_EQ(status, kConversionRefused);

  user.Start([&] { status = ConvertCompanyData(folder, false, true); });
  ASSERT_EQ(status, Status::kOk);
  user.Start([&] { status = ConvertCompanyWithScreen(folder); });
  user.Dismiss(Msg::kCompanyAlreadyCurrent);
  EXPECT_EQ(status, kConversionRefused);
}

TEST_F(EarlierCompanyTest, TheConvertCommandLogsInOnlyToConvertedBooks) {
  AppGetState().dataFolder = folder;
  AppGetState().exitCode = 0;
  user.Start(ConvertOpenCompany);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
  EXPECT_EQ(AppGetState().exitCode, kExitRequested);

  // A failure leaves its status, and nobody logged in.
  const std::string inTheWay = JoinPath(folder, "ZQAAROP.V11");
  ASSERT_TRUE(WriteWholeFile(inTheWay, "in the way"));
  user.Start(ConvertOpenCompany);
  user.Press(Key::kF10);
  user.Dismiss("Btrieve Error");
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(AppGetState().exitCode, static_cast<int>(Status::kFileExists));
  ASSERT_TRUE(ZqFxFileDelete(inTheWay));

  user.Start(ConvertOpenCompany);
  user.Press(Key::kF10);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(AppGetState().exitCode, 0);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
}

TEST_F(EarlierCompanyTest, OpeningTheCompanyConvertsItFirst) {
  bool opened = false;
  user.Start([&] { opened = CompanyCheckVersion(folder, ConversionStart::kAtOnce); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
}

TEST(ConvertVersionNameTest, EachCodeHasTheNameOfItsVersion) {
  const std::pair<FolderVersion, std::string_view> cases[] = {
      {FolderVersion::kVersion4, "N/A"},
      {FolderVersion::kVersion43, "N/A"},
      {FolderVersion::kVersion43WithCustomers, "N/A"},
      {FolderVersion::kVersion43WithQueries, "5.0"},
      {FolderVersion::kShortCompanyRecord, "6.0"},
      {FolderVersion::kLongCompanyRecord, "7.0"},
      {FolderVersion::kVersion8, "8.0"},
      {FolderVersion::kVersion11, "11.0"},
      {FolderVersion::kDamaged, "N/A"},
  };
  for (const auto& [version, name] : cases) {
    EXPECT_EQ(ConvertVersionName(version), name) << static_cast<int>(version);
  }
}

}  // namespace
