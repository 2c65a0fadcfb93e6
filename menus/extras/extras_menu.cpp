#include "menus/extras/extras_menu.h"

#include "base/include/router.h"

namespace {

Dispatched ExtrasMenuDispatch(CommandArgs) { return Dispatched::kNotHandled; }

[[maybe_unused]] const bool kRegisteredOnLoad = ExtrasMenuRegister();

}  // namespace

bool ExtrasMenuRegister() { return MenuRegisterHandler({ExtrasMenuDispatch}, MenuSlot::kExtras); }
