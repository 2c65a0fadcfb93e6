// The program from start to end. It owns no business logic: it readies the framework, opens a
// company through the File menu's library, and runs the main loop.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum ExitStatus { kExitSuccess = 0, kExitFailure = 1, kExitBadOption = 2 };

// `words` are the command line without the program's name.
ExitStatus AppMain(std::string_view programFolder, std::span<const std::string> words);

// The steps of AppMain that ask nothing, for a caller that opens the company by itself.

// Names the program and its folders, and registers the help and the menu libraries.
void AppSetUpFramework(std::string_view programFolder);
// Makes the main window, still hidden, with its menus.
void AppCreateDesktop();
// Readies the Modules menu and the toolbar, once a company is open.
void AppFinishDesktop();
// Releases all that these set up, and closes every file. False when the last commit failed.
bool AppShutdown();
