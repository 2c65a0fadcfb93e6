// Command 204: assembly transactions, entered now and posted later.
#pragma once

void AssemblyTransactionEntry();
