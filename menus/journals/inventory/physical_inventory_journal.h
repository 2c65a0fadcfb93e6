// The journal of the physical inventory counts, before they are posted.
#pragma once

void PhysInventoryJournal();
