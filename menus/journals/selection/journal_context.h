// Which transaction headers a journal prints: the unposted ones of a period, or in a listing those
// within two ranges, on columns that the user chooses.
//
//   TagJournalContext context(command, headers);
//   if (!JournalSetup(context) || !JournalSelectScreen(context)) return;
//   for (auto step = JournalStep::kFirst; JournalNext(context, step, BytesOf(header));
//        step = JournalStep::kNext) ...
#pragma once

#include <string>

#include "base/include/dictionary.h"
#include "base/include/periods.h"
#include "base/include/range.h"
#include "menus/journals/selection/journal_kinds.h"

struct TagRepInfo;

struct TagJournalSelection {
  // Leaves the range open at both ends.
  void SetColumn(const TagDictRecord& record);

  TagDictRecord column;
  TagRange range;
};

struct TagJournalContext {
  // `headerFile` is the caller's, and open.
  TagJournalContext(CommandId command, RawFile& headerFile)
      : kind(JournalKindOf(command)), headers(headerFile) {}

  const JournalKind& kind;
  RawFile& headers;
  DictFile dictionary;
  TagPeriods periods;
  bool numbersAreTyped = false;  // and so have no leading zeros

  bool listing = false;
  Date date;
  Period period;
  int32_t periodStamp = 0;
  TagJournalSelection first;
  TagJournalSelection second;
  TagJournalSelection documentClass;
};

// False after a failure, which has been shown.
bool JournalSetup(TagJournalContext& context);
// False when cancelled. Otherwise the header file is on the key that the walk needs, which for a
// listing the caller may replace.
bool JournalSelectScreen(TagJournalContext& context);
// A failure is shown, and leaves the selection as it was.
void JournalReadColumn(TagJournalContext& context, TagJournalSelection& selection, int field);

enum class JournalStep { kFirst, kNext };
// Each reads a header into `record`, and makes it the file's current one. False at the end, or
// after a failure, which has been shown.
bool JournalNextUnposted(TagJournalContext& context, JournalStep step, Bytes record);
bool JournalNextListed(TagJournalContext& context, JournalStep step, Bytes record);
// Whichever of the two was chosen.
bool JournalNext(TagJournalContext& context, JournalStep step, Bytes record);
bool JournalListingContains(const TagJournalContext& context, ConstBytes record);

// Rewrites a header that has been printed, as the file's current record. One that another station
// holds or has changed stays as it is and sets `leftUnmarked`; any other failure is shown and
// gives false.
bool JournalMarkPrinted(RawFile& headers, Bytes header, bool& leftUnmarked);

// Two lines of a page heading.
void JournalPrintSelection(const TagJournalContext& context, TagRepInfo& report);
// A header's value, as it would be typed at the end of a range.
std::string JournalFieldText(ConstBytes record, const TagDictField& field);
