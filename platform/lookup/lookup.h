// The "Search:" list: a modal window in which the user picks one row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/key_bar.h"
#include "platform/lookup/column.h"
#include "platform/lookup/rows.h"

// A key handler, and `onChoose`, finds the highlighted row as the current one of `rows`, unless
// the list is `empty`. It may open other lists and screens. Afterwards the rows are read again,
// and its result says where:
//
//   Hook::kEndForm      nowhere: the list closes with the highlighted row chosen
//   Hook::kStartOver    at `start`, if the handler has set it, or else at the first row
//   Hook::kCursorMoved  at the row that the handler has made the current one
//   anything else       at the highlighted row, or at its neighbour if it is gone
struct TagLookUp {
  explicit TagLookUp(LookUpRows& source) : rows(source) {}
  TagLookUp(const TagLookUp&) = delete;
  TagLookUp& operator=(const TagLookUp&) = delete;

  LookUpRows& rows;
  std::string title;
  LookUpColumns columns;
  KeyBar keys;             // F10 does what Enter does, unless it has a handler
  std::string start;       // searched for as the list opens; blank for the first row
  bool searchable = true;  // without a search line, Space and letters are keys like any other
  HookFn onChoose;         // Enter or a double click on a row; without it the row is chosen
  std::function<void(const FileError&)> onError;  // a read failed

  bool mayDelete = false;
  std::string reportTitle;  // when printed; the window's title when blank
  std::string reportSubtitle;

  // While the list runs.
  bool empty = true;
  std::vector<Key> sent;
};

// True when a row was chosen; it is then the current one of `rows`.
bool ZqFxLookUpProcess(TagLookUp& lookup);
// From a handler: the list acts on the key (Key::kDown, Key::kEnter) once the handler returns.
inline void ZqFxLookUpSendMsg(TagLookUp& lookup, Key key) { lookup.sent.push_back(key); }
