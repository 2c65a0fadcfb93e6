#include "tests/support/progress_watch.h"

namespace {

ScreenLibrary watched;
std::vector<std::string> names;

std::string_view NoteProgressMessage(std::string_view name) {
  names.emplace_back(name);
  return watched.progressMessage ? watched.progressMessage(name) : std::string_view();
}

}  // namespace

ProgressWatch::ProgressWatch() : library_(ZqFxScrnLibInstance()) {
  watched = library_;
  names.clear();
  ZqFxScrnLibLoad({library_.layout, NoteProgressMessage});
}

ProgressWatch::~ProgressWatch() { ZqFxScrnLibLoad(library_); }

const std::vector<std::string>& ProgressWatch::shown() const { return names; }
