// The help window. Its topics are the texts of data/help/.
#pragma once

inline constexpr int kHelpDesktop = 2;
inline constexpr int kHelpWelcome = 9001;
inline constexpr int kHelpQuickTour = 9002;

// An id without a topic opens the index.
void HelpShowTopic(int helpId);
void HelpIndex();
// What F1 does in a form: the topic of the field under the cursor, else that of its window.
void HelpForRunningForm();
