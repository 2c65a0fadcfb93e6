// Paths as texts: the host's bytes with '/' between folders. Nothing here looks at the disk.
#pragma once

#include <string>
#include <string_view>

// Ends the folder with one '/'. An empty folder stays empty: it means the current one.
std::string ZqFxPathAddSlash(std::string_view folder);
std::string JoinPath(std::string_view folder, std::string_view name);
// A relative path is taken to lie under the folder; any other stays as it is.
inline std::string PathFrom(std::string_view folder, std::string_view path) {
  return path.starts_with('/') ? std::string(path) : JoinPath(folder, path);
}

// The pieces of "books/2026/rent.csv": "books/2026", "rent.csv", "rent" and ".csv". The folder of
// a bare name is empty, and the root is its own folder. A '/' at the end is ignored.
std::string PathFolder(std::string_view path);
std::string PathName(std::string_view path);
std::string PathStem(std::string_view path);
std::string PathExtension(std::string_view path);

// A name that can only mean a file directly in the folder it is joined to: not empty, and
// without '/', '\\' or ':'.
bool IsBareFileName(std::string_view name);

// "//server/share": a path that must be taken as it stands.
inline bool ZqFxPathIsNetwork(std::string_view path) { return path.starts_with("//"); }

// '*' stands for any run of characters and '?' for one; "*.*" and "NAME.*" need no dot to match.
bool NameMatches(std::string_view name, std::string_view pattern);
