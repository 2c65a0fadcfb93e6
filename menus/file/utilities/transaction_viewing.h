#pragma once

#include "base/include/catalogue.h"

// Transaction Viewing: every record of one transaction or work file in a list, from which F6
// deletes the highlighted one. A transaction goes with all its lines, and a line that was its
// transaction's last takes the transaction with it. Any other file is refused with a message.
void TranViewFile(FileNo file);
