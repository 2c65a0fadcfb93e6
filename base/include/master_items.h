// Master items: the patterns from which one product per warehouse is generated.
#pragma once

void EditMasterItems();
