#include "platform/framework/window.h"

#include "platform/framework/model/window_state.h"

namespace {
ScreenLibrary screenLibrary;
}

void ZqFxScrnLibLoad(ScreenLibrary library) { screenLibrary = library; }
void ZqFxScrnLibFree() { screenLibrary = {}; }
const ScreenLibrary& ZqFxScrnLibInstance() { return screenLibrary; }

Window::Window(std::string_view layoutName) : state_(std::make_unique<WindowState>(layoutName)) {}
Window::~Window() = default;

void Window::SetTitle(std::string_view title) { state_->layout.title = title; }
void Window::SetHelpId(int helpId) { state_->layout.helpId = helpId; }
void Window::SetRowsShown(int rows) {
  state_->layout.rowCount = rows;
  state_->grid.SetRowCount(rows);
}

void Window::Update() {
  if (KeepResponsive()) state_->view().Present();
}

void Window::Redraw() { state_->view().Present(); }

void Window::Hide() { state_->view().Hide(); }

Key Window::ReadKey(const KeyBar& keys) {
  while (const auto input = state_->view().Wait({}, keys)) {
    if (input->key != Key::kMouse && input->key != Key::kResize) return input->key;
  }
  return Key::kEsc;
}

int Window::AskButtons(const std::vector<std::string>& buttons, int defaultButton) {
  return state_->view().AskButtons(buttons, defaultButton);
}

std::vector<std::string> Window::TextLines() const { return state_->TextLines(); }
