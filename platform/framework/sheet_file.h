// A worksheet file that spreadsheet programs open: rows of text and number cells, built in memory
// and written whole when it is closed, so that a failure leaves any earlier file as it was.
//
//   SheetFileWriter sheet(path, SheetFormat::kXls);
//   sheet.Text("Cash");
//   sheet.Number(310.40);
//   if (!sheet.NewRow() || !sheet.Close()) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class SheetFormat {
  kXls = 1,    // the binary worksheet of ".XLS" files
  kLotus = 3,  // the worksheet of ".WK3" and ".WKW" files
};

class SheetFileWriter {
 public:
  static constexpr int kColumns = 256;

  SheetFileWriter(std::string path, SheetFormat format);

  // The next cell of the row. Texts are in the books' code page; what lies past the last column,
  // or past the longest text a cell holds, is left out.
  void Text(std::string_view text);
  void Number(double value);
  void Skip();  // leaves the cell empty
  // False when the format holds no more rows.
  [[nodiscard]] bool NewRow();
  // Writes the file. False when that failed.
  [[nodiscard]] bool Close();

  int row() const { return row_; }

 private:
  int RowLimit() const;
  void Cell(uint16_t xlsType, uint16_t lotusType, std::string_view value);
  void Record(uint16_t type, std::string_view data);

  std::string path_;
  SheetFormat format_;
  std::string bytes_;
  int row_ = 0;
  int column_ = 0;
  int widestRow_ = 0;
};
