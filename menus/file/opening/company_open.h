// Choosing the company to work on.
#pragma once

enum class Opening {
  kOpened,
  kLeft,          // by the user's wish
  kFailed,        // and said so
  kRestoreFirst,  // the company's files are missing, and the user wants them restored
};

// At start-up: the folder that was given, or else the default company. The user is asked only when
// there is neither, or when it cannot be opened as it is.
Opening CompanyOpenDefault();
// From the company list.
Opening CompanyOpen();
