#pragma once

// File > Utilities: verify the files of one ledger or of all.
void FileUtilities();
