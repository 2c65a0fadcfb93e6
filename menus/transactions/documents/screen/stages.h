// A document is entered in three stages, which take turns in one window: its header, its lines and
// its footer.
#pragma once

#include "base/include/arg_string.h"
#include "base/include/messages.h"
#include "menus/transactions/documents/rules/entry_state.h"
#include "menus/transactions/documents/screen/line_window.h"
#include "platform/framework/fields.h"
#include "platform/framework/window.h"

enum class StageEnd {
  kOnward,  // to the next stage; never from the footer
  kBack,    // never from the header
  kSaved,
  kPrint,    // saved, and to be printed
  kDropped,  // deleted, or given up after a failure
  kLeft,     // the user has left the screen
};

// What the stages share, from one document to the next.
struct EntryWindow {
  explicit EntryWindow(TagDocEntryState& entryState);

  // The totals stay on show, and up to date, in every stage.
  void ShowTotals();
  // Asks, and deletes the open document.
  bool ConfirmDelete();

  TagDocEntryState& state;
  // A document is stored line by line before it is saved.
  LostSaveNote unfinished;
  Window window;
  LineWindow lines{state, window};
  TranLink link;
  Text<9> depositNumber;  // of the invoice before
};

StageEnd DocHeaderStage(EntryWindow& entry);
StageEnd DocDetailStage(EntryWindow& entry);
StageEnd DocFooterStage(EntryWindow& entry);

// Only what the kind of document has.
void DocFooterShowSummary(const TagDocEntryState& state, Fields& footer);
