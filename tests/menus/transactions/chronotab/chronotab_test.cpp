#include "tests/menus/transactions/chronotab/chronotab_test.h"

#include <filesystem>
#include <fstream>

#include <stdlib.h>

#include "base/include/catalogue.h"
#include "base/include/chronotab_link.h"
#include "platform/recmgr/record_file.h"

namespace {

constexpr int kLinkDatabase = 3;
constexpr int16_t kGetFirst = 12;
constexpr int16_t kGetNext = 6;
constexpr int16_t kGetEqual = 5;
constexpr int kCompanyFile = 0;
constexpr int kChitFile = 1;

struct Connected {
  Connected() {
    const std::string data = FilesGetDataFolder();
    EXPECT_EQ(LinkQSDbConnect(kLinkDatabase, data.c_str(), "", 0), 0);
  }
  ~Connected() {
    LinkQSDbDisconnect(kLinkDatabase, 0);
    static_cast<void>(RecMgrCommit());
  }
};

template <class Record>
void InsertThrough(int file, Record record) {
  RawFile lent;
  lent.Attach(FileHandle(LinkQSDbGetHandle(file)));
  EXPECT_TRUE(lent.Write(Operation::kInsert, BytesOf(record)));
  lent.Detach();
}

}  // namespace

void ChronotabTest::SetUp() {
  CompanyTest::SetUp();
  link_ = OptionalLibrary(QUILLET_FAKE_LINK);
  database_ = OptionalLibrary(QUILLET_FAKE_CHRONOTAB);
  ASSERT_TRUE(LinkLoadLibraries(FilesGetDataFolder(), FilesGetBaseFolder()));
  // The link keeps a Chronotab folder of at most 35 characters.
  std::string place = (std::filesystem::temp_directory_path() / "ctXXXXXX").string();
  ASSERT_NE(mkdtemp(place.data()), nullptr);
  chronotab = place;
  WriteChronotab(chronotab, {"client|SMITH|Smith & Sons|7", "client|JONES|Jones Ltd|8",
                             "activity|RESEARCH|Research", "activity|TRAVEL|Travel",
                             "user|ANN|Ann Baker", "fund|7|Retainer", "fund|8|Escrow"});
}

void ChronotabTest::TearDown() {
  LinkFreeLibraries();
  std::filesystem::remove_all(chronotab);
  CompanyTest::TearDown();
}

void ChronotabTest::WriteChronotab(const std::string& place,
                                   const std::vector<std::string>& lines) {
  std::filesystem::create_directories(place);
  std::ofstream file(std::filesystem::path(place) / "CTDATA.TXT");
  for (const std::string& line : lines) file << line << "\n";
}

void ChronotabTest::AddChit(std::string_view journal, std::string_view number, double amount) {
  Connected link;
  TagLinkChit chit;
  chit.journal = journal;
  chit.number = number;
  chit.reference = "REF" + std::string(number);
  chit.party = "V100";
  chit.partyKind = kVendorParty;
  chit.date = Date(20260315);
  chit.amount = amount;
  InsertThrough(kChitFile, chit);
}

void ChronotabTest::AddCompany(std::string_view name, const std::string& place,
                               ChronotabCompanyState state) {
  Connected link;
  TagChronotabCompany company;
  company.state = state;
  company.name = name;
  company.folder.SetUnpadded(place);
  InsertThrough(kCompanyFile, company);
}

std::vector<TagChitDetail> ChronotabTest::Allocations(std::string_view journal,
                                                      std::string_view number) {
  Connected link;
  TagLinkChit chit;
  chit.journal = journal;
  chit.number = number;
  std::vector<TagChitDetail> found;
  TagChitDetail detail;
  for (int status = LinkQSDbReadSlipDetail(kGetFirst, &chit, &detail); status == 0;
       status = LinkQSDbReadSlipDetail(kGetNext, &chit, &detail)) {
    found.push_back(detail);
  }
  return found;
}

TagLinkChit ChronotabTest::Chit(std::string_view journal, std::string_view number) {
  Connected link;
  TagLinkChitKey key{Text<7>(journal), Text<6>(number)};
  EXPECT_EQ(LinkQSDbReadSlip(kLinkDatabase, kGetEqual, nullptr, &key), 0);
  return *static_cast<const TagLinkChit*>(LinkQSDbGetSlipHeader());
}

std::vector<TagChronotabCompany> ChronotabTest::Companies() {
  Connected link;
  RawFile lent;
  lent.Attach(FileHandle(LinkQSDbGetHandle(kCompanyFile)));
  std::vector<TagChronotabCompany> found;
  TagChronotabCompany company;
  for (auto read = lent.Get(Operation::kGetFirst, {}, BytesOf(company)); read;
       read = lent.Get(Operation::kGetNext, {}, BytesOf(company))) {
    found.push_back(company);
  }
  lent.Detach();
  return found;
}
