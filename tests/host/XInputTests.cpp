// The real X input of the host tests goes through xdotool: a command that
// fails must say so, or a test that asserts its click was sent cannot fail.

#include "XInput.h"

#include <gtest/gtest.h>

TEST (XInput, ReportsWhetherXdotoolSucceeded)
{
    EXPECT_TRUE (x_input::xdotool ({"getmouselocation"}));
    EXPECT_FALSE (x_input::xdotool ({"search", "--name", "^No window is named so$"}));
    EXPECT_FALSE (x_input::xdotool ({"no-such-command"}));
}
