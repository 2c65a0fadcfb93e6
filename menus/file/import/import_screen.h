#pragma once

// File > Import: master records by a layout, or journal entries.
void ImportFromFile();
