#include "menus/file/utilities/file_status.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "base/include/data_file.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"

namespace {

struct Heading {
  FileGroup group;
  std::string_view description;
};
constexpr Heading kHeadings[] = {
    {FileGroup::kAll, "All files"},
    {FileGroup::kBilling, "Billing files"},
    {FileGroup::kPurchasing, "Purchasing files"},
    {FileGroup::kCash, "Cash files"},
    {FileGroup::kLedger, "Ledger files"},
    {FileGroup::kInventory, "Inventory files"},
};

// Company files 1 to 78, in the order of their numbers.
constexpr std::string_view kCompanyFiles[] = {
    "Chart of accounts",
    "Payables open invoices",
    "Payables transaction lines",
    "Payables transactions",
    "Receivables open invoices",
    "Receivables transaction lines",
    "Receivables transactions",
    "Assembly components",
    "Fixed assets",
    "Assembly transaction lines",
    "Assembly transactions",
    "Billing codes",
    "Back orders",
    "Check register",
    "Recurring payment lines",
    "Recurring payments",
    "Cash transaction lines",
    "Cash transactions",
    "Customer history detail",
    "Customer history summary",
    "Customer alternate addresses",
    "Customers",
    "Journals",
    "Recurring ledger transaction lines",
    "Recurring ledger transactions",
    "Ledger transaction lines",
    "Ledger transactions",
    "Company addresses",
    "General settings",
    "Graphs",
    "Invoice and sales return lines",
    "Invoices and sales returns",
    "Recurring invoice lines",
    "Recurring invoices",
    "Message codes",
    "Physical inventory",
    "Purchasing codes",
    "Purchase order lines",
    "Purchase orders",
    "Merchandise received and return lines",
    "Merchandise received and returns",
    "Price breaks",
    "Products",
    "Query columns",
    "Query expressions",
    "Queries",
    "Statement format lines",
    "Statement formats",
    "Report writer fields",
    "Report writer reports",
    "Report writer texts",
    "Services",
    "Sales analysis",
    "Serial numbers",
    "Serial number details",
    "Salespeople",
    "Terms codes",
    "Tax codes",
    "Vendor history detail",
    "Vendor history summary",
    "Vendor alternate addresses",
    "Product activity",
    "Vendor 1099 payments",
    "Users",
    "Item descriptions",
    "Vendors",
    "Customer user-defined fields",
    "Vendor user-defined fields",
    "Product user-defined fields",
    "Service user-defined fields",
    "Payables open invoice headers",
    "Receivables open invoice headers",
    "Weight units",
    "Substitute products",
    "Warehouses",
    "Master items",
    "Shipping methods",
    "Warehouse rights",
};
static_assert(std::size(kCompanyFiles) == 78);

constexpr std::string_view kExtraFiles[] = {
    "Customer mail merge",   "Vendor mail merge",        "Reconciliation accounts",
    "Reconciliation detail", "Time and billing headers", "Time and billing lines",
};
static_assert(std::size(kExtraFiles) == kExtraFileCount);

struct ProgramFile {
  FileNo file;
  std::string_view description;
  bool required = true;
};
constexpr ProgramFile kProgramFiles[] = {
    {FileNo::kCompanyList, "Company list"},
    {FileNo::kSecurityFunctions, "Security functions"},
    {FileNo::kStations, "Stations", false},
    {FileNo::kMergeVariables, "Merge variables"},
    {FileNo::kColumnDictionary, "Column dictionary"},
};

// The company files of each group but A, which holds every file.
using Numbers = std::initializer_list<int>;
struct GroupFiles {
  FileGroup group;
  Numbers files;
};
const GroupFiles kGroups[] = {
    {FileGroup::kBilling, {1,  5,  6,  7,  8,  11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 26,
                           27, 28, 29, 31, 32, 33, 34, 35, 36, 42, 43, 52, 53, 54, 55, 56, 57,
                           58, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 73, 74, 75, 76, 77, 78}},
    {FileGroup::kPurchasing,
     {1,  2,  3,  4,  11, 17, 18, 23, 26, 27, 28, 29, 35, 36, 37, 38, 39, 40, 41, 42, 43, 52,
      57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78}},
    {FileGroup::kCash, {1,  2,  5,  14, 15, 16, 17, 18, 19, 20, 22, 23, 26, 27, 29, 35,
                        56, 57, 58, 59, 60, 64, 66, 67, 68, 71, 72, 75, 76, 77, 78}},
    {FileGroup::kLedger,
     {1,  2,  3,  4,  5,  6,  7,  16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32,
      35, 38, 39, 40, 41, 57, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68, 71, 72, 75, 76, 77, 78}},
    {FileGroup::kInventory, {1,  8,  10, 11, 23, 26, 27, 29, 31, 32, 33, 36, 38,
                             39, 40, 41, 43, 54, 55, 65, 69, 73, 74, 75, 76, 78}},
};

bool BelongsTo(const UtilityFile& file, FileGroup group) {
  if (group == FileGroup::kAll) return !file.isGroup();
  if (file.isGroup() || file.isExtra()) return false;
  for (const GroupFiles& members : kGroups) {
    if (members.group == group) return std::ranges::count(members.files, file.number) > 0;
  }
  return false;
}

bool IsGroupLetter(char letter) {
  return std::ranges::any_of(kHeadings, [&](const Heading& h) { return char(h.group) == letter; });
}

int32_t CountOf(const UtilityFile& file) {
  const std::string path = UtilityFilePath(file);
  if (!ZqFxFileAccess(path)) return -1;
  RawFile records;
  if (!records.Open(path, OpenMode::kReadOnly)) return -1;
  const auto count = records.Count();
  return count ? static_cast<int32_t>(*count) : -1;
}

}  // namespace

FileStatusTable::FileStatusTable() {
  for (const Heading& heading : kHeadings) {
    rows_.push_back({UtilityFile::Group(heading.group), std::string(1, char(heading.group)),
                     heading.description});
  }
  int number = 0;
  const auto add = [&](UtilityFile file, std::string_view description, bool required) {
    rows_.push_back({file, std::to_string(++number), description, -1, required});
  };
  for (size_t index = 0; index < std::size(kCompanyFiles); ++index) {
    add(UtilityFile::Catalogue(FileNo(index + 1)), kCompanyFiles[index], true);
  }
  for (int index = 0; index < kExtraFileCount; ++index) {
    add(UtilityFile::Extra(ExtraFileNo(-1 - index)), kExtraFiles[index], false);
  }
  for (const ProgramFile& file : kProgramFiles) {
    add(UtilityFile::Catalogue(file.file), file.description, file.required);
  }
}

void FileStatusTable::Collect() {
  ProgressWindow progress("RSMsgFileUtil", static_cast<int64_t>(rows_.size()));
  for (FileStatusRow& row : rows_) {
    if (row.file.isGroup()) row.count = 0;
  }
  for (FileStatusRow& row : rows_) {
    progress.Step();
    if (row.file.isGroup()) continue;
    row.count = CountOf(row.file);
    if (row.count < 0) continue;
    for (FileStatusRow& heading : rows_) {
      if (heading.file.isGroup() && BelongsTo(row.file, *heading.file.group)) {
        heading.count += row.count;
      }
    }
  }
}

void FileStatusTable::CheckOpen(const UtilityFile& file) {
  std::optional<ProgressWindow> progress;
  if (file.isGroup()) progress.emplace("Checking File Status", static_cast<int64_t>(rows_.size()));
  for (FileStatusRow& row : rows_) {
    if (progress) progress->Step();
    if (row.file.isGroup() || (!file.isGroup() && row.file != file)) continue;
    const std::string path = UtilityFilePath(row.file);
    if (ZqFxFileAccess(path) && !RawFile().Open(path, OpenMode::kReadOnly)) row.mark = kUnopenable;
  }
}

const FileStatusRow* FileStatusTable::Find(const UtilityFile& file) const {
  const auto found = std::ranges::find(rows_, file, &FileStatusRow::file);
  return found == rows_.end() ? nullptr : &*found;
}

// At the first character that is not a letter the whole text is read as a number, as far as it
// goes; otherwise, or when that is no number of the list, the first group letter counts.
std::optional<UtilityFile> UtilityParseFileCode(const FileStatusTable& table,
                                                std::string_view typed) {
  const auto rows = table.rows();
  const std::string text(typed);
  for (const char character : text) {
    const bool isLetter =
        (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
    if (!isLetter) {
      const std::string number = std::to_string(std::atoi(text.c_str()));
      const auto found = std::ranges::find(rows, number, &FileStatusRow::code);
      if (found != rows.end() && !found->file.isGroup()) return found->file;
      continue;
    }
    const char letter = static_cast<char>(character & ~0x20);
    if (IsGroupLetter(letter)) return UtilityFile::Group(FileGroup{letter});
  }
  return std::nullopt;
}

std::vector<UtilityFile> FileStatusTable::Members(FileGroup group) const {
  std::vector<UtilityFile> members;
  for (const FileStatusRow& row : rows_) {
    if (BelongsTo(row.file, group)) members.push_back(row.file);
  }
  return members;
}

std::string UtilityFilePath(const UtilityFile& file) {
  return file.isExtra() ? FileGetExtraPath(file.extra()) : FileGetPath(file.file());
}

std::string UtilityFileName(const UtilityFile& file) {
  return file.isExtra() ? FileGetExtraName(file.extra()) : FileGetName(file.file());
}

std::string_view UtilityFileDescription(const FileStatusTable& table, const UtilityFile& file) {
  const FileStatusRow* row = table.Find(file);
  return row ? row->description : std::string_view();
}

std::string_view FileStatusDescription(FileNo file) {
  const auto index = static_cast<size_t>(file) - 1;
  return index < std::size(kCompanyFiles) ? kCompanyFiles[index] : FileGetEntry(file).name;
}
