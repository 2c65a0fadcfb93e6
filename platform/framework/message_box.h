#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class BoxIcon { kInformation, kQuestion, kWarning, kError };

inline constexpr int kNoHelp = 0;
// What Esc answers.
inline constexpr int kNoButton = 0;

struct MessageBox {
  // Consecutive lines are one paragraph. A blank line ends it, and a line that is indented or
  // holds a run of blanks stands by itself.
  std::vector<std::string> lines;
  std::vector<std::string> buttons{"OK"};  // one that begins with "F1" shows the help and stays
  int defaultButton = 1;
  BoxIcon icon = BoxIcon::kInformation;
  std::string title;  // the program's, when empty
  int helpId = kNoHelp;
  int messageNumber = 0;  // lets a scripted user tell boxes apart
};

// The button chosen, counted from 1, or kNoButton. A button's first letter chooses it too.
int ZqFxMsgBoxLines(const MessageBox& box);
void ZqFxMessageBox(std::string_view text, BoxIcon icon, std::string_view title = {},
                    int helpId = kNoHelp);
inline void ZqFxMsgBoxText(std::string_view text) { ZqFxMessageBox(text, BoxIcon::kWarning); }

// What F1 in a box calls.
void ZqFxSetHelpHandler(void (*showTopic)(int helpId));
