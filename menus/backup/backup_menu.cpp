#include "menus/backup/backup_menu.h"

#include "base/include/router.h"

namespace {

Dispatched BackupMenuDispatch(CommandArgs) { return Dispatched::kNotHandled; }

[[maybe_unused]] const bool kRegisteredOnLoad = BackupMenuRegister();

}  // namespace

bool BackupMenuRegister() { return MenuRegisterHandler({BackupMenuDispatch}, MenuSlot::kBackup); }
