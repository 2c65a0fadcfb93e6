#pragma once

#include <QTreeWidget>
#include <optional>
#include <string>

#include "platform/framework/auto_fill.h"
#include "platform/framework/keys.h"

// The codes that begin with what is typed, under the field. It never takes the keyboard, and
// picks nothing until the user moves into it, so a new code can always be typed.
class AutoFillPopup : public QTreeWidget {
 public:
  explicit AutoFillPopup(QWidget* window);

  void Offer(AutoFill& source, const std::string& typed, const QWidget& field);
  // Whether the key was the list's own: Down and Up, and Esc once a row is chosen.
  bool Handle(Key key);
  // Closes the list, and gives the code that the user had moved to.
  std::optional<std::string> Close();
};
