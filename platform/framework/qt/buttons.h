#pragma once

#include <string>
#include <vector>

class Dialog;
class QLabel;
class QString;

// Adds a row of push buttons to the dialog and waits for one: its position from 1, or kNoButton
// for Esc. F1, and a button that begins with "F1", show the help topic and go on waiting.
int AskWithButtons(Dialog& dialog, const std::vector<std::string>& captions, int defaultButton,
                   int helpId);

// A label for plain text, which wraps when it is long.
QLabel* MakeParagraph(const QString& text);
void SetParagraph(QLabel& label, const QString& text);
