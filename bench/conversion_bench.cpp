// Converting a company of 11.0 that holds 100,000 invoices, against copying the records of the
// files that it converts into new files with the record manager. The ratio must stay within 3.5.
#include <fmt/core.h>

#include <filesystem>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/settings.h"
#include "bench/support/installation.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/record_copies.h"
#include "menus/file/convert/settings_steps.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"

namespace {

constexpr int kDocuments = 100'000;
constexpr int kDocumentsPerCommit = 10'000;
constexpr int kRounds = 3;
constexpr Date kToday{2026, 3, 15};

// The files that an 11.0 company of invoices has in the earlier layout, with their lengths.
struct OldFile {
  FileNo file;
  size_t length;
  int keyLength;
};
constexpr OldFile kOldFiles[] = {
    {FileNo::kBillingHeaders, kDocHeaderLengthV10, sizeof(TagDocKey)},
    {FileNo::kBillingLines, kDocLineLengthV10, sizeof(TagDocKey) + sizeof(int16_t)},
};

void MakeOldFile(const OldFile& old) {
  const std::string path = FileGetPath(old.file);
  Require(static_cast<bool>(ZqFxFileDelete(path)), "room for an old file");
  const KeySpec key{.segments = {{0, old.keyLength}}, .duplicates = false};
  Require(RecMgrCreate(path, {.recordLength = static_cast<int>(old.length), .keys = {key}}) ==
              Status::kOk,
          "an old file");
}

void FillInvoices() {
  RawFile headers, lines;
  Require(headers.Open(FileGetPath(FileNo::kBillingHeaders)) &&
              lines.Open(FileGetPath(FileNo::kBillingLines)),
          "the old files");
  for (int count = 0; count < kDocuments; ++count) {
    TagDocHdr header{.key = {.docClass = DocClass::kInvoice}};
    header.key.number = fmt::format("{:010}", count + 1);
    header.party = "ACME";
    header.date = Date(2026, 2, 1);
    header.total = 100;
    Require(static_cast<bool>(
                headers.Write(Operation::kInsert, BytesOf(header).first(kDocHeaderLengthV10))),
            "a header");
    TagDocLine line{.key = header.key, .line = int16_t{1}};
    line.item = "WIDGET";
    line.ordered = line.shipped = 1;
    line.price = line.extendedAmount = 100;
    Require(
        static_cast<bool>(lines.Write(Operation::kInsert, BytesOf(line).first(kDocLineLengthV10))),
        "a line");
    if (count % kDocumentsPerCommit == 0) Require(ZqFxCommit(), "a commit");
  }
  Require(ZqFxCommit(), "the last commit");
}

// A company of 11.0: the files that came later are missing, and its settings and invoices have
// the earlier layouts.
void MakeVersion11(const std::string& folder) {
  CreateBenchCompany(folder);
  FilesSetPaths({}, folder);
  for (const FileNo file : {FileNo::kPayablesOpenHeaders, FileNo::kReceivablesOpenHeaders,
                            FileNo::kWeightUnits, FileNo::kSubstitutes}) {
    Require(static_cast<bool>(ZqFxFileDelete(FileGetPath(file))), "a later file gone");
  }
  for (const OldFile& old : kOldFiles) MakeOldFile(old);
  FillInvoices();
  SettingsFile general;
  Require(static_cast<bool>(general.Open()), "the general file");
  Require(general.Save(TagSystemPrefV10{}) && general.Save(TagDefaultsV11{}) &&
              general.Save(TagFilesVersion{.majorVersion = 11}),
          "the earlier settings");
  general.Close();
  Require(ZqFxCommit(), "the settings saved");
  Require(FilesDetectVersion(folder).version == FolderVersion::kVersion11, "an 11.0 company");
}

void Restore(const std::string& from, const std::string& to) {
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to);
}

void Convert(const std::string& folder) {
  const Status status = ConvertCompanyFiles(folder, FolderVersion::kVersion11, true,
                                            {.available = uint64_t{1} << 40});
  Require(status == Status::kOk, "the conversion");
}

// The baseline: each old file's records, read and inserted into a new file of the same shape.
void CopyRecords(const std::string& folder) {
  FilesSetPaths({}, folder);
  for (const OldFile& old : kOldFiles) {
    const std::string copy = FilePathWithExtension(FileGetPath(old.file), "CPY");
    const KeySpec key{.segments = {{0, old.keyLength}}, .duplicates = false};
    Require(RecMgrCreate(copy, {.recordLength = static_cast<int>(old.length), .keys = {key}}) ==
                Status::kOk,
            "a copy");
    RawFile source, target;
    Require(source.Open(FileGetPath(old.file)) && target.Open(copy), "the files to copy");
    std::vector<std::byte> record(old.length);
    int copied = 0;
    for (Outcome read = source.Get(Operation::kGetFirst, {}, record); read;
         read = source.Get(Operation::kGetNext, {}, record)) {
      Require(static_cast<bool>(target.Write(Operation::kInsert, record)), "a copied record");
      ++copied;
    }
    Require(copied == kDocuments, "every record copied");
  }
  Require(ZqFxCommit(), "the copies saved");
}

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);
  const std::string original = scratch.PathOf("ELEVEN");
  const std::string folder = scratch.PathOf("BOOKS");
  MakeVersion11(original);
  Compare(
      "conversion", kRounds,
      [&] {
        Restore(original, folder);
        Convert(folder);
      },
      [&] {
        Restore(original, folder);
        CopyRecords(folder);
      });
}
