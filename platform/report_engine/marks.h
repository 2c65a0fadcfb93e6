// The words in which a report tells the engine what goes on a page.
#pragma once

#include <cstdint>
#include <string>

enum class Align : int8_t {
  kCentre = -1,  // within the column's width
  kLeft = -2,
  kRight = -3,
  kLineCentre = -4,  // on the whole line
  kLineLeft = -5,
  kLineRight = -6,
};

enum class LinkKind : uint8_t { kNone = 0, kScreen = 1, kReport = 2 };

// What a printed text leads to in an HTML report: a command and its argument string.
struct TagHotLink {
  TagHotLink() = default;
  template <class Command>
  TagHotLink(LinkKind linkKind, Command commandId, std::string argumentText)
      : kind(linkKind),
        command(static_cast<int16_t>(commandId)),
        arguments(std::move(argumentText)) {}

  bool operator==(const TagHotLink&) const = default;

  LinkKind kind = LinkKind::kNone;
  int16_t command = 0;
  std::string arguments;
};

// What a piece of text carries when it leads nowhere.
inline const TagHotLink kNoLink{};
