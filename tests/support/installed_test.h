#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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

  const std::string home;
  ScriptedUser user;
};
