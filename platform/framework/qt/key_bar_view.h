#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "platform/framework/key_bar.h"

class QMenu;
class QPushButton;
class QVBoxLayout;

// A key bar as rows of buttons that show their keys. A click posts the key to the window.
class KeyBarView : public QWidget {
 public:
  explicit KeyBarView(QWidget* dialog);

  // Wraps into further rows beyond `width`.
  void Show(const KeyBar& keys, int width);
  bool hasOptions() const;
  void OpenOptions();

 private:
  void Rebuild(const std::vector<const KeyBarEntry*>& entries, int width);
  QPushButton* MakeButton(const KeyBarEntry& entry);
  void FillOptions(const KeyBar& keys);

  QVBoxLayout* rows_;
  QMenu* options_;
  std::vector<QPushButton*> buttons_;
  std::string shownCaptions_;
  QPushButton* optionsButton_ = nullptr;
};
