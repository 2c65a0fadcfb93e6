// The counters from which documents and general-ledger entries get their numbers. Two stations
// never take the same number. Every failure is shown in the error box.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/include/look_state.h"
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

// Whether a record that holds the number is on file.
using NumberOnFile = std::function<Result<bool>(std::string_view number)>;

// The next number of a counter that a user can set: the first after it that no record holds, so
// that a counter set back passes over the numbers on file. A counter of five digits starts again
// at 00001 after 99999. Taking leaves the counter at the number taken.
std::optional<std::string> DocNextFreeNumberText(TransKind counter, Numbering numbering,
                                                 const NumberOnFile& onFile);
std::optional<std::string> DocNextFreeNumberText(TransKind counter, Numbering numbering,
                                                 SettingsFile& general, const NumberOnFile& onFile);

// For the above: whether `file` holds the number under the key, which it keeps.
template <class Record, class Key>
NumberOnFile NumberHeldBy(RecordFile<Record>& file, Key key) {
  return [&file, key](std::string_view number) -> Result<bool> {
    const LookState state(file, key);
    const auto found = file.Peek(number);
    if (found.missing()) return false;
    if (!found) return found.error();
    return true;
  };
}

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
