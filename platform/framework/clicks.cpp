#include "platform/framework/clicks.h"

#include "platform/framework/model/window_state.h"

ClickStep CurrentClickStep(const Window& window) {
  const auto& errand = window.state().errand;
  if (!errand) return ClickStep::kNone;
  return errand->steps > 1 ? ClickStep::kPassing : ClickStep::kLeaving;
}
