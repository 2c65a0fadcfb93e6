#include "base/include/app_state.h"

TagAppState& AppGetState() {
  static TagAppState state;
  return state;
}
