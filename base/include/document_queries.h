// Whether documents are waiting to be posted. Orders and deleted documents never count. A failure
// is shown, and answers that there are some. A file passed in keeps its key and its place.
#pragma once

#include <optional>
#include <string>

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/records/document.h"
#include "base/include/records/system_preferences.h"

class SettingsFile;

// No date means no bound.
bool DocHasUnpostedInRange(RecordFile<TagDocHdr>& headers, Date first, Date last);
// Up to the end of the date's period.
bool DocUnpostedThroughPeriod(FileNo headers, Date date);

// What must be printed before a journal may run.
enum class PrintedOn { kForm, kFormAndJournal };
struct DocPrintCheck {
  bool mayGoOn = false;  // false without a word when no document is dated in the range
  bool foundUnposted = false;
};
// Says so when an unposted document still lacks its printing. Forms count only where the ledger's
// posting options require them.
DocPrintCheck DocCheckPrintedInRange(RecordFile<TagDocHdr>& headers, PostingLedger ledger,
                                     Date first, Date last, PrintedOn wanted = PrintedOn::kForm);

std::string DocNumberNoZeros(const TagDocHdr& header);

// The settings by which documents of one kind are numbered and printed.
struct DocTransInfo {
  TagFormOptions options;
  bool printInPasses = false;
};
std::optional<DocTransInfo> DocLoadTransInfo(DocKind kind);
