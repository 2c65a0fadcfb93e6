// Other programs and optional libraries. No shell is involved: each argument arrives as given.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProgramCall {
  std::string path;
  std::vector<std::string> arguments;
  std::string folder;  // its current folder; empty for ours
};

enum class [[nodiscard]] StartResult{kStarted, kNoSuchFolder, kFailed};

// The program runs on by itself, and may outlive this one.
StartResult StartProgram(const ProgramCall& call);
// Commits, and waits for the program's end. Its exit code is not looked at.
StartResult RunProgram(const ProgramCall& call);

// The bytes of memory that could be had without swapping; empty when the host does not say.
std::optional<uint64_t> ZqFxMemAvailable();

// The file of the program or library whose code holds the address; empty when none does.
std::string ZqFxModuleFileOf(const void* address);

// A library that may be absent. It is unloaded with this object.
class OptionalLibrary {
 public:
  OptionalLibrary() = default;
  explicit OptionalLibrary(std::string_view path);

  bool loaded() const { return handle_ != nullptr; }
  // Null when the library or the function is missing: `library.Find<int(const char*)>("Dial")`.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  struct Unloader {
    void operator()(void* handle) const;
  };
  void* Address(const char* name) const;

  std::unique_ptr<void, Unloader> handle_;
};
