// Assembling more of an invoice line's product from its components, and posting it at once.
#pragma once

#include <string>

#include "base/include/records/product.h"

// The number of the posted assembly; empty when none was posted, and then nothing is left on file.
std::string AssemblyOnTheFly(const TagProduct& product, Date date);
