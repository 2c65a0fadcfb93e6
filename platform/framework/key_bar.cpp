#include "platform/framework/key_bar.h"

void KeyBar::Add(KeyBarEntry entry) {
  if (auto* known = FindToChange(entry.key)) {
    *known = std::move(entry);
  } else {
    entries_.push_back(std::move(entry));
  }
}

void KeyBar::Bind(Key key, HookFn handler) {
  if (!Find(key)) entries_.push_back({.key = key});
  FindToChange(key)->handler = std::move(handler);
}

void KeyBar::Remove(Key key) {
  std::erase_if(entries_, [key](const KeyBarEntry& entry) { return entry.key == key; });
}

void KeyBar::Enable(Key key, bool enabled) {
  if (auto* entry = FindToChange(key)) entry->enabled = enabled;
}

void KeyBar::SetCaption(Key key, std::string_view caption) {
  if (auto* entry = FindToChange(key)) entry->caption = caption;
}

void KeyBar::SetChecksField(Key key, bool checksField) {
  if (auto* entry = FindToChange(key)) entry->checksField = checksField;
}

const KeyBarEntry* KeyBar::Find(Key key) const {
  for (const auto& entry : entries_) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

bool KeyBar::IsLive(Key key) const {
  const auto* entry = Find(key);
  return entry && entry->enabled && entry->handler;
}

KeyBarEntry* KeyBar::FindToChange(Key key) { return const_cast<KeyBarEntry*>(Find(key)); }
