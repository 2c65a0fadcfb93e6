#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The reference of a transaction that was deleted. Its header stays, so that no number is missing.
inline constexpr std::string_view kDeletedReference = "DELETED";
// A reference that would make a new transaction read as deleted; no one may give it.
constexpr bool IsReservedReference(std::string_view reference) {
  return TrimRight(reference) == kDeletedReference;
}

enum class Side : char { kDebit = 'D', kCredit = 'C' };

constexpr Side Opposite(Side side) { return side == Side::kDebit ? Side::kCredit : Side::kDebit; }

// A journal of the general ledger and its counter.
struct TagJournalCode {
  Text<7> code;
  Stored<int32_t> lastEntry;
};
static_assert(sizeof(TagJournalCode) == 11);

// The header of a general-ledger transaction.
struct TagGLTranHdr {
  Text<7> journal;
  Text<6> entry;  // five digits, zero-filled
  Stored<Date> date;
  Text<27> reference;  // or a description
  YesNo posted;
  YesNo deleted;
  YesNo reverse;             // asks for an automatic reversing entry
  Stored<Date> journalDate;  // none until printed on the journal; generated entries come with one
  Stored<double> total;      // of the debits
};
static_assert(sizeof(TagGLTranHdr) == 59);

// Entered, and neither posted nor deleted: its amounts are still to reach the accounts.
inline bool GLEntryIsWaiting(const TagGLTranHdr& header) {
  return !header.posted && !header.deleted && header.reference != kDeletedReference;
}
static_assert(offsetof(TagGLTranHdr, posted) == 44);
static_assert(offsetof(TagGLTranHdr, total) == 51);

// One debit or credit of a general-ledger transaction, or of a recurring one.
struct TagGLTranLine {
  Text<7> journal;
  Text<6> entry;
  Stored<int16_t> line;
  Text<11> account;
  Text<25> description;
  Side side{};
  Stored<double> amount;
  Stored<Date> date;
};
static_assert(sizeof(TagGLTranLine) == 64);
static_assert(offsetof(TagGLTranLine, amount) == 52);

// The header of a recurring general-ledger transaction.
struct TagGLRecurringHdr {
  Text<7> journal;
  Text<6> entry;
  Reserved<56> reserved;
};
static_assert(sizeof(TagGLRecurringHdr) == 69);
