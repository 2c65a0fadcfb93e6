// The counters from which documents and general-ledger entries get their numbers. Two stations
// never take the same number. Every failure is shown in the error box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/records/document_key.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/trans_info.h"
#include "base/include/settings.h"

// A number that was only looked at may be taken by another station first.
enum class Numbering { kLook, kTake };

// Without `general` the file is opened for the call. Taking a number ends all locks of `general`.
std::optional<int32_t> DocNextNumber(TransKind counter, Numbering numbering);
std::optional<int32_t> DocNextNumber(TransKind counter, Numbering numbering, SettingsFile& general);
// Five digits for the ledgers' transactions and ten for documents; left-aligned and blank-padded
// for a kind whose numbers are typed freely.
std::optional<std::string> DocNextNumberText(TransKind counter, Numbering numbering);
std::optional<std::string> DocNextNumberText(TransKind counter, Numbering numbering,
                                             SettingsFile& general);

// Five digits, starting over after 99999, and never the number of an entry of the journal that is
// on file. A journal that does not exist is created. `headers` keeps its key and record.
Result<std::string> JournalNextNumber(Numbering numbering, RecordFile<TagJournalCode>& journals,
                                      RecordFile<TagGLTranHdr>& headers, std::string_view code);
Result<TagJournalCode> JournalCodeCreate(RecordFile<TagJournalCode>& journals,
                                         std::string_view code);
// Whether the code is one under which the other ledgers post.
bool JournalIsSystemCode(std::string_view code);

// Whether an unposted receipt or purchase return uses the account in place of payables. A deleted
// one, which keeps its header, is known by its flag.
bool PurchaseOrderCodeInUse(std::string_view account, DocClass docClass);
