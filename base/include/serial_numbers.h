// The serial numbers of products and services, and the details that record their movements.
#pragma once

#include <cstdint>

#include "platform/recmgr/status.h"

// Deletes the details of one document line, and takes back what they did to their serial numbers.
// The id 0 deletes nothing. A failure is shown.
Status SerialDeleteDocLines(int32_t linkId);
