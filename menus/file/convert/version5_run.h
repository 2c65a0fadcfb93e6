// One conversion of a company of 5.0: the state that its steps share, and the converters of
// the single rows of the catalogue, which need the run's periods and its other files.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/company_files.h"
#include "base/include/records/earlier_transactions.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/periods.h"
#include "keys/open_invoices.h"
#include "menus/file/convert/document_records.h"
#include "menus/file/convert/listed_files.h"
#include "menus/file/convert/version5.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/recmgr/record_file.h"

inline constexpr std::string_view kLayoutsConvertedMarker = "ZQACONV.LAY";

class Version5Run {
 public:
  Version5Run(std::string_view folder, bool deletePrevious)
      : folder_(folder), deletePrevious_(deletePrevious) {}
  Version5Run(const Version5Run&) = delete;
  Version5Run& operator=(const Version5Run&) = delete;
  ~Version5Run() {
    if (kept_ || !marked_) return;
    bool cleared = true;
    for (const std::string& path : created_) cleared = ZqFxFileDelete(path) && cleared;
    if (cleared) static_cast<void>(ZqFxFileDelete(MarkerPath()));
  }

  Status Run();

  // What the converters of single rows need of the run.
  const TagPeriods& periods() const { return periods_; }
  Status Headers(RawFile& current, RawFile& old, FileNo openInvoices);
  Status CashTransactions(RawFile& current, RawFile& old);
  template <class Line, class OldLine, class OldHeader>
  Status DocLines(RawFile& current, RawFile& old, FileNo oldHeaders, ConvDocKind kind);
  Status DocHeaders(RawFile& current, RawFile& old, FileNo openInvoices, ConvDocKind kind);
  Status AssemblyLines(RawFile& current, RawFile& old);
  Status GeneralFile(RawFile& current, RawFile& old);
  Status ReportFormats(RawFile& current, RawFile& old);

 private:
  std::string OldPath(FileNo file) const { return JoinPath(folder_, FileGetOldName(file)); }
  std::string OldPath(std::string_view name) const { return JoinPath(folder_, name); }
  std::string MarkerPath() const { return JoinPath(folder_, kConversionMarker); }
  // Beside the mark, once the import layouts are converted and only their renaming is left.
  std::string LayoutsMarkerPath() const { return JoinPath(folder_, kLayoutsConvertedMarker); }

  Status Mark();
  Status Unmark();
  void ConvertLayouts();

  void ReadOldPeriods();
  Status ConvertFiles();
  Status ConvertRow(FileNo row);
  Status ConvertNotes();

  // Shows a failure of a file that a converter needs besides its own two, which its row then
  // does not show again.
  Status Reported(const Outcome& outcome, FileNo number) {
    if (!outcome) shown_ = true;
    return ConvReported(outcome, number);
  }
  template <class Record>
  Status OpenOld(RecordFile<Record>& file, std::string_view path, FileNo number) {
    Previous(std::string(path));
    return Reported(file.Open(path, OpenMode::kNormal, static_cast<int16_t>(number)), number);
  }
  template <class Record>
  Status OpenCurrent(RecordFile<Record>& file, FileNo number) {
    return Reported(
        file.Open(FileGetPath(number), OpenMode::kAccelerated, static_cast<int16_t>(number)),
        number);
  }
  void Previous(std::string path) {
    if (std::ranges::find(previous_, path) == previous_.end()) previous_.push_back(std::move(path));
  }

  // The open-invoice file of this version, by its line ids, and its predecessor.
  struct OpenInvoicePair {
    RecordFile<TagOpenInvoice> current;
    RecordFile<TagOpenInvoiceV5> old;
    FileNo file;
    ConvOpenInvoices links() { return {current, old, file}; }
  };
  Status OpenPair(OpenInvoicePair& pair) {
    if (const Status opened = OpenCurrent(pair.current, pair.file); opened != Status::kOk) {
      return opened;
    }
    pair.current.UseKey(OpenInvoiceKey::kLineId);
    return OpenOld(pair.old, OldPath(pair.file), pair.file);
  }

  const std::string folder_;
  const bool deletePrevious_;
  TagPeriods periods_{};
  std::vector<std::string> created_;
  std::vector<std::string> previous_;
  bool marked_ = false;
  bool kept_ = false;
  bool shown_ = false;  // the failure of the row being converted
};

// Fills the current file of `row` from its predecessor. A row without a converter of its own is
// left as created.
Status Version5RunConverter(Version5Run& run, FileNo row, RawFile& current, RawFile& old);
