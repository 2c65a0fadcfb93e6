// Where the user designs statements of their own: the options and columns of a format, its page
// header, and printing it.
#pragma once

void FinFormatScreen();
