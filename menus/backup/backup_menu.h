// Holds the router's slot for backup and restore. It knows no command, so its items are grey.
#pragma once

bool BackupMenuRegister();
