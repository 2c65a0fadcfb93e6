// The commands that open a company and log the user in to it.
#pragma once

// At start-up. Without a company, or a user for it, the exit code asks to leave the program.
void OpenDefaultCompany();
// File > Open. Unless the user logs in to another company, the session stays as it was.
void OpenAnotherCompany();
// Sees that the open folder is of this version and asks for the password, or else asks to leave.
void ConvertOpenCompany();
