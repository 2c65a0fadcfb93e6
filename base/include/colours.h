// The colour schemes that station records carry. Windows do not draw with them: they follow the
// desktop's palette.
#pragma once

#include "base/include/records/colour_scheme.h"

enum class Palette { kColour, kMonochrome };

TagColourScheme ColorSchemeInit(Palette palette = Palette::kColour);
TagColourScheme ColorSchemeInitInverse();
