#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A test that runs scripts and build tools in a folder of its own. Paths are relative to it.
class ToolTest : public testing::Test {
 protected:
  ToolTest() {
    std::string pattern = testing::TempDir() + "quillet tools XXXXXX";
    folder = mkdtemp(pattern.data());
  }
  ~ToolTest() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& path, const std::string& content) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << content;
  }
  std::string Read(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(folder / path).rdbuf();
    return content.str();
  }
  bool Exists(const std::string& path) { return std::filesystem::exists(folder / path); }
  auto Changed(const std::string& path) { return std::filesystem::last_write_time(folder / path); }

  // Whether the command succeeded; what it printed is in `output`.
  bool Run(const std::string& program, const std::string& arguments) {
    const std::string command =
        "cd '" + folder.string() + "' && '" + program + "' " + arguments + " >output 2>&1";
    const int status = std::system(command.c_str());
    output = Read("output");
    return status == 0;
  }

  std::filesystem::path folder;
  std::string output;
};
