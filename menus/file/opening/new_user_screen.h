#pragma once

struct CompanyListFile;

// Greets a user whose company list is empty. True when the sample company was chosen; it is then in
// the list, as the default.
bool NewUserScreen(CompanyListFile& list);
