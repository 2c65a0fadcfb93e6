#pragma once

#include "platform/framework/qt/dialog.h"
#include "platform/lookup/page.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QTableWidget;

// What the user did, as the `what` of an Input with Key::kMouse.
enum class ListAction {
  kChanged,    // the search text or the window's size
  kHighlight,  // `row`
  kChoose,     // `row`
  kSort,       // by the column `item`
  kScroll,     // by `item` rows
};

// Shows a Page and tells of the mouse; it decides nothing.
class LookupWindow : public Dialog {
 public:
  static constexpr int kUsualRows = 14;

  explicit LookupWindow(const TagLookUp& lookup);

  void ShowPage(const Page& page);
  int rowsThatFit() const;
  std::string searchText() const;
  void SetSearchText(std::string_view text);
  // So that the next key typed begins a new search.
  void SelectSearchText();
  bool scrollsSideways() const;
  void ScrollSideways(int columns);

 private:
  void AddSearchLine();
  void AddTable();
  void SetUpColumns();
  int HeadingWidth(int index) const;
  void NarrowColumns();
  void ConnectMouse();
  void MoveSlider();
  void WidenColumns();
  void ShowSortOrder();
  void ShowScrollBar(const Page& page);
  void Post(ListAction action, int item = 0, int row = 0);
  bool eventFilter(QObject* watched, QEvent* event) override;

  const TagLookUp& lookup_;
  QLineEdit* search_ = nullptr;
  QTableWidget* table_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QLabel* emptyNote_ = nullptr;
  int shownSlider_ = 0;
  int wheelAngle_ = 0;
};
