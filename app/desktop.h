// The menus and the toolbar of this station.
#pragma once

// Every item whose command a menu library knows is live.
void BuildMenus();

// The station's own layout, or else the default one.
void LoadToolbar();
// Under the station's name, whichever layout was loaded.
void SaveToolbar();

// The program that "WINPOP.INI" names, if any. A failure is not reported.
void StartCompanionProgram();
