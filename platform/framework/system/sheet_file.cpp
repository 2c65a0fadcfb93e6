#include "platform/framework/sheet_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/framework/files.h"

namespace {

// The binary worksheet: each record is its type, its length and its data, little-endian.
namespace xls {
constexpr uint16_t kBeginFile = 0x0009;
constexpr uint16_t kDimensions = 0x0000;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kNumber = 0x0003;
constexpr uint16_t kLabel = 0x0004;
constexpr uint16_t kEndFile = 0x000A;
constexpr uint16_t kVersion = 0x0002;
constexpr uint16_t kWorksheet = 0x0010;
constexpr uint16_t kWindows1252 = 1252;
constexpr size_t kLongestText = 255;
constexpr int kRows = 16384;
constexpr char kNoAttributes[3] = {};
}  // namespace xls

// The worksheet of the later desktop releases: cells address row, sheet and column.
namespace lotus {
constexpr uint16_t kBeginFile = 0x0000;
constexpr uint16_t kEndFile = 0x0001;
constexpr uint16_t kLabel = 0x0016;
constexpr uint16_t kNumber = 0x0017;  // ten-byte extended precision
constexpr uint16_t kFileCode = 0x1000;
constexpr uint16_t kFileSubCode = 0x0004;
constexpr size_t kBeginLength = 26;
constexpr char kLeftAligned = '\'';
constexpr size_t kLongestText = 510;
constexpr int kRows = 8192;
// Its texts are in the DOS code page of Western Europe: the books' upper half in that one, and '?'
// for the few characters that it lacks.
constexpr unsigned char kUpperHalf[128] = {
    0x3F, 0x3F, 0x3F, 0x9F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,
    0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,
};
std::string DosText(std::string_view text) {
  std::string converted(text);
  for (char& character : converted) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte >= 0x80) character = static_cast<char>(kUpperHalf[byte - 0x80]);
  }
  return converted;
}
}  // namespace lotus

void Put16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

void PutDouble(std::string& bytes, double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
}

// The 80-bit form: a sign and a 15-bit exponent, then 64 bits of mantissa with the integer bit.
void PutExtended(std::string& bytes, double value) {
  uint64_t mantissa = 0;
  int exponent = 0;
  const bool negative = std::signbit(value);
  if (value != 0 && std::isfinite(value)) {
    int binary = 0;
    const double fraction = std::frexp(std::fabs(value), &binary);  // in [0.5, 1)
    mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    exponent = binary - 1 + 16383;
  }
  for (int shift = 0; shift < 64; shift += 8)
    bytes += static_cast<char>((mantissa >> shift) & 0xFF);
  Put16(bytes, exponent | (negative ? 0x8000 : 0));
}

}  // namespace

SheetFileWriter::SheetFileWriter(std::string path, SheetFormat format)
    : path_(std::move(path)), format_(format) {}

int SheetFileWriter::RowLimit() const {
  return format_ == SheetFormat::kXls ? xls::kRows : lotus::kRows;
}

void SheetFileWriter::Record(uint16_t type, std::string_view data) {
  Put16(bytes_, type);
  Put16(bytes_, static_cast<int>(data.size()));
  bytes_ += data;
}

void SheetFileWriter::Cell(uint16_t xlsType, uint16_t lotusType, std::string_view value) {
  if (column_ >= kColumns) return;
  std::string data;
  if (format_ == SheetFormat::kXls) {
    Put16(data, row_);
    Put16(data, column_);
    data.append(xls::kNoAttributes, sizeof xls::kNoAttributes);
    data += value;
    Record(xlsType, data);
  } else {
    Put16(data, row_);
    data += '\0';  // the first sheet
    data += static_cast<char>(column_);
    data += value;
    Record(lotusType, data);
  }
  widestRow_ = std::max(widestRow_, ++column_);
}

void SheetFileWriter::Text(std::string_view text) {
  std::string value;
  if (format_ == SheetFormat::kXls) {
    text = text.substr(0, xls::kLongestText);
    value += static_cast<char>(text.size());
    value += text;
  } else {
    value += lotus::kLeftAligned;
    value += lotus::DosText(text.substr(0, lotus::kLongestText));
    value += '\0';
  }
  Cell(xls::kLabel, lotus::kLabel, value);
}

void SheetFileWriter::Number(double value) {
  std::string bytes;
  if (format_ == SheetFormat::kXls) {
    PutDouble(bytes, value);
  } else {
    PutExtended(bytes, value);
  }
  Cell(xls::kNumber, lotus::kNumber, bytes);
}

void SheetFileWriter::Skip() { ++column_; }

bool SheetFileWriter::NewRow() {
  if (row_ + 1 >= RowLimit()) return false;
  ++row_;
  column_ = 0;
  return true;
}

bool SheetFileWriter::Close() {
  const int rows = column_ > 0 ? row_ + 1 : row_;
  std::string head;
  if (format_ == SheetFormat::kXls) {
    std::string begin;
    Put16(begin, xls::kVersion);
    Put16(begin, xls::kWorksheet);
    std::string codePage;
    Put16(codePage, xls::kWindows1252);
    std::string dimensions;
    Put16(dimensions, 0);
    Put16(dimensions, rows);
    Put16(dimensions, 0);
    Put16(dimensions, widestRow_);
    std::swap(head, bytes_);
    Record(xls::kBeginFile, begin);
    Record(xls::kCodePage, codePage);
    Record(xls::kDimensions, dimensions);
    std::swap(head, bytes_);
    bytes_.insert(0, head);
    Record(xls::kEndFile, {});
  } else {
    std::string begin;
    Put16(begin, lotus::kFileCode);
    Put16(begin, lotus::kFileSubCode);
    // The range in use: from row 0, sheet 0, column 0 to the last row and column.
    Put16(begin, 0);
    begin += '\0';
    begin += '\0';
    Put16(begin, std::max(rows - 1, 0));
    begin += '\0';
    begin += static_cast<char>(std::max(widestRow_ - 1, 0));
    begin.resize(lotus::kBeginLength, '\0');
    std::swap(head, bytes_);
    Record(lotus::kBeginFile, begin);
    std::swap(head, bytes_);
    bytes_.insert(0, head);
    Record(lotus::kEndFile, {});
  }
  return static_cast<bool>(WriteWholeFile(path_, bytes_));
}
