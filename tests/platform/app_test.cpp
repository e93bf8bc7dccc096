#include "platform/app.h"

#include <gtest/gtest.h>

#include <csignal>

namespace platform {
namespace {

TEST(QuitSignals, SigtermAsksTheLoopToQuitInsteadOfEndingTheProcess) {
  CatchQuitSignals();
  EXPECT_FALSE(QuitSignalled());
  std::raise(SIGTERM);
  // Still here: the loop sees the request and runs the quit path, which saves.
  EXPECT_TRUE(QuitSignalled());
}

}  // namespace
}  // namespace platform
