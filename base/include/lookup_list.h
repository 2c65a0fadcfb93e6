// Running a list of one's own. For the lists of master records see lookups.h.
//
//   const auto columns = DictReadColumns(FileNo::kSubstitutes, {SubstituteField::kProduct, ...});
//   if (!columns) return std::nullopt;
//
//   LookState state(file, SubstituteKey::kProduct);
//   FileRows rows(file);
//   rows.LimitTo(product);
//   TagLookUp lookup(rows);
//   lookup.title = "Substitute Products";
//   lookup.columns = *columns;
//   KeyBarSetup(lookup.keys);
//   if (!LookupShow(lookup)) return std::nullopt;
//   state.KeepCurrentRecord();
//   return rows.current();
#pragma once

#include "base/include/look_state.h"
#include "platform/lookup/lookup.h"

// True when a row was chosen; it is then the current one of the list's rows. Failed reads are
// shown in the error box.
bool LookupShow(TagLookUp& lookup);
inline void LookupSendMsg(TagLookUp& lookup, Key key) { ZqFxLookUpSendMsg(lookup, key); }

// Key handlers: `lookup.keys.Bind(Key::kShiftF9, [&] { return LookupSwitch(lookup); });`.

// Goes on to the next sort order.
Hook LookupSwitch(TagLookUp& lookup);
// Asks, and deletes the highlighted record of `file`. Only beeps unless the list `mayDelete`.
Hook LookupDeleteRecord(TagLookUp& lookup, RawFile& file);
// Prints all rows, in the list's order and with its columns.
Hook LookupPrintList(TagLookUp& lookup);

// Puts LookupSwitch on Shift+F9, and LookupPrintList on F7 "Print".
void LookupOfferSwitch(TagLookUp& lookup);
void LookupOfferPrint(TagLookUp& lookup);
