#include "tests/support/sheet_cells.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

int Read16(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

double ReadExtended(std::string_view bytes) {
  uint64_t mantissa = 0;
  for (int at = 7; at >= 0; --at) mantissa = mantissa << 8 | static_cast<unsigned char>(bytes[at]);
  const int top = Read16(bytes, 8);
  const double value = std::ldexp(static_cast<double>(mantissa), (top & 0x7FFF) - 16383 - 63);
  return top & 0x8000 ? -value : value;
}

void Put(Grid& grid, int row, int column, Cell cell) {
  if (grid.size() <= static_cast<size_t>(row)) grid.resize(row + 1);
  if (grid[row].size() <= static_cast<size_t>(column)) grid[row].resize(column + 1);
  grid[row][column] = std::move(cell);
}

}  // namespace

// The cells of either format, by their records.
Grid ReadSheet(std::string_view bytes, SheetFormat format) {
  Grid grid;
  for (size_t at = 0; at + 4 <= bytes.size();) {
    const int type = Read16(bytes, at);
    const std::string_view data = bytes.substr(at + 4, Read16(bytes, at + 2));
    at += 4 + data.size();
    if (format == SheetFormat::kXls && (type == 0x0003 || type == 0x0004)) {
      const int row = Read16(data, 0), column = Read16(data, 2);
      if (type == 0x0003) {
        uint64_t bits = 0;
        for (int b = 14; b >= 7; --b) bits = bits << 8 | static_cast<unsigned char>(data[b]);
        Put(grid, row, column, std::bit_cast<double>(bits));
      } else {
        Put(grid, row, column, std::string(data.substr(8, static_cast<unsigned char>(data[7]))));
      }
    } else if (format == SheetFormat::kLotus && (type == 0x0016 || type == 0x0017)) {
      const int row = Read16(data, 0), column = static_cast<unsigned char>(data[3]);
      EXPECT_EQ(data[2], '\0') << "the first sheet";
      if (type == 0x0017) {
        Put(grid, row, column, ReadExtended(data.substr(4)));
      } else {
        EXPECT_EQ(data[4], '\'') << "a label that stands to the left";
        Put(grid, row, column, std::string(data.substr(5, data.find('\0', 5) - 5)));
      }
    }
  }
  return grid;
}
