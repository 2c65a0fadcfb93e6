// The commands that open a company and log the user in to it.
#pragma once

// At start-up. Without a company, or a user for it, the exit code asks to leave the program.
void OpenDefaultCompany();
// File > Open. Unless the user logs in to another company, the session stays as it was.
void OpenAnotherCompany();
// Converts the open folder from an earlier version, and then asks for the password.
void ConvertOpenCompany();
