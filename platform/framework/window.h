#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/key_bar.h"

// Each section of a window numbers its fields from 1.
enum class Section { kHeader, kDetail, kFooter };

class WindowState;

// A window built from a layout of screens/ (see docs/screens.md). It appears when the program
// first waits in it, or at Update, and closes with the object. Its fields are reached through a
// Form, or through Fields where nothing is entered.
class Window {
 public:
  explicit Window(std::string_view layoutName);
  ~Window();

  void SetTitle(std::string_view title);
  void SetHelpId(int helpId);
  // The rows of its lines on show when it first appears, in place of the layout's number. They do
  // not limit the lines, and the user may still make the window taller.
  void SetRowsShown(int rows);
  // Shows the window as it now stands, without waiting. Cheap enough to call per record.
  void Update();
  // The same at once, for a window beneath the one the program waits in, whose fields would
  // otherwise keep their old texts until it is waited in again.
  void Redraw();
  // Takes the window off the screen until the next wait in it.
  void Hide();
  // Waits for a key without a form. The bar is shown, but its handlers are not run.
  Key ReadKey(const KeyBar& keys);
  // Shows a row of push buttons in place of the key bar and waits, as ZqFxMsgBoxLines does.
  int AskButtons(const std::vector<std::string>& buttons, int defaultButton = 1);
  // The labels and texts on show, a line for each row of the layout.
  std::vector<std::string> TextLines() const;

  WindowState& state() const { return *state_; }

 private:
  std::unique_ptr<WindowState> state_;
};

// Where layouts and progress messages come from; both give an empty text for an unknown name.
struct ScreenLibrary {
  std::string_view (*layout)(std::string_view name) = nullptr;
  std::string_view (*progressMessage)(std::string_view name) = nullptr;
};
void ZqFxScrnLibLoad(ScreenLibrary library);
void ZqFxScrnLibFree();
const ScreenLibrary& ZqFxScrnLibInstance();
