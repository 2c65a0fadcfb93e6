#include "menus/file/convert/version5.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/earlier_transactions.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/statement_format.h"
#include "base/include/records/udf_settings.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/general_file.h"
#include "menus/file/convert/preparation.h"
#include "menus/file/convert/report_numbers.h"
#include "menus/journals/parties/party_reports.h"
#include "menus/journals/products/product_reports.h"
#include "menus/reports/designer/statement_print.h"
#include "menus/reports/ledger/trial_balance.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/password.h"
#include "platform/values/strings.h"
#include "tests/support/installed_test.h"
#include "tests/support/killed_runs.h"
#include "tests/support/printed_report.h"
#include "tools/sample/sample_company.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

// A company of 5.0: every file under its earlier name, and records in the general file, the
// accounts and the customers.
class Version5Test : public InstalledTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZqFxDirCreate(folder));
    ASSERT_TRUE(ZqFxDirCreate(scratch));
    for (const FileNo file : FilesAll()) {
      if (!FileIsDataFile(file) || static_cast<int>(file) > static_cast<int>(FileNo::kVendors)) {
        continue;
      }
      if (file == FileNo::kAccounts || file == FileNo::kCustomers) continue;
      if (FileCreate(file, scratch) != Status::kOk) continue;  // template files
      ASSERT_TRUE(ZqFxFileRename(Old(file), FileGetPathIn(scratch, file)));
    }
    OldFile(FileNo::kAccounts, sizeof(TagAccountV5));
    OldFile(FileNo::kCustomers, sizeof(TagCustVendV5));
    Insert(FileNo::kAccounts, TagAccountV5{.number = Text<11>("1100"), .name = Text<26>("Bank")});
    TagCustVendV5 customer{.code = Text<11>("ACME")};
    customer.address.block.name = "Acme Supply";
    Insert(FileNo::kCustomers, customer);

    TagCompanyV5 company{.federalId = Text<31>("12-345")};
    company.address.block.name = "Old Books Ltd";
    Insert(FileNo::kGeneral, company);
    TagSystemPrefV5 system;
    system.costingMethod = CostingMethod::kAverage;
    system.journalBits = 0b1;
    Insert(FileNo::kGeneral, system);
    Insert(FileNo::kGeneral, TagTransInfoV5{});
    Insert(FileNo::kGeneral, TagPeriods{.periodsPerYear = int16_t{12}});
    TagInterface interface;
    interface.accounts[InterfaceAccount::kReceivables] = "1200";
    Insert(FileNo::kGeneral, interface);
    TagPasswords passwords;
    passwords.levelPasswords[0] = ZqFxTextEncode("secret");
    Insert(FileNo::kGeneral, passwords);
    ASSERT_TRUE(ZqFxCommit());
    FilesSetPaths(home, folder);
    ASSERT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion43WithQueries);
  }

  std::string Old(FileNo file) const { return JoinPath(folder, FileGetOldName(file)); }

  void OldFile(FileNo file, size_t length,
               const KeySpec& key = {.segments = {{0, 11}}, .duplicates = false}) {
    static_cast<void>(ZqFxFileDelete(Old(file)));
    ASSERT_EQ(RecMgrCreate(Old(file), {.recordLength = static_cast<int>(length), .keys = {key}}),
              Status::kOk);
  }
  template <class Record>
  void Insert(FileNo file, Record record) {
    RawFile old;
    ASSERT_TRUE(old.Open(Old(file)));
    ASSERT_TRUE(old.Write(Operation::kInsert, BytesOf(record)));
  }

  Snapshot Files() const {
    Snapshot files;
    for (const FoundFile& found : ZqFxFindFiles(folder, "*")) {
      files[found.name] = *ReadWholeFile(JoinPath(folder, found.name));
    }
    return files;
  }

  void Convert(bool deletePrevious) {
    result = Status::kInvalidOperation;
    user.Start([&, deletePrevious] {
      result = ConvertCompanyFiles(folder, FilesDetectVersion(folder).version, deletePrevious,
                                   {.available = uint64_t{1} << 40});
    });
  }

  const std::string folder = home + "/FIVE";
  const std::string scratch = home + "/SCRATCH";
  Status result = Status::kInvalidOperation;
};

TEST_F(Version5Test, TheCompanyBecomesCurrentWithItsRecordsAndUsers) {
  Convert(false);
  ASSERT_EQ(result, Status::kOk) << user.Screen();
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);

  DataFile<TagAccount> accounts{FileNo::kAccounts};
  ASSERT_TRUE(accounts.Open());
  EXPECT_EQ(accounts.Find("1100")->name, "Bank");
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  ASSERT_TRUE(customers.Open());
  const auto acme = customers.Find("ACME");
  ASSERT_TRUE(acme);
  EXPECT_EQ(acme->controlAccount, "1200");
  EXPECT_EQ(acme->address.name, "Acme Supply");

  const auto company = SettingsRead<TagCompany>();
  ASSERT_TRUE(company);
  EXPECT_EQ(company->address.name, "Old Books Ltd");
  EXPECT_EQ(company->federalId, "12-345");
  const auto system = SettingsRead<TagSystemPref>();
  ASSERT_TRUE(system);
  EXPECT_FALSE(system->userAccessRights);
  EXPECT_FALSE(system->posting[PostingLedger::kGeneral].requireJournal);
  EXPECT_TRUE(system->posting[PostingLedger::kReceivables].requireJournal);

  // The level password became a user, and is kept as a digest.
  DataFile<TagUserRecord> users{FileNo::kUsers};
  ASSERT_TRUE(users.Open());
  const auto first = users.Find("USER_1");
  ASSERT_TRUE(first);
  EXPECT_TRUE(PasswordCheck(first->password, "secret"));
  EXPECT_FALSE(users.Find("USER_2"));
  const auto passwords = SettingsRead<TagPasswords>();
  EXPECT_EQ(passwords->scheme, AccessScheme::kUsers);
  EXPECT_NE(passwords->levelPasswords[0], "secret");

  SettingsFile general;
  ASSERT_TRUE(general.Open());
  EXPECT_TRUE(general.ReadByKey<TagUDFSettings>(TagUDFSettings::kServiceKey));

  EXPECT_TRUE(ZqFxFileAccess(Old(FileNo::kAccounts)));  // kept
}

TEST_F(Version5Test, TheDeleteChoiceRemovesThePreviousFilesOnlyAtTheEnd) {
  Convert(true);
  ASSERT_EQ(result, Status::kOk) << user.Screen();
  for (const FileNo file :
       {FileNo::kAccounts, FileNo::kCustomers, FileNo::kGeneral, FileNo::kReceivablesOpenInvoices,
        FileNo::kPayablesOpenInvoices, FileNo::kCashTranLines, FileNo::kTerms}) {
    EXPECT_FALSE(ZqFxFileAccess(Old(file))) << FileGetOldName(file);
  }
}

TEST_F(Version5Test, AFailureLeavesThePreviousFilesAndAnotherRunConvertsThem) {
  const std::string terms = Old(FileNo::kTerms);
  ASSERT_TRUE(ZqFxFileRename(terms + ".AWAY", terms));
  const Snapshot before = Files();
  for (const bool deletePrevious : {false, true}) {
    Convert(deletePrevious);
    user.Dismiss("Btrieve Error");
    EXPECT_NE(result, Status::kOk);
    EXPECT_EQ(Files(), before);
  }
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion43WithQueries);

  ASSERT_TRUE(ZqFxFileRename(terms, terms + ".AWAY"));
  Convert(false);
  EXPECT_EQ(result, Status::kOk) << user.Screen();
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
}

// One box names the earlier file that failed: the current file being built from it holds nothing
// that the user could mend.
TEST_F(Version5Test, AFailureIsNamedOnceInTheEarlierFile) {
  const std::string accounts = Old(FileNo::kAccounts), headers = Old(FileNo::kBillingHeaders);
  const struct {
    std::string_view name;
    std::function<void()> spoil, mend;
    const std::string& named;
    Status status;
  } kCases[] = {
      {"a damaged record",
       [&] {
         ASSERT_TRUE(RecMgrReleaseFile(accounts).outcome);
         recmgr::Connection raw;
         ASSERT_EQ(raw.Open(accounts), Status::kOk);
         ASSERT_EQ(raw.Execute("UPDATE records SET data = CAST(replace(CAST(data AS TEXT), "
                               "'Bank', 'Bunk') AS BLOB) WHERE position = 1"),
                   Status::kOk);
       },
       [&] { OldFile(FileNo::kAccounts, sizeof(TagAccountV5)); }, accounts, Status::kDamagedRecord},
      // The invoice lines need the invoices that they belong to.
      {"a missing file that a converter needs",
       [&] { ASSERT_TRUE(ZqFxFileRename(headers + ".AWAY", headers)); },
       [&] { ASSERT_TRUE(ZqFxFileRename(headers, headers + ".AWAY")); }, headers,
       Status::kFileNotFound},
  };
  for (const auto& failure : kCases) {
    SCOPED_TRACE(failure.name);
    failure.spoil();
    const Snapshot before = Files();
    Convert(false);
    EXPECT_TRUE(user.Sees(failure.named + ".")) << user.Screen();
    user.Dismiss("Btrieve Error");
    EXPECT_TRUE(user.Finished()) << user.Screen();
    EXPECT_EQ(result, failure.status);
    EXPECT_EQ(Files(), before);
    failure.mend();
  }
}

// What the old records held is what the reports of the converted books say: an open invoice ages
// and has its header, an account's balance stands in the trial balance and in a statement whose
// columns 5.0 numbered in its own way, and a product is listed.
TEST_F(Version5Test, TheReportsOfTheConvertedBooksGiveTheOldFigures) {
  RawFile general;
  ASSERT_TRUE(general.Open(Old(FileNo::kGeneral)));
  TagPeriods periods = MonthlyPeriods(Date(2026, 1, 1));
  TagPeriods read{};
  ASSERT_TRUE(general.Get(Operation::kGetEqual, TagPeriods::kKey, BytesOf(read)));
  ASSERT_TRUE(general.Write(Operation::kUpdate, BytesOf(periods)));
  general.Close();

  OldFile(FileNo::kAccounts, sizeof(TagAccountV5));
  TagAccountV5 bank{.number = Text<11>("1100"), .name = Text<26>("Bank")};
  bank.group = AccountGroup::kAsset;
  bank.kind = AccountKind::kDetail;
  bank.beginningBalance = 500;
  bank.periodAmounts[0] = 250;
  Insert(FileNo::kAccounts, bank);

  OldFile(FileNo::kReceivablesOpenInvoices, sizeof(TagOpenInvoiceV5),
          {.segments = {{0, 11}, {11, 11}, {46, 1}}, .duplicates = false});
  TagOpenInvoiceV5 invoice{.code = Text<11>("ACME"), .invoice = Text<11>("1001")};
  invoice.type = OpenInvoiceType::kInvoice;
  invoice.status = OpenInvoiceStatus::kPosted;
  invoice.date = invoice.dueDate = Date(2026, 2, 1);
  invoice.amount = 150;
  Insert(FileNo::kReceivablesOpenInvoices, invoice);

  OldFile(FileNo::kProducts, sizeof(TagProductV5), {.segments = {{0, 15}}, .duplicates = false});
  Insert(FileNo::kProducts,
         TagProductV5{.code = Text<15>("WIDGET"), .description = Text<37>("Blue widget")});

  // The account columns of 5.0: 1 the number, 2 the line's text, 5 the balance.
  OldFile(FileNo::kStatementFormatHeaders, sizeof(TagFinFormatHeaderV5),
          {.segments = {{0, 15}}, .duplicates = false});
  TagFinFormatHeaderV5 format{.name = Text<15>("CASH")};
  format.access = FinFormatAccess::kOrdinary;
  format.tableCode = 1;
  const std::pair<FinColumnKind, int16_t> columns[] = {{FinColumnKind::kAccountField, 1},
                                                       {FinColumnKind::kAccountField, 2},
                                                       {FinColumnKind::kComputedField, 5}};
  for (size_t at = 0; at < std::size(columns); ++at) {
    format.columns[at].kind = columns[at].first;
    format.columns[at].fieldNumber = columns[at].second;
    format.columns[at].heading = "Column";
  }
  Insert(FileNo::kStatementFormatHeaders, format);
  TagFinFormatLine line{.name = Text<15>("CASH"), .line = TagFinFormatLine::kFirstLine};
  line.account = "1100";
  line.description = "Cash at bank";
  line.printValue = "YES";
  Insert(FileNo::kStatementFormatLines, line);
  ASSERT_TRUE(ZqFxCommit());

  Convert(false);
  ASSERT_EQ(result, Status::kOk) << user.Screen();

  DataFile<TagOpenInvoiceHdr> headers{FileNo::kReceivablesOpenHeaders};
  ASSERT_TRUE(headers.Open());
  const auto header = headers.First();
  ASSERT_TRUE(header);
  EXPECT_EQ(header->invoice, "1001");
  EXPECT_EQ(header->balance, 150);
  headers.Close();

  user.Start([] { CustVendAgingReport(PartyKind::kCustomer, "input='default' output='view'"); });
  EXPECT_THAT(ReadPreview(user).Line("Grand"), testing::StartsWith("Grand Total 150.00"));

  user.Start([] { TrialBalanceReport("input='default' output='view'"); });
  EXPECT_EQ(ReadPreview(user).Line("1100"), "1100 Bank 750.00 0.00 750.00");  // in March

  user.Start([] { FinStatementCommand("format='CASH' output='view'"); });
  EXPECT_EQ(ReadPreview(user).Line("1100"), "1100 Cash at bank 750.00");

  user.Start([] {
    TagProductSelection selection(CommandId::kProductListing);
    DataFile<TagProduct> listed{FileNo::kProducts};
    if (FileOpenList(listed) == Status::kOk) PrintProductListing(selection, listed);
  });
  EXPECT_THAT(PreviewReport(user).Line("WIDGET"), testing::HasSubstr("Blue widget"));
}

// Where a station was stopped in its conversion.
enum class StoppedAt { kMarked, kPrepared, kGeneralFileStamped };

class Version5StoppedTest : public Version5Test, public testing::WithParamInterface<StoppedAt> {
 protected:
  // What such a station leaves: the mark of a folder that held none of this version's files, and
  // the files created by then, committed.
  void LeaveStoppedRun() {
    ASSERT_TRUE(WriteWholeFile(JoinPath(folder, kConversionMarker), ""));
    if (GetParam() == StoppedAt::kMarked) return;
    user.Start([] {
      ConversionPreparation preparation;
      EXPECT_EQ(preparation.Run(), Status::kOk);
      preparation.Keep();
    });
    if (GetParam() == StoppedAt::kGeneralFileStamped) {
      ASSERT_EQ(FilesStampVersion(folder), Status::kOk);
    }
    ASSERT_TRUE(ZqFxCommit());
  }
};
std::string NameOf(const testing::TestParamInfo<StoppedAt>& point) {
  constexpr std::string_view kNames[] = {"Marked", "Prepared", "GeneralFileStamped"};
  return std::string(kNames[static_cast<int>(point.param)]);
}
INSTANTIATE_TEST_SUITE_P(Points, Version5StoppedTest,
                         testing::Values(StoppedAt::kMarked, StoppedAt::kPrepared,
                                         StoppedAt::kGeneralFileStamped),
                         NameOf);

// The folder is still of 5.0; a run that fails takes away what the stopped one left too, and the
// next one converts the company as if nothing had happened.
TEST_P(Version5StoppedTest, TheNextRunStartsFromThePreviousFilesAlone) {
  const Snapshot before = Files();
  LeaveStoppedRun();
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion43WithQueries)
      << user.Screen();

  const std::string terms = Old(FileNo::kTerms);
  ASSERT_TRUE(ZqFxFileRename(terms + ".AWAY", terms));
  Convert(false);
  user.Dismiss("Btrieve Error");
  EXPECT_NE(result, Status::kOk);
  ASSERT_TRUE(ZqFxFileRename(terms, terms + ".AWAY"));
  EXPECT_EQ(Files(), before);

  LeaveStoppedRun();
  Convert(true);
  ASSERT_EQ(result, Status::kOk) << user.Screen();
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);
  EXPECT_FALSE(ZqFxFileAccess(JoinPath(folder, kConversionMarker)));
  EXPECT_FALSE(ZqFxFileAccess(Old(FileNo::kCustomers)));
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  ASSERT_TRUE(customers.Open());
  const auto acme = customers.Find("ACME");
  ASSERT_TRUE(acme);
  EXPECT_EQ(acme->controlAccount, "1200");
  EXPECT_EQ(SettingsRead<TagCompany>()->address.name, "Old Books Ltd");
}

// A station that converts is killed at ever later moments, until one run gets through; each time
// the folder holds the 5.0 company as it was, or the converted one.
TEST_F(Version5Test, AKilledRunLeavesEitherCompanyWhole) {
  const auto previous = [this] {
    Snapshot files = Files();
    std::erase_if(files, [](const auto& file) { return !file.first.starts_with("ZA43"); });
    return files;
  };
  const Snapshot before = previous();
  int killed = 0;
  for (int microseconds = 2000;
       microseconds < 999'999 && FilesDetectVersion(folder).version != FolderVersion::kCurrent;
       microseconds += microseconds / 3) {
    for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
    const pid_t station = fork();
    if (station == 0) {
      ualarm(microseconds, 0);
      const Status status = ConvertCompanyFiles(folder, FilesDetectVersion(folder).version, false,
                                                {.available = uint64_t{1} << 40});
      if (status != Status::kOk || !RecMgrCommit().outcome) _exit(1);
      pause();
    }
    int end = 0;
    waitpid(station, &end, 0);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM) << "after " << microseconds;
    if (FilesDetectVersion(folder).version == FolderVersion::kCurrent) break;
    ASSERT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion43WithQueries);
    ASSERT_EQ(previous(), before);
    ++killed;
  }
  EXPECT_GT(killed, 0);
  if (FilesDetectVersion(folder).version != FolderVersion::kCurrent) {  // a slow machine
    Convert(false);
    ASSERT_EQ(result, Status::kOk) << user.Screen();
  }
  EXPECT_EQ(previous(), before);
  DataFile<TagCustVend> customers{FileNo::kCustomers};
  ASSERT_TRUE(customers.Open());
  const auto acme = customers.Find("ACME");
  ASSERT_TRUE(acme);
  EXPECT_EQ(acme->controlAccount, "1200");
}

// The import layouts are converted before the folder stops being marked: a station stopped at any
// change of a file's name leaves the layout of 5.0, which the next run converts, or the converted
// one, and never the converted text alone under its work name.
TEST_F(Version5Test, AStoppedRunLeavesTheImportLayoutsToTheNextOne) {
  const std::string layout = JoinPath(folder, "CUSTOMER.IPT");
  ASSERT_TRUE(WriteWholeFile(layout, "22:1,2,3."));
  for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
  const KilledRuns runs = KillBeforeEachNameChange(
      [this] {
        return ConvertCompanyFiles(folder, FilesDetectVersion(folder).version, false,
                                   {.available = uint64_t{1} << 40}) == Status::kOk;
      },
      [&](bool) {
        EXPECT_TRUE(ZqFxFindFiles(folder, "*.I60").empty() ||
                    FilesDetectVersion(folder).version != FolderVersion::kCurrent);
        if (FilesDetectVersion(folder).version != FolderVersion::kCurrent) return;
        const auto converted = ReadWholeFile(layout);
        ASSERT_TRUE(converted);
        EXPECT_EQ(*converted, "22:1,53,14.");
      });
  EXPECT_GT(runs.killed, 0);
  EXPECT_TRUE(runs.finished);
}

class OrderLinesTest : public InstalledTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateEmptyCompany(folder, "Orders", Date(2026, 1, 1), Listing::kUnlisted),
              Status::kOk);
    FilesSetPaths(home, folder);
  }
  const std::string folder = home + "/ORDERS";
};

TEST_F(OrderLinesTest, OnlyPartlyReceivedLinesAreComputedAgain) {
  const TagDocKey order{.docClass = DocClass::kOrder, .number = Text<11>("PO-1")};
  {
    DataFile<TagDocHdr> headers{FileNo::kPurchaseOrderHeaders};
    DataFile<TagDocLine> lines{FileNo::kPurchaseOrderLines};
    ASSERT_EQ(FileOpenList(headers, lines), Status::kOk);
    ASSERT_TRUE(headers.Insert(TagDocHdr{.key = order}));
    const double received[] = {5, 0, 2};
    for (int16_t number = 1; number <= 3; ++number) {
      TagDocLine line{.key = order, .line = number, .kind = DocLineKind::kProduct};
      line.purchaseFraction = 1;
      line.price = 10;
      line.ordered = 5;
      line.shipped = received[number - 1];
      ASSERT_TRUE(lines.Insert(line));
    }
  }
  ASSERT_EQ(ConvertOrderLines(), Status::kOk);

  DataFile<TagDocLine> lines{FileNo::kPurchaseOrderLines};
  ASSERT_TRUE(lines.Open());
  std::vector<double> backOrdered;
  auto walk = lines.All();
  for (const TagDocLine& line : walk) backOrdered.push_back(line.backOrdered);
  EXPECT_THAT(backOrdered, testing::ElementsAre(0, 0, 3));
  DataFile<TagDocHdr> headers{FileNo::kPurchaseOrderHeaders};
  ASSERT_TRUE(headers.Open());
  EXPECT_EQ(headers.First()->subtotal, 50);
}

TEST(GraphReferencesTest, KindAndLinesAreRenumbered) {
  TagGraphReference old{};
  old.reportKind = int16_t{46};
  old.entries[0].reportLine = int16_t{3};
  old.entries[1].reportLine = int16_t{0};
  const TagGraphReference graph = ConvReportLineRef(old);
  EXPECT_EQ(graph.reportKind, ConvReportKind(46));
  EXPECT_EQ(graph.entries[0].reportLine, ConvReportLineMap(ConvReportKind(46), 3));
  EXPECT_EQ(graph.entries[1].reportLine, 0);
}

}  // namespace
