#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;

// The middle of the main window: the company banner, over a quiet field with the desktop's keys.
class DesktopPanel : public QWidget {
 public:
  DesktopPanel();

  // The company's name and then its address; without lines, the program's title.
  void ShowBanner(const std::vector<std::string>& lines);

 private:
  QWidget* MakeBanner();
  QWidget* MakeField();

  QLabel* name_ = nullptr;
  QLabel* address_ = nullptr;
};

// The desktop's highlight colour, dark enough to carry white text.
QColor AccentColour(const QPalette& palette);
