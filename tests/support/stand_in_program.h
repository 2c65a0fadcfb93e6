// A small program of the tests' own in the place of an outside one that the system starts. It
// writes the arguments it got, one a line, beside itself in "<its path>.args", whole or not at all.
#pragma once

#include <string>
#include <string_view>

// `more` is shell script that runs afterwards, with the arguments still in "$@".
void InstallStandIn(const std::string& path, std::string_view more = {});
// The lines of "<path>.args"; waits a while for a program that runs by itself. Empty when it did
// not run.
std::string StandInArguments(const std::string& path);
