// The journal of assembly transactions, before they are posted.
#pragma once

void AssemblyJournal();
