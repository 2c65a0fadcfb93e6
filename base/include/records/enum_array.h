#pragma once

#include <cstddef>

// A repeated group of a record whose places have names: `sales[HistorySlot::kThisYear]`.
template <class Index, class Item, size_t N>
struct EnumArray {
  constexpr Item& operator[](Index index) { return items[static_cast<size_t>(index)]; }
  constexpr const Item& operator[](Index index) const { return items[static_cast<size_t>(index)]; }

  static constexpr size_t size() { return N; }
  constexpr Item* begin() { return items; }
  constexpr Item* end() { return items + N; }
  constexpr const Item* begin() const { return items; }
  constexpr const Item* end() const { return items + N; }

  Item items[N]{};
};
