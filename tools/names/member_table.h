#pragma once

#include <string>

// The C++ source of NamedMembers(): one row for each struct member that a text file under the data
// folder names. The compiler checks the names, and reports a wrong one at the text file's line.
std::string MemberTable(const std::string& data);
