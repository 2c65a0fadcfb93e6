// Text as the books hold it: single-byte Windows-1252, with trailing blanks of no significance.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Compares unsigned bytes, as if the shorter text were padded with blanks. This is key order.
constexpr std::strong_ordering CompareText(std::string_view left, std::string_view right) {
  for (size_t i = 0; i < left.size() || i < right.size(); ++i) {
    const unsigned char a = i < left.size() ? left[i] : ' ';
    const unsigned char b = i < right.size() ? right[i] : ' ';
    if (a != b) return a <=> b;
  }
  return std::strong_ordering::equal;
}

// A text member of a record: N - 1 characters and a zero byte. Assigning cuts or blank-pads;
// reading and comparing ignore the padding, whichever way it was written.
template <size_t N>
struct Text {
  static constexpr size_t kLength = N - 1;

  constexpr Text() = default;
  constexpr explicit Text(std::string_view text) { Fill(text, ' '); }
  constexpr Text& operator=(std::string_view text) {
    Fill(text, ' ');
    return *this;
  }
  // For paths and other texts in which a trailing blank would be wrong on disk.
  constexpr void SetUnpadded(std::string_view text) { Fill(text, '\0'); }

  // Without trailing blanks.
  constexpr std::string_view view() const {
    size_t length = 0;
    while (length < N && bytes[length] != '\0') ++length;
    return TrimRight({bytes, length});
  }
  constexpr operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  std::string padded() const {
    std::string text = str();
    text.resize(kLength, ' ');
    return text;
  }
  constexpr bool blank() const { return view().empty(); }

  constexpr bool operator==(std::string_view other) const { return view() == TrimRight(other); }
  constexpr auto operator<=>(std::string_view other) const { return CompareText(view(), other); }
  template <size_t M>
  constexpr bool operator==(const Text<M>& other) const {
    return view() == other.view();
  }
  template <size_t M>
  constexpr auto operator<=>(const Text<M>& other) const {
    return CompareText(view(), other.view());
  }

  char bytes[N]{};

 private:
  constexpr void Fill(std::string_view text, char padding) {
    for (size_t i = 0; i < kLength; ++i) bytes[i] = i < text.size() ? text[i] : padding;
    bytes[kLength] = '\0';
  }
};
