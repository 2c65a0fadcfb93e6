#pragma once

// Before the first company is opened: sets the dates to today, and the exit code so that a start
// which gets no further leaves the program. False, after naming it, when a base file is missing.
bool StartupCheckBaseFiles();

// Whoever ends the start-up for a failure, and not at the user's wish, says so here: the program
// then exits with a failing status.
void StartupMarkFailed();
bool StartupFailed();
