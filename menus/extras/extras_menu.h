// Holds the router's slot for Query and Publisher. It knows no command, so its items are grey.
#pragma once

bool ExtrasMenuRegister();
