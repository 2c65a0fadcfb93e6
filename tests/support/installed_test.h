#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/values/date.h"
#include "tests/support/scripted_user.h"

inline constexpr Date kTestToday{2026, 3, 15};

// A private copy of the installed program folder, with no company in it, and a user. The clock
// stands at kTestToday. A test that ends with a message box on show fails.
class InstalledTest : public testing::Test {
 protected:
  InstalledTest();
  ~InstalledTest() override;
  void TearDown() override;
  // Runs the whole program with this command line, from its start-up to its first wait.
  void StartProgram(const std::vector<std::string>& words = {});

  const std::string home;
  ScriptedUser user;
  std::optional<int> exitStatus;  // of that program, once it has ended
};
