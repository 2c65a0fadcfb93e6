// Splitting payables and cash payments among Chronotab clients before the link carries them over.
#pragma once

// Command 260. Without the link, or with nothing waiting in it, it says so and opens nothing.
void ChronotabAllocate();
