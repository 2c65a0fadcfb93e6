// The members of stored records. All have alignment 1, so a record needs no packing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

// A number, date or enumeration as it lies in a record. It converts to and from T; `*stored`
// gives the T where no conversion is asked for (templates, formatting).
template <class T>
class Stored {
 public:
  constexpr Stored() = default;
  constexpr Stored(T value) : bytes_(std::bit_cast<Bytes>(value)) {}

  constexpr operator T() const { return std::bit_cast<T>(bytes_); }
  constexpr T operator*() const { return *this; }

  constexpr Stored& operator+=(T other) { return *this = static_cast<T>(**this + other); }
  constexpr Stored& operator-=(T other) { return *this = static_cast<T>(**this - other); }

 private:
  struct Bytes {
    unsigned char bytes[sizeof(T)];
  };
  Bytes bytes_{};
};

// A yes/no byte: written as 'Y' or 'N'; 'y' and 1 also read as yes, anything else as no.
struct YesNo {
  constexpr YesNo& operator=(bool yes) {
    letter = yes ? 'Y' : 'N';
    return *this;
  }
  YesNo& operator=(char) = delete;  // 'N' would convert to true
  constexpr explicit operator bool() const { return letter == 'Y' || letter == 'y' || letter == 1; }

  char letter = 0;
};

// Bytes without a meaning here. They are carried through unchanged.
template <size_t N>
struct Reserved {
  unsigned char bytes[N]{};
};
