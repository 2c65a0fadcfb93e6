// The records that the Chronotab link library keeps in its own files. The library writes them; the
// allocation screen reads them and hands them back through the link.
#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A payables or cash-payment transaction waiting to be carried over to Chronotab.
struct TagLinkChit {
  Text<7> journal;  // "AP" or "CH"
  Text<6> number;
  Text<11> reference;
  Text<11> party;  // the vendor or customer code
  Reserved<260> kept;
  char partyKind = 0;  // kVendorParty, else a customer
  char allocated = 0;  // kChitAllocated once allocations were written
  Reserved<2> flags;
  Stored<Date> date;
  Reserved<8> link;
  Stored<double> amount;
};
static_assert(sizeof(TagLinkChit) == 319);
static_assert(offsetof(TagLinkChit, partyKind) == 295);
static_assert(offsetof(TagLinkChit, date) == 299);
static_assert(offsetof(TagLinkChit, amount) == 311);

inline constexpr char kVendorParty = 'V';
inline constexpr char kChitAllocated = 'Y';

// The key of a transaction: its journal and number.
struct TagLinkChitKey {
  Text<7> journal;
  Text<6> number;
};
static_assert(sizeof(TagLinkChitKey) == 13);

enum class ChitKind : char { kExpense = 'E', kWithdrawal = 'W' };

// One share of a transaction, for a Chronotab client.
struct TagChitDetail {
  Text<7> journal;
  Text<6> number;
  Stored<int16_t> line;
  ChitKind kind{};    // blank or zero reads as an expense
  Text<31> client;    // nicknames, as Chronotab knows them
  Text<31> user;      // expenses only
  Text<31> account;   // the activity of an expense, the fund account of a withdrawal
  Stored<Date> date;  // none: the transaction's
  Stored<double> amount;
  Text<41> description[3];
};
static_assert(sizeof(TagChitDetail) == 244);
static_assert(offsetof(TagChitDetail, user) == 47);
static_assert(offsetof(TagChitDetail, account) == 78);
static_assert(offsetof(TagChitDetail, date) == 109);
static_assert(offsetof(TagChitDetail, description) == 121);

enum class ChronotabCompanyState : char { kActive = 'A', kOther = 'N' };

// One Chronotab company that the link knows; one of them is active.
struct TagChronotabCompany {
  ChronotabCompanyState state{};
  Text<19> name;
  Text<36> folder;  // unpadded
  Stored<Date> added;
};
static_assert(sizeof(TagChronotabCompany) == 60);
static_assert(offsetof(TagChronotabCompany, folder) == 20);

// What Chronotab is given for a new client, activity or user.
struct TagChronotabNames {
  Text<31> nickname;
  Text<16> shortName;
  Text<61> fullName;
};
static_assert(sizeof(TagChronotabNames) == 108);
static_assert(offsetof(TagChronotabNames, fullName) == 47);
