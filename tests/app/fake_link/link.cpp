// Takes the place of Chronotab's link library. Its link database is three record files in the
// company's data folder; the Chronotab company is the text file of chronotab_data.h.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/chronotab.h"
#include "platform/recmgr/recmgr.h"
#include "tests/app/fake_link/chronotab_data.h"

namespace {

constexpr const char* kCompanyFile = "CTLINKID";
constexpr const char* kChitFile = "CTLINKTR";
constexpr const char* kDetailFile = "CTLINKAL";
constexpr int kNone = 9;
constexpr int kMayNotBeCreated = 1;
constexpr int16_t kRemovedAllocations = 1;
constexpr int16_t kReadOperations = 100;

struct Link {
  FileHandle companies = FileHandle::kNone;
  FileHandle chits = FileHandle::kNone;
  FileHandle details = FileHandle::kNone;
  TagLinkChit chit{};
  TagChitDetail detail{};
  TagChronotabCompany company{};
  std::string companyFolder;
  bool chronotabOpen = false;
  FakeDatabase database;
  std::string error;
  int connections = 0;
  std::string calls;  // the calls that open and close the link, in order
};
Link link;

std::string Path(std::string_view folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

FileSpec SpecOf(int length, std::vector<KeySegment> key) {
  return {.recordLength = length, .keys = {{.segments = std::move(key), .duplicates = false}}};
}

FileHandle OpenOrCreate(std::string_view folder, const char* name, const FileSpec& spec,
                        bool* created = nullptr) {
  const std::string path = Path(folder, name);
  if (!std::filesystem::exists(path)) {
    if (RecMgrCreate(path, spec) != Status::kOk) return FileHandle::kNone;
    if (created) *created = true;
  }
  const auto opened = RecMgrOpen(path, OpenMode::kNormal);
  return opened ? *opened : FileHandle::kNone;
}

template <class Record>
Bytes AsBytes(Record& record) {
  return {reinterpret_cast<std::byte*>(&record), sizeof record};
}
template <class Record>
Bytes AsBytes(const Record& record) {
  return AsBytes(const_cast<Record&>(record));
}

// Every record of one of the company's files.
template <class Record, class Take>
void ReadCompanyFile(std::string_view folder, const char* name, Take take) {
  const auto opened = RecMgrOpen(Path(folder, name), OpenMode::kNormal);
  if (!opened) return;
  Record record{};
  for (Status status = RecMgrGet(Operation::kGetFirst, *opened, {}, AsBytes(record));
       status == Status::kOk;
       status = RecMgrGet(Operation::kGetNext, *opened, {}, AsBytes(record))) {
    take(record);
  }
  static_cast<void>(RecMgrClose(*opened));
}

void Insert(const TagLinkChit& chit) {
  static_cast<void>(RecMgrWrite(Operation::kInsert, link.chits, AsBytes(chit)));
}

// The real link hears of each payables transaction and cash payment as it is entered; a link
// database made for a company that has them already takes them over.
void TakeOverTransactions(std::string_view folder) {
  ReadCompanyFile<TagARAPTranHdr>(folder, "ZQAAPTH.DB", [](const TagARAPTranHdr& header) {
    if (header.deleted) return;
    TagLinkChit chit;
    chit.journal = "AP";
    chit.number = header.number.view();
    chit.reference = header.reference.view();
    chit.party = header.code.view();
    chit.partyKind = kVendorParty;
    chit.date = header.date;
    chit.amount = header.total;
    Insert(chit);
  });
  ReadCompanyFile<TagCashTranHdr>(folder, "ZQACHTH.DB", [](const TagCashTranHdr& header) {
    if (header.deleted || header.type != CashType::kPayment) return;
    TagLinkChit chit;
    chit.journal = "CH";
    chit.number = header.number.view();
    chit.reference = header.reference.view();
    chit.party = header.payeeCode.view();
    chit.partyKind = header.payeeKind == PayeeKind::kVendor ? kVendorParty : 'C';
    chit.date = header.date;
    chit.amount = header.amount;
    Insert(chit);
  });
}

bool SameChit(const TagChitDetail& detail, const TagLinkChit& chit) {
  return detail.journal == chit.journal.view() && detail.number == chit.number.view();
}

std::string Upper(std::string_view text) {
  std::string upper(TrimRight(text));
  for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
  return upper;
}

const FakeRow* FindRow(int16_t table, std::string_view code, int32_t client = 0) {
  if (!link.chronotabOpen) return nullptr;
  for (const FakeRow& row : link.database.tables[table]) {
    if (Upper(row.code) == Upper(code) && (table != kFundAccounts || row.client == client)) {
      return &row;
    }
  }
  return nullptr;
}

bool LoadDatabase(std::string_view folder) {
  std::ifstream file(Path(folder, kChronotabDataFile));
  if (!file) return false;
  link.database = {.folder = std::string(folder)};
  std::string line;
  while (std::getline(file, line)) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
      const size_t bar = line.find('|', start);
      parts.push_back(line.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    const std::string& kind = parts[0];
    auto part = [&](size_t index) { return index < parts.size() ? parts[index] : std::string(); };
    if (kind == "client") {
      link.database.tables[kClients].push_back({part(1), part(2), std::atoi(part(3).c_str())});
    } else if (kind == "user" || kind == "activity") {
      link.database.tables[kind == "user" ? kUsers : kActivities].push_back({part(1), part(2)});
    } else if (kind == "fund") {
      link.database.tables[kFundAccounts].push_back({part(2), {}, std::atoi(part(1).c_str())});
    } else if (kind == "right") {
      link.database.rights.insert(static_cast<int16_t>(std::atoi(part(1).c_str())));
    }
  }
  return true;
}

void Called(const char* name) {
  if (!link.calls.empty()) link.calls += ' ';
  link.calls += name;
}

int Create(int16_t table, const char* kind, const void* names) {
  const auto& given = *static_cast<const TagChronotabNames*>(names);
  if (!link.chronotabOpen || FindRow(table, given.nickname)) return kMayNotBeCreated;
  FakeRow row{given.nickname.str(), given.fullName.str()};
  std::string line = std::string(kind) + "|" + row.code + "|" + row.name;
  if (table == kClients) {
    for (const FakeRow& client : link.database.tables[kClients]) {
      row.client = std::max(row.client, client.client);
    }
    line += "|" + std::to_string(++row.client);
  }
  std::ofstream(Path(link.database.folder, kChronotabDataFile), std::ios::app) << line << "\n";
  link.database.tables[table].push_back(row);
  return 0;
}

int Carry(const char* kind, const void* given) {
  const auto& detail = *static_cast<const TagChitDetail*>(given);
  if (!link.chronotabOpen) return kMayNotBeCreated;
  std::ofstream(Path(link.database.folder, kChronotabDataFile), std::ios::app)
      << kind << "|" << TrimRight(detail.client.view()) << "|" << *detail.amount << "\n";
  return 0;
}

}  // namespace

extern "C" {

int QltSlipsInit() { return 1; }
int QltSlipsActive() { return 1; }
int QltSlipsRelease() {
  Called("QltSlipsRelease");
  return 0;
}
void QltSlipsReset() { link.error.clear(); }
void QltSlipsGetErrorMsg(char* text, int16_t size) {
  std::snprintf(text, static_cast<size_t>(size), "%s", link.error.c_str());
}

int QSDbConnect(int, const char* data, const char*, int) {
  Called("QSDbConnect");
  ++link.connections;
  if (link.chits != FileHandle::kNone) return 0;
  link.companies = OpenOrCreate(
      data, kCompanyFile,
      SpecOf(sizeof(TagChronotabCompany), {{.offset = 1, .length = 19, .foldCase = true}}));
  bool created = false;
  link.chits = OpenOrCreate(
      data, kChitFile,
      SpecOf(sizeof(TagLinkChit), {{.offset = 0, .length = 7}, {.offset = 7, .length = 6}}),
      &created);
  if (created && link.chits != FileHandle::kNone) TakeOverTransactions(data);
  link.details = OpenOrCreate(
      data, kDetailFile,
      SpecOf(sizeof(TagChitDetail), {{.offset = 0, .length = 7},
                                     {.offset = 7, .length = 6},
                                     {.offset = 13, .length = 2, .type = SegmentType::kInteger}}));
  return link.companies != FileHandle::kNone && link.chits != FileHandle::kNone &&
                 link.details != FileHandle::kNone
             ? 0
             : 1;
}

void QSDbDisconnect(int, int) {
  Called("QSDbDisconnect");
  if (--link.connections > 0) return;
  for (FileHandle* file : {&link.companies, &link.chits, &link.details}) {
    if (*file != FileHandle::kNone) static_cast<void>(RecMgrClose(*file));
    *file = FileHandle::kNone;
  }
  link.company = {};
}

int DB_HeaderRecords(const char* data, const char*) {
  const std::string path = Path(data, kChitFile);
  if (!std::filesystem::exists(path)) return 0;
  const auto opened = RecMgrOpen(path, OpenMode::kNormal);
  if (!opened) return 0;
  const auto count = RecMgrRecordCount(*opened);
  static_cast<void>(RecMgrClose(*opened));
  return count && *count > 0 ? 1 : 0;
}

int QSDbGetHandle(int file) { return static_cast<int>(file == 0 ? link.companies : link.chits); }

void QSDbCreatePrimaryIndex(void* key, const char* journal, const char* number) {
  auto& built = *static_cast<TagLinkChitKey*>(key);
  built.journal = journal;
  built.number = number;
}

void QSDbInitSlipHeader() { link.chit = {}; }
void* QSDbGetSlipHeader() { return &link.chit; }
void QSDbSetSlipHeader(const void* header) {
  std::memcpy(static_cast<void*>(&link.chit), header, sizeof link.chit);
}
void* QSDbGetSlipDetail() { return &link.detail; }

// Without a key the header is a cash transaction's.
int QSDbReadSlip(int, int16_t operation, const void* header, void* key) {
  TagLinkChitKey probe{};
  if (key) {
    std::memcpy(static_cast<void*>(&probe), key, sizeof probe);
  } else {
    probe = {Text<7>("CH"), static_cast<const TagCashTranHdr*>(header)->number};
  }
  const auto lock = static_cast<Lock>(operation / kReadOperations * kReadOperations);
  const auto read = static_cast<Operation>(operation % kReadOperations);
  return static_cast<int>(RecMgrGet(read, link.chits, AsBytes(probe), AsBytes(link.chit), lock));
}

int QSDbReadSlipDetail(int16_t operation, void* slip, void* buffer) {
  const auto& chit = *static_cast<const TagLinkChit*>(slip);
  auto& detail = *static_cast<TagChitDetail*>(buffer);
  Status status;
  if (static_cast<Operation>(operation) == Operation::kGetFirst) {
    TagChitDetail probe{};
    probe.journal = chit.journal.view();
    probe.number = chit.number.view();
    probe.line = std::numeric_limits<int16_t>::min();
    std::byte key[15];
    std::memcpy(key, static_cast<const void*>(&probe), sizeof key);
    status = RecMgrGet(Operation::kGetGreaterOrEqual, link.details, key, AsBytes(detail));
  } else {
    status = RecMgrGet(Operation::kGetNext, link.details, {}, AsBytes(detail));
  }
  if (status == Status::kOk && !SameChit(detail, chit)) return kNone;
  return IsMissing(status) ? kNone : static_cast<int>(status);
}

int QSDbDeleteSlipDetail(void* slip) {
  TagChitDetail detail{};
  for (int status = QSDbReadSlipDetail(12, slip, &detail); status != kNone;
       status = QSDbReadSlipDetail(12, slip, &detail)) {
    if (status != 0) return status;
    if (const Status deleted = RecMgrWrite(Operation::kDelete, link.details, AsBytes(detail));
        deleted != Status::kOk) {
      return static_cast<int>(deleted);
    }
  }
  return 0;
}

int QSDbModifySlipDetail(int16_t, void*, const void* detail) {
  return static_cast<int>(RecMgrWrite(Operation::kInsert, link.details,
                                      AsBytes(*static_cast<const TagChitDetail*>(detail))));
}

// Writes the current transaction back. After its allocations were removed it is no longer
// allocated; once carried over to Chronotab it goes.
int QSDbModifySlip(int mode, int16_t operation, const void*) {
  TagLinkChitKey key{link.chit.journal, link.chit.number};
  TagLinkChit stored{};
  if (const Status read =
          RecMgrGet(Operation::kGetEqual, link.chits, AsBytes(key), AsBytes(stored));
      read != Status::kOk) {
    return static_cast<int>(read);
  }
  auto write = static_cast<Operation>(operation);
  if (write == Operation::kDelete && mode == kRemovedAllocations) {
    link.chit.allocated = 0;
    write = Operation::kUpdate;
  }
  return static_cast<int>(RecMgrWrite(write, link.chits, AsBytes(link.chit)));
}

int QSDbSlipDetailsExist() {
  const auto count = RecMgrRecordCount(link.details);
  return count && *count > 0 ? 1 : 0;
}

int QSDbReadActiveCID() {
  TagChronotabCompany company{};
  for (Status status = RecMgrGet(Operation::kGetFirst, link.companies, {}, AsBytes(company));
       status == Status::kOk;
       status = RecMgrGet(Operation::kGetNext, link.companies, {}, AsBytes(company))) {
    if (company.state == ChronotabCompanyState::kActive) {
      link.company = company;
      return 0;
    }
  }
  return kNone;
}

int QSDbIsEmptyCID() { return link.company.name.blank() ? 1 : 0; }
void* QSDbGetCID() { return &link.company; }
void QSDbSetCID(const void* company) {
  std::memcpy(static_cast<void*>(&link.company), company, sizeof link.company);
}
const char* QSDbGetCIDPath() {
  link.companyFolder = link.company.folder.str();
  return link.companyFolder.c_str();
}

int QSDbChangeActiveCID(const void* chosen) {
  const auto& wanted = *static_cast<const TagChronotabCompany*>(chosen);
  TagChronotabCompany company{};
  for (Status status = RecMgrGet(Operation::kGetFirst, link.companies, {}, AsBytes(company));
       status == Status::kOk;
       status = RecMgrGet(Operation::kGetNext, link.companies, {}, AsBytes(company))) {
    company.state = company.name == wanted.name.view() ? ChronotabCompanyState::kActive
                                                       : ChronotabCompanyState::kOther;
    if (const Status written = RecMgrWrite(Operation::kUpdate, link.companies, AsBytes(company));
        written != Status::kOk) {
      return static_cast<int>(written);
    }
  }
  return 0;
}

int QSDbModifyCID(int16_t operation, const void* record) {
  TagChronotabCompany company{};
  std::memcpy(static_cast<void*>(&company), record, sizeof company);
  if (static_cast<Operation>(operation) == Operation::kDelete) {
    TagChronotabCompany stored{};
    if (const Status read = RecMgrGet(Operation::kGetEqual, link.companies,
                                      AsBytes(company).subspan(1, 19), AsBytes(stored));
        read != Status::kOk) {
      return static_cast<int>(read);
    }
  }
  return static_cast<int>(
      RecMgrWrite(static_cast<Operation>(operation), link.companies, AsBytes(company)));
}

int CTDbExists(const char* folder) {
  return std::filesystem::exists(Path(folder, kChronotabDataFile)) ? 1 : 0;
}
int CTDbOpen(const char* folder, void*) {
  link.chronotabOpen = folder && LoadDatabase(folder);
  if (!link.chronotabOpen) link.error = "The Chronotab company could not be opened.";
  return link.chronotabOpen ? 1 : 0;
}
int CTDbClose() {
  link.chronotabOpen = false;
  return 0;
}
void* QltSlipsGetCurrentDatabase() { return link.chronotabOpen ? &link.database : nullptr; }

int QltSlipsClientExists(const char* name) { return FindRow(kClients, name) ? 1 : 0; }
int QltSlipsActivityExists(const char* name) { return FindRow(kActivities, name) ? 1 : 0; }
int QltSlipsUserExists(const char* name) { return FindRow(kUsers, name) ? 1 : 0; }
int QltSlipsGetClientID(const char* name) {
  const FakeRow* client = FindRow(kClients, name);
  return client ? client->client : -1;
}
int QltSlipsFundAcctExists(int client, const char* account) {
  return FindRow(kFundAccounts, account, client) ? 1 : 0;
}

int CTDbPostInit() {
  Called("CTDbPostInit");
  return link.chronotabOpen ? 0 : 1;
}
int CTDbPostClose() {
  Called("CTDbPostClose");
  return 0;
}
// A slip or a withdrawal in Chronotab, as a line of its company: "slip|SMITH|12.5".
int CTDbCreateSlip(const void* detail) { return Carry("slip", detail); }
int CTDbCreateWithdrawal(const void* detail) { return Carry("withdrawal", detail); }
// What the link was asked to open and close since the last call.
const char* FakeLinkCalls() {
  static std::string given;
  given = std::exchange(link.calls, {});
  return given.c_str();
}

int CTDbCreateClient(const void* names) { return Create(kClients, "client", names); }
int CTDbCreateActivity(const void* names) { return Create(kActivities, "activity", names); }
int CTDbCreateUser(const void* names) { return Create(kUsers, "user", names); }
}
