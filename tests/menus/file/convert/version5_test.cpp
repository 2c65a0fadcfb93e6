#include "menus/file/convert/version5.h"

#include <map>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/general_file.h"
#include "menus/file/convert/report_numbers.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/password.h"
#include "tests/support/installed_test.h"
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
    passwords.levelPasswords[0] = "secret";
    Insert(FileNo::kGeneral, passwords);
    ASSERT_TRUE(ZqFxCommit());
    FilesSetPaths(home, folder);
    ASSERT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion43WithQueries);
  }

  std::string Old(FileNo file) const { return JoinPath(folder, FileGetOldName(file)); }

  void OldFile(FileNo file, size_t length) {
    const KeySpec code{.segments = {{0, 11}}, .duplicates = false};
    ASSERT_EQ(RecMgrCreate(Old(file), {.recordLength = static_cast<int>(length), .keys = {code}}),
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
