// The only writer of open-invoice headers. Whoever writes an open-invoice line tells it so:
//
//   ZqOIHeader header(FileNo::kReceivablesOpenInvoices, lines);
//   if (!header.Init()) return header.GetResultError();
//
//   insert the line;                                  header.UpdateDtlInsertion(line);
//   header.SaveDtlBeforeModification(line); rewrite;  header.UpdateDtlModification(line);
//   delete the line;                                  header.UpdateDtlDeletion(line);
//
// False means failure. The error box has been shown, unless a header was merely missing.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/open_invoice.h"

class ProgressWindow;

// In key order. An empty text leaves that end open.
struct InvoiceRange {
  std::string_view fromCode;
  std::string_view fromInvoice;
  std::string_view toCode;
  std::string_view toInvoice;
};

class ZqOIHeader {
 public:
  enum class Before { kAsGiven, kAsStored };

  // Either file of a ledger names both. Any other file gives FileNo::kNone.
  static FileNo GetHdrFileId(FileNo file);
  static FileNo GetDtlFileId(FileNo file);
  static bool IsHdrFileId(FileNo file) { return IsValidFileId(file) && GetHdrFileId(file) == file; }
  static bool IsDtlFileId(FileNo file) { return IsValidFileId(file) && GetDtlFileId(file) == file; }
  static bool IsValidFileId(FileNo file) { return GetHdrFileId(file) != FileNo::kNone; }
  // In either ledger the memo that raises the balance sorts before the one that reduces it.
  static char GetPrecedence(FileNo linesFile, PrecedenceClass precedenceClass);

  // The files that are given must be open and outlive this object; Init opens the others. The lines
  // keep their key and their current record through every call. The headers get their key back at
  // the end.
  explicit ZqOIHeader(FileNo file) : ZqOIHeader(file, nullptr, nullptr) {}
  ZqOIHeader(FileNo file, RecordFile<TagOpenInvoice>& lines) : ZqOIHeader(file, nullptr, &lines) {}
  ZqOIHeader(FileNo file, RecordFile<TagOpenInvoiceHdr>& headers)
      : ZqOIHeader(file, &headers, nullptr) {}
  ZqOIHeader(FileNo file, RecordFile<TagOpenInvoiceHdr>& headers, RecordFile<TagOpenInvoice>& lines)
      : ZqOIHeader(file, &headers, &lines) {}
  ZqOIHeader(const ZqOIHeader&) = delete;
  ZqOIHeader& operator=(const ZqOIHeader&) = delete;
  ~ZqOIHeader();

  [[nodiscard]] bool Init();

  // The header found is the current one, which GetData gives.
  bool HdrExists(std::string_view code, std::string_view invoice, Lock lock = Lock::kNone);
  bool HdrExists(const TagOpenInvoice& line, Lock lock = Lock::kNone) {
    return HdrExists(line.code, line.invoice, lock);
  }
  const TagOpenInvoiceHdr& GetData() const { return header_; }
  bool IsNewHeader() const { return newHeader_; }

  [[nodiscard]] bool UpdateDtlInsertion(const TagOpenInvoice& line);
  // kAsStored reads the line again by its id; it must belong to the current header.
  bool SaveDtlBeforeModification(const TagOpenInvoice& line, Before before = Before::kAsGiven);
  [[nodiscard]] bool UpdateDtlModification(const TagOpenInvoice& line);
  // Just before or just after the line is deleted.
  [[nodiscard]] bool UpdateDtlDeletion(const TagOpenInvoice& line);

  // Builds the headers of the range, which must have none yet, from their lines.
  [[nodiscard]] bool CompressFromExistingDtl(const InvoiceRange& range = {}) {
    return Compress(range, nullptr);
  }
  [[nodiscard]] bool CompressFromExistingDtl(const InvoiceRange& range, ProgressWindow& progress) {
    return Compress(range, &progress);
  }
  [[nodiscard]] bool CompressDtl(const InvoiceRange& range = {}) {
    return CompressFromExistingDtl(range);
  }
  [[nodiscard]] bool CompressDtl(const InvoiceRange& range, ProgressWindow& progress) {
    return CompressFromExistingDtl(range, progress);
  }

  Status GetResult() const { return result_.status(); }
  // After a failure: never kOk.
  Status GetResultError() const { return error().status; }
  FileError error() const;

 private:
  // A file left out is one of this object's own.
  ZqOIHeader(FileNo file, RecordFile<TagOpenInvoiceHdr>* headers,
             RecordFile<TagOpenInvoice>* lines);
  bool Compress(const InvoiceRange& range, ProgressWindow* progress);
  bool Took(const Outcome& outcome);
  void Unlock();
  void InitNewHdr();
  bool Save();
  bool Delete();
  std::optional<TagOpenInvoice> GetMainDtl() { return FirstDtlBut(std::nullopt); }
  std::optional<TagOpenInvoice> GetMainDtl(const TagOpenInvoice& leaving) {
    return FirstDtlBut(leaving.lineId);
  }
  std::optional<TagOpenInvoice> FirstDtlBut(std::optional<int32_t> leavingLineId);
  bool IsMainDtl(const TagOpenInvoice& line) const { return line.lineId == header_.mainLineId; }
  void RankAgainstMainDtl(const TagOpenInvoice& line);
  void ApplyTotalsFromDtl(const TagOpenInvoice& line, int sign);

  FileNo linesFile_;
  DataFile<TagOpenInvoiceHdr> ownHeaders_;
  DataFile<TagOpenInvoice> ownLines_;
  RecordFile<TagOpenInvoiceHdr>& headers_;
  RecordFile<TagOpenInvoice>& lines_;
  std::optional<KeyNumber> ownersKey_;
  TagOpenInvoiceHdr header_;
  TagOpenInvoice before_;
  Outcome result_;
  bool newHeader_ = true;
  bool locked_ = false;
};
