#include "engine/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A key's readable name leads back to the same key: scripts and the options screen name keys this way,
// and a letter must find the code the keyboard sends (lower case), not the capital's.
TEST(KeyNamesTest, EveryNamedKeyIsFoundAgainByItsName) {
  for (int code = 1; code < 320; ++code) {
    if (code >= 'A' && code <= 'Z') continue;  // no keyboard sends these
    const std::string name = keys::Name(code);
    if (name == "?") continue;
    EXPECT_EQ(keys::FromName(name), code) << name;
  }
  EXPECT_EQ(keys::FromName("D"), 'd');
  EXPECT_EQ(keys::FromName("d"), 'd');
  EXPECT_EQ(keys::FromName("pad5"), keys::kPad0 + 5);
  EXPECT_EQ(keys::FromName("no such key"), 0);
}

}  // namespace
}  // namespace engine
