#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <functional>

#include <csignal>
#include <map>
#include <set>
#include <vector>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/earlier_masters.h"
#include "base/include/records/files_version.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/passwords.h"
#include "base/include/records/product.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/record_copies.h"
#include "menus/file/convert/settings_steps.h"
#include "menus/file/opening/company_entry.h"
#include "menus/journals/parties/party_reports.h"
#include "menus/journals/products/product_reports.h"
#include "messages/company.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/strings.h"
#include "tests/support/installed_test.h"
#include "tests/support/kill_points.h"
#include "tests/support/printed_report.h"
#include "tools/sample/sample_company.h"

namespace {

using enum FileNo;

// How a version's files differ from this version's: the lengths of the records that grew since,
// the settings records as it wrote them, and the files that came after it.
struct EarlierVersion {
  FolderVersion code;
  std::string_view backupExtension;
  std::map<FileNo, size_t> lengths;
  std::vector<FileNo> later;
};
void PrintTo(const EarlierVersion& version, std::ostream* out) { *out << version.backupExtension; }

const std::vector<FileNo> kSince11 = {kPayablesOpenHeaders, kReceivablesOpenHeaders, kWeightUnits,
                                      kSubstitutes};
std::vector<FileNo> Since(std::vector<FileNo> files, const std::vector<FileNo>& after) {
  files.insert(files.end(), after.begin(), after.end());
  return files;
}
const std::vector<FileNo> kSince10 =
    Since({kCustomerUserFields, kVendorUserFields, kProductUserFields, kServiceUserFields,
           kShippingMethods},
          kSince11);
const std::vector<FileNo> kSince9 = Since({kWarehouses, kMasterItems, kWarehouseRights}, kSince10);
const std::vector<FileNo> kSince8 = Since({kItemDescriptions}, kSince9);

const std::map<FileNo, size_t> kDocuments = {
    {kBillingHeaders, kDocHeaderLengthV10},       {kRecurringInvoiceHeaders, kDocHeaderLengthV10},
    {kPurchaseOrderHeaders, kDocHeaderLengthV10}, {kPurchasingHeaders, kDocHeaderLengthV10},
    {kBillingLines, kDocLineLengthV10},           {kRecurringInvoiceLines, kDocLineLengthV10},
    {kPurchaseOrderLines, kDocLineLengthV10},     {kPurchasingLines, kDocLineLengthV10},
    {kSalespeople, kSalespersonLengthV10},        {kTaxCodes, kTaxTableLengthV10},
    {kPayablesTranHeaders, kARAPHeaderLengthV10}, {kReceivablesTranHeaders, kARAPHeaderLengthV10},
};
std::map<FileNo, size_t> With(std::map<FileNo, size_t> lengths) {
  lengths.insert(kDocuments.begin(), kDocuments.end());
  return lengths;
}

const std::map<FileNo, size_t> kLengths8 = With({
    {kProducts, sizeof(TagProductV10)},
    {kProductActivity, kProdTranLengthV10},
    {kUsers, kUserLengthV10},
    {kCustomers, sizeof(TagCustVendV10)},
    {kVendors, sizeof(TagCustVendV10)},
    {kReceivablesOpenInvoices, kOpenInvoiceLengthV10},
    {kPayablesOpenInvoices, kOpenInvoiceLengthV10},
    {kCustomerHistoryDetail, kHistoryLengthV10},
    {kVendorHistoryDetail, kHistoryLengthV10},
    {kCashTranHeaders, kCashHeaderLengthV10},
});
std::map<FileNo, size_t> Lengths10() {
  std::map<FileNo, size_t> lengths = kLengths8;
  lengths.erase(kProductActivity);
  lengths.erase(kUsers);
  lengths[kCustomers] = lengths[kVendors] = sizeof(TagCustVendV12);
  lengths[kProducts] = sizeof(TagProductV12);
  return lengths;
}
std::map<FileNo, size_t> Lengths11() {
  std::map<FileNo, size_t> lengths = Lengths10();
  lengths.erase(kCashTranHeaders);
  lengths[kCustomers] = lengths[kVendors] = sizeof(TagCustVendV13);
  lengths[kReceivablesOpenInvoices] = lengths[kPayablesOpenInvoices] = kOpenInvoiceLengthV13;
  lengths[kCustomerHistoryDetail] = lengths[kVendorHistoryDetail] = kHistoryLengthV13;
  return lengths;
}

const EarlierVersion kVersions[] = {
    {FolderVersion::kVersion8, "V8", kLengths8, kSince8},
    {FolderVersion::kVersion9, "V9", kLengths8, kSince9},
    {FolderVersion::kVersion10, "V10", Lengths10(), kSince10},
    {FolderVersion::kVersion11, "V11", Lengths11(), kSince11},
};

TagOpenInvoice OpenLine(int32_t id, std::string_view code, PrecedenceClass kind) {
  TagOpenInvoice line{.code = Text<11>(code), .invoice = Text<11>("B-17")};
  line.lineId = id;
  line.type =
      kind == PrecedenceClass::kInvoice ? OpenInvoiceType::kInvoice : OpenInvoiceType::kDebitMemo;
  line.status = OpenInvoiceStatus::kPosted;
  line.precedenceClass = kind;
  line.date = Date(2026, 2, 1);
  line.amount = kind == PrecedenceClass::kInvoice ? 300 : 20;
  return line;
}

// A company of the version, with a record in each of the files that matter most.
class EarlierVersionTest : public InstalledTest,
                           public testing::WithParamInterface<EarlierVersion> {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateEmptyCompany(folder, "Old Books", Date(2026, 1, 1), Listing::kUnlisted),
              Status::kOk);
    ASSERT_TRUE(ZqFxCommit());
    FilesSetPaths(home, folder);
    for (const FileNo file : GetParam().later) ASSERT_TRUE(ZqFxFileDelete(FileGetPath(file)));
    for (const auto& [file, length] : GetParam().lengths) OldFile(file, length);

    TagCustVend customer{.code = Text<11>("ACME")};
    customer.address.name = "Acme Supply";
    Put(kCustomers, customer);
    Put(kVendors, TagCustVend{.code = Text<11>("SUPPLY")});
    TagProduct product{.code = Text<15>("WIDGET")};
    product.description = "Blue widget";
    Put(kProducts, product);
    Put(kPayablesOpenInvoices, OpenLine(1, "SUPPLY", PrecedenceClass::kInvoice));
    Put(kPayablesOpenInvoices, OpenLine(2, "SUPPLY", PrecedenceClass::kDebitMemo));
    Put(kReceivablesOpenInvoices, OpenLine(1, "ACME", PrecedenceClass::kInvoice));
    TagDocHdr invoice{.key = {.docClass = DocClass::kInvoice, .number = Text<11>("1001")}};
    invoice.party = "ACME";
    invoice.total = 150;
    Put(kBillingHeaders, invoice);
    Put(kBillingLines, TagDocLine{.key = invoice.key, .line = int16_t{1}});
    WriteSettings();
    ASSERT_TRUE(ZqFxCommit());
    ASSERT_EQ(FilesDetectVersion(folder).version, GetParam().code);
  }

  // The file in the earlier layout: this version's keys that lie inside the shorter record.
  void OldFile(FileNo file, size_t length, bool variableLength = false) {
    const std::string path = FileGetPath(file);
    const auto keys = FileReadKeySpec(FileGetName(file));
    ASSERT_TRUE(keys);
    std::vector<KeySpec> inside;
    for (KeySpec key : *keys) {
      const bool fits = std::ranges::all_of(key.segments, [length](const KeySegment& segment) {
        return static_cast<size_t>(segment.offset) + segment.length <= length;
      });
      key.duplicates = true;
      if (fits) inside.push_back(key);
    }
    ASSERT_FALSE(inside.empty()) << FileGetName(file);
    ASSERT_TRUE(ZqFxFileDelete(path));
    ASSERT_EQ(RecMgrCreate(path, {.recordLength = static_cast<int>(length),
                                  .variableLength = variableLength,
                                  .keys = inside}),
              Status::kOk);
  }

  // A record of `length` bytes, whatever the file's own length is.
  template <class Record>
  void PutBytes(FileNo file, Record record, size_t length) {
    std::vector<std::byte> bytes(length);
    const ConstBytes whole = BytesOf(record);
    std::copy_n(whole.begin(), std::min(length, whole.size()), bytes.begin());
    RawFile old;
    ASSERT_TRUE(old.Open(FileGetPath(file)));
    ASSERT_TRUE(old.Write(Operation::kInsert, bytes));
  }

  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const FoundFile& found : ZqFxFindFiles(folder, "*")) {
      files[found.name] = *ReadWholeFile(JoinPath(folder, found.name));
    }
    return files;
  }

  Status ConvertShowing(std::string_view boxText) {
    Status status = Status::kOk;
    user.Start([&] { status = ConvertCompanyData(folder, false, false); });
    EXPECT_FALSE(user.Sees(".TMP")) << user.Screen();
    user.Dismiss(boxText);
    EXPECT_TRUE(user.Finished()) << user.Screen();
    return status;
  }

  template <class Record>
  void Put(FileNo file, Record record) {
    RawFile old;
    ASSERT_TRUE(old.Open(FileGetPath(file)));
    const size_t length =
        GetParam().lengths.contains(file) ? GetParam().lengths.at(file) : sizeof record;
    ASSERT_TRUE(old.Write(Operation::kInsert, BytesOf(record).first(length)));
  }

  void WriteSettings() {
    SettingsFile general;
    ASSERT_TRUE(general.Open());
    TagSystemPrefV8 system8;
    TagSystemPrefV10 system10;
    // Only 11.0 recorded its version as this one does.
    if (GetParam().code != FolderVersion::kVersion11) {
      ASSERT_TRUE(general.Read<TagFilesVersion>() && general.Delete());
    }
    switch (GetParam().code) {
      case FolderVersion::kVersion8:
      case FolderVersion::kVersion9:
        ASSERT_TRUE(general.Save(TagSystemLookupsV8{}) && general.Save(TagDefaultsV8{}) &&
                    general.Save(system8));
        ASSERT_TRUE(general.Save(TagProgVersion{
            .version = static_cast<int16_t>(GetParam().code == FolderVersion::kVersion8 ? 8 : 9)}));
        break;
      case FolderVersion::kVersion10:
        ASSERT_TRUE(general.Save(TagDefaultsV10{}) && general.Save(system10) &&
                    general.Save(TagProgVersion{.version = int16_t{10}}));
        break;
      default:
        ASSERT_TRUE(general.Save(TagDefaultsV11{}) && general.Save(system10) &&
                    general.Save(TagFilesVersion{.majorVersion = 11}));
    }
  }

  // Security on, the controller's password "boss", the first level's "level one", and CLERK's
  // "secret", each character disguised as earlier versions stored them.
  void KeepOldPasswordsWithSecurityOn() {
    {
      RawFile general;
      ASSERT_TRUE(general.Open(FileGetPath(kGeneral)));
      std::vector<std::byte> system(sizeof(TagSystemPref));
      ASSERT_TRUE(general.Get(Operation::kGetEqual, TagSystemPref::kKey, system));
      system[offsetof(TagSystemPref, userAccessRights)] = std::byte{'Y'};
      ASSERT_TRUE(general.Write(Operation::kUpdate, std::span(system).first(general.lastLength())));
    }
    {
      SettingsFile general;
      ASSERT_TRUE(general.Open());
      auto passwords = general.Read<TagPasswords>();
      ASSERT_TRUE(passwords);
      passwords->controllerPassword = ZqFxTextEncode("boss");
      passwords->levelPasswords[0] = ZqFxTextEncode("level one");
      ASSERT_TRUE(general.Save(*passwords));
    }
    Put(kUsers,
        TagUserRecord{.userId = Text<15>("CLERK"), .password = Text<15>(ZqFxTextEncode("secret"))});
    ASSERT_TRUE(ZqFxCommit());
  }

  static void ExpectEachToLogIn() {
    const struct {
      std::string_view user, password;
      LoginAnswer answer;
    } kLogins[] = {
        {"CONTROLLER", "boss", LoginAnswer::kAccepted},
        {"CLERK", "secret", LoginAnswer::kAccepted},
        {"CLERK", "wrong", LoginAnswer::kWrongPassword},
        {"CONTROLLER", "", LoginAnswer::kWrongPassword},
    };
    for (const auto& login : kLogins) {
      SCOPED_TRACE(login.user);
      EXPECT_EQ(CheckSilentUserId(login.user, login.password), login.answer);
    }
    ASSERT_EQ(UserLoadPasswords(), Status::kOk);
    EXPECT_TRUE(PasswordCheck(UserGetPasswordEntry(0), "level one"));
  }

  const std::string folder = home + "/OLDBOOKS";
};

TEST_P(EarlierVersionTest, EveryListedFileTakesTheCurrentLayoutAndKeepsItsRecords) {
  Status status = Status::kInvalidOperation;
  user.Start([&] { status = ConvertCompanyData(folder, false, false); });
  ASSERT_EQ(status, Status::kOk) << user.Screen();
  EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kCurrent);

  for (const ConversionListEntry& entry : ConvertListOf(GetParam().code)->files) {
    RawDataFile file{entry.file};
    ASSERT_TRUE(file.Open()) << FileGetName(entry.file);  // refused unless its length is current
    EXPECT_TRUE(
        ZqFxFileAccess(FilePathWithExtension(FileGetPath(entry.file), GetParam().backupExtension)));
  }
  DataFile<TagCustVend> customers{kCustomers};
  ASSERT_TRUE(customers.Open());
  EXPECT_EQ(customers.Find("ACME")->address.name, "Acme Supply");
  DataFile<TagProduct> products{kProducts};
  ASSERT_TRUE(products.Open());
  EXPECT_EQ(products.Find("WIDGET")->description, "Blue widget");
  DataFile<TagOpenInvoiceHdr> headers{kPayablesOpenHeaders};
  ASSERT_TRUE(headers.Open());
  EXPECT_EQ(headers.First()->balance, 280);
  DataFile<TagDocHdr> invoices{kBillingHeaders};
  ASSERT_TRUE(invoices.Open());
  const auto invoice = invoices.First();
  ASSERT_TRUE(invoice);
  EXPECT_EQ(invoice->total, 150);
  EXPECT_TRUE(invoice->updatePayables);
  EXPECT_TRUE(SettingsRead<TagSystemPref>());

  // The vendor's invoice, less its debit memo, ages as one balance.
  user.Start([] { CustVendAgingReport(PartyKind::kVendor, "input='default' output='view'"); });
  EXPECT_THAT(ReadPreview(user).Line("Grand"), testing::StartsWith("Grand Total 280.00"));

  user.Start([] {
    TagProductSelection selection(CommandId::kProductListing);
    DataFile<TagProduct> listed{kProducts};
    if (FileOpenList(listed) == Status::kOk) PrintProductListing(selection, listed);
  });
  EXPECT_THAT(PreviewReport(user).Line("WIDGET"), testing::HasSubstr("Blue widget"));
}

// Earlier versions kept the passwords as they were typed, each character disguised, in the
// passwords record and in the users file; with security on, every user logs in afterwards with
// the password they had, the controller too.
TEST_P(EarlierVersionTest, EachUserLogsInWithThePasswordTheyHad) {
  KeepOldPasswordsWithSecurityOn();
  Status status = Status::kInvalidOperation;
  user.Start([&] { status = ConvertCompanyData(folder, false, false); });
  ASSERT_EQ(status, Status::kOk) << user.Screen();
  ExpectEachToLogIn();
}

// The message names the file that holds the record, and the record by its place there: the file
// that was being built from it means nothing to the user.
TEST_P(EarlierVersionTest, ARecordThatCannotBeReadIsNamedInItsOwnFile) {
  const std::string customers = FileGetPath(kCustomers);
  const size_t length = GetParam().lengths.at(kCustomers);
  const TagCustVend acme{.code = Text<11>("ACME")};
  const struct {
    std::string_view name;
    std::function<void()> spoil;
    Status status;
  } kCases[] = {
      {"damaged",
       [&] {
         ASSERT_TRUE(RecMgrReleaseFile(customers).outcome);
         recmgr::Connection raw;
         ASSERT_EQ(raw.Open(customers), Status::kOk);
         ASSERT_EQ(raw.Execute("UPDATE records SET data = CAST(replace(CAST(data AS TEXT), "
                               "'Acme', 'Acne') AS BLOB) WHERE position = 1"),
                   Status::kOk);
       },
       Status::kDamagedRecord},
      {"longer than its layout",
       [&] {
         OldFile(kCustomers, length, true);
         PutBytes(kCustomers, acme, length + 16);
       },
       Status::kBufferTooShort},
  };
  for (const auto& spoiled : kCases) {
    SCOPED_TRACE(spoiled.name);
    spoiled.spoil();
    ASSERT_TRUE(ZqFxCommit());
    const auto before = Files();
    EXPECT_EQ(ConvertShowing(customers + ", damaged record 1."), spoiled.status);
    EXPECT_EQ(Files(), before);
  }
}

// Records of another length than the version wrote are not read as if they were its own.
TEST_P(EarlierVersionTest, AFileOfAnotherRecordLengthIsRefusedBeforeAnythingChanges) {
  for (const FileNo file : {kProducts, kReceivablesOpenInvoices}) {
    SCOPED_TRACE(FileGetName(file));
    const size_t length = GetParam().lengths.at(file);
    OldFile(file, length - 7);
    PutBytes(file, TagProduct{.code = Text<15>("WIDGET")}, length - 7);
    ASSERT_TRUE(ZqFxCommit());
    const auto before = Files();
    EXPECT_EQ(ConvertShowing(FileGetPath(file) + "."), Status::kInvalidRecordLength);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(FilesDetectVersion(folder).version, GetParam().code);
    OldFile(file, length);
  }
}

// The records that tell the version are not taken for a folder of no version when they are of
// another length: the file is named, and nothing changes.
TEST_P(EarlierVersionTest, AVersionOfAnotherRecordLengthIsNamedBeforeAnythingChanges) {
  const bool recorded = GetParam().code == FolderVersion::kVersion11;
  const std::string_view key = recorded ? TagFilesVersion::kKey : TagProgVersion::kKey;
  std::vector<std::byte> version;
  const auto versionLength = [&](size_t length) {
    RawFile general;
    ASSERT_TRUE(general.Open(FileGetPath(kGeneral)));
    std::vector<std::byte> record(64);
    ASSERT_TRUE(general.Get(Operation::kGetEqual, key, record));
    if (version.empty()) version = record;
    ASSERT_TRUE(general.Write(Operation::kUpdate, std::span(version).first(length)));
    ASSERT_TRUE(ZqFxCommit());
  };
  const auto refused = [&](FileNo file) {
    const auto before = Files();
    EXPECT_EQ(ConvertShowing(FileGetPath(file) + "."), Status::kInvalidRecordLength);
    EXPECT_EQ(Files(), before);
  };
  for (const size_t length : {sizeof(TagProgVersion) - 2, sizeof(TagProgVersion) + 7}) {
    SCOPED_TRACE(length);
    versionLength(length);
    refused(kGeneral);
    DetectedVersion detected;
    user.Start([&] { detected = FilesDetectVersion(folder); });
    user.Dismiss(FileGetPath(kGeneral) + ".");
    EXPECT_EQ(detected.version, FolderVersion::kDamaged);
    bool opened = true;
    user.Start([&] { opened = CompanyCheckVersion(folder, ConversionStart::kAtOnce); });
    user.Dismiss(FileGetPath(kGeneral) + ".");
    user.Dismiss(Msg::kCompanyFilesMissing);
    EXPECT_FALSE(opened);
  }
  versionLength(sizeof(TagProgVersion));
  // 10.0 is told from an 8.0 that recorded 10 by the length of its customers, which then are
  // the file to name, whatever else 8.0 would not know.
  if (GetParam().code == FolderVersion::kVersion10) {
    OldFile(kCustomers, GetParam().lengths.at(kCustomers) - 7);
    refused(kCustomers);
    EXPECT_EQ(FilesDetectVersion(folder).version, FolderVersion::kVersion8);
  }
}

// Every file of every folder that holds a file of the catalogue: the company's, and the program's
// that the rebuild at the end of a conversion goes through too. By path.
using Folders = std::map<std::string, std::string>;

Folders TakeFolders() {
  std::set<std::string> folders;
  for (const FileNo file : FilesAll()) folders.insert(PathFolder(FileGetPath(file)));
  Folders files;
  for (const std::string& folder : folders) {
    for (const FoundFile& found : ZqFxFindFiles(folder, "*")) {
      const std::string path = JoinPath(folder, found.name);
      files[path] = *ReadWholeFile(path);
    }
  }
  return files;
}

void PutBack(const Folders& before) {
  for (const auto& [path, bytes] : TakeFolders()) {
    if (!before.contains(path)) {
      ASSERT_TRUE(ZqFxFileDelete(path)) << path;
    }
  }
  for (const auto& [path, bytes] : before) {
    const auto now = ReadWholeFile(path);
    if (!now || *now != bytes) {
      ASSERT_TRUE(WriteWholeFile(path, bytes)) << path;
    }
  }
}

// The number of records of each file of the catalogue that is there.
std::map<FileNo, uint32_t> Counts() {
  std::map<FileNo, uint32_t> counts;
  for (const FileNo file : FilesAll()) {
    RawFile opened;
    if (!ZqFxFileAccess(FileGetPath(file)) || !opened.Open(FileGetPath(file))) continue;
    if (const auto count = opened.Count()) counts[file] = *count;
  }
  return counts;
}

void ReleaseAll() {
  for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
}

// Where a file of the catalogue is: under its own name, or, for the moment in which the rebuild at
// the end of a conversion puts a rebuilt file in its place, under the name of its work copy, from
// which opening the company puts it back.
std::string WhereIs(FileNo file) {
  const std::string path = FileGetPath(file);
  const std::string recovered = FilePathWithExtension(path, "OLD");
  return !ZqFxFileAccess(path) && ZqFxFileAccess(recovered) ? recovered : path;
}

// How a station ended that converted the folder and was stopped just before that change of a
// file's name; 0 stops it never.
int ConvertStoppedAt(const std::string& folder, int nameChange) {
  ReleaseAll();
  const pid_t station = fork();
  if (station == 0) {
    KillBeforeNameChange(nameChange);
    const Status status = ConvertCompanyData(folder, false, false);
    _exit(status == Status::kOk && RecMgrCommit().outcome ? 0 : 1);
  }
  int end = 0;
  waitpid(station, &end, 0);
  return end;
}

// One version is enough: what is tried here is the same for every list.
class StoppedConversionTest : public EarlierVersionTest {};

// The conversion stops before one change of a file's name, at each in turn; every file that was
// there opens each time, holding the records it held or those it holds once converted. Once the
// books are of this version only the rebuild of every file is left, which does the same for each
// file; there every fifth moment is tried, which is an odd stride, and so meets both of its steps.
TEST_P(StoppedConversionTest, AConversionStoppedAtAnyMomentLeavesEveryFileWhole) {
  const auto convertKilledAt = [this](int nameChange) {
    return ConvertStoppedAt(folder, nameChange);
  };
  const Folders before = TakeFolders();
  const auto earlier = Counts();
  const int whole = convertKilledAt(0);
  ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0);
  const auto converted = Counts();

  constexpr int kStrideInRebuild = 5;
  int killed = 0;
  for (int nameChange = 1;;) {
    PutBack(before);
    const int end = convertKilledAt(nameChange);
    if (WIFEXITED(end)) {
      ASSERT_EQ(WEXITSTATUS(end), 0);
      break;
    }
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGKILL);
    ++killed;
    for (const auto& [file, count] : earlier) {
      SCOPED_TRACE(FileGetName(file) + " stopped before name change " + std::to_string(nameChange));
      RawFile opened;
      ASSERT_TRUE(opened.Open(WhereIs(file)));
      const auto now = opened.Count();
      ASSERT_TRUE(now);
      EXPECT_TRUE(*now == count || *now == converted.at(file)) << *now;
    }
    const bool booksConverted = FilesDetectVersion(folder).version == FolderVersion::kCurrent;
    nameChange += booksConverted ? kStrideInRebuild : 1;
  }
  EXPECT_GT(killed, 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, EarlierVersionTest, testing::ValuesIn(kVersions),
                         [](const auto& test) { return std::string(test.param.backupExtension); });
// A stopped run is followed by another over what it left: the users of 11.0, whose records kept
// their length, are converted once whatever the moment of the stop, and each user logs in.
class StoppedUsersTest : public EarlierVersionTest {};

TEST_P(StoppedUsersTest, UsersOfAStoppedRunAreConvertedOnce) {
  KeepOldPasswordsWithSecurityOn();
  const Folders before = TakeFolders();
  int killed = 0;
  for (int nameChange = 1;; ++nameChange) {
    ReleaseAll();
    PutBack(before);
    const int end = ConvertStoppedAt(folder, nameChange);
    if (WIFEXITED(end) || FilesDetectVersion(folder).version == FolderVersion::kCurrent) break;
    ++killed;
    SCOPED_TRACE("stopped before name change " + std::to_string(nameChange));
    Status status = Status::kInvalidOperation;
    user.Start([&] { status = ConvertCompanyData(folder, false, false); });
    ASSERT_EQ(status, Status::kOk) << user.Screen();
    ExpectEachToLogIn();
    if (HasFailure()) break;
  }
  EXPECT_GT(killed, 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, StoppedUsersTest, testing::Values(kVersions[3]),
                         [](const auto& test) { return std::string(test.param.backupExtension); });
INSTANTIATE_TEST_SUITE_P(Versions, StoppedConversionTest, testing::Values(kVersions[0]),
                         [](const auto& test) { return std::string(test.param.backupExtension); });

}  // namespace
