#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/hook.h"
#include "platform/framework/keys.h"

struct KeyBarEntry {
  Key key = Key::kNone;
  std::string caption;
  bool underOptions = false;  // listed under F2 instead of having a button
  bool checksField = false;   // the field's exit hook runs first, and can stop the key
  bool enabled = true;
  HookFn handler;  // without one the key is grey and does nothing; Esc and F2 need none
};

// The keys of a form or list, shown as a row of buttons. Changes show at the next wait.
class KeyBar {
 public:
  // Replaces an entry of the same key.
  void Add(KeyBarEntry entry);
  // A key that is not on the bar works without being shown.
  void Bind(Key key, HookFn handler);
  void Remove(Key key);
  void Enable(Key key, bool enabled);
  void SetCaption(Key key, std::string_view caption);
  void SetChecksField(Key key, bool checksField);
  void Clear() { entries_.clear(); }

  const KeyBarEntry* Find(Key key) const;
  // Whether pressing the key would run a handler.
  bool IsLive(Key key) const;
  const std::vector<KeyBarEntry>& entries() const { return entries_; }

 private:
  KeyBarEntry* FindToChange(Key key);

  std::vector<KeyBarEntry> entries_;
};
