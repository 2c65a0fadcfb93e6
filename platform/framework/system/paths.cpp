#include "platform/framework/paths.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view WithoutEndingSlash(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

size_t ExtensionStart(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == kNowhere || dot == 0 || name == ".." ? name.size() : dot;
}

bool WildcardMatches(std::string_view name, std::string_view pattern) {
  size_t at = 0;
  size_t afterStar = kNowhere;
  size_t starEnd = 0;
  for (size_t next = 0; next < name.size();) {
    if (at < pattern.size() && pattern[at] == '*') {
      afterStar = ++at;
      starEnd = next;
    } else if (at < pattern.size() && (pattern[at] == '?' || pattern[at] == name[next])) {
      ++at;
      ++next;
    } else if (afterStar != kNowhere) {
      at = afterStar;
      next = ++starEnd;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', at) == kNowhere;
}

}  // namespace

std::string ZqFxPathAddSlash(std::string_view folder) {
  std::string result(folder);
  if (!result.empty() && result.back() != '/') result += '/';
  return result;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return ZqFxPathAddSlash(folder).append(name);
}

std::string PathFolder(std::string_view path) {
  path = WithoutEndingSlash(path);
  const size_t slash = path.rfind('/');
  return slash == kNowhere ? "" : std::string(WithoutEndingSlash(path.substr(0, slash + 1)));
}

std::string PathName(std::string_view path) {
  path = WithoutEndingSlash(path);
  const size_t slash = path.rfind('/');
  return std::string(slash == kNowhere ? path : path.substr(slash + 1));
}

std::string PathStem(std::string_view path) {
  const std::string name = PathName(path);
  return name.substr(0, ExtensionStart(name));
}

std::string PathExtension(std::string_view path) {
  const std::string name = PathName(path);
  return name.substr(ExtensionStart(name));
}

bool NameMatches(std::string_view name, std::string_view pattern) {
  constexpr std::string_view kAnyExtension = ".*";
  if (WildcardMatches(name, pattern)) return true;
  if (!pattern.ends_with(kAnyExtension) || name.find('.') != kNowhere) return false;
  pattern.remove_suffix(kAnyExtension.size());
  return WildcardMatches(name, pattern);
}

bool IsBareFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos;
}
