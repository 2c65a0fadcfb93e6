// The commands that have no screen of their own.
#pragma once

// The message whose number was left in the exit code.
void ShowPendingMessage();
// The banner and the period status.
void RefreshCompanyDisplay();
// Sets the exit code when the user wants to leave.
void AskExit();
