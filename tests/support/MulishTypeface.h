#pragma once

// The editor draws its text in the typeface "Mulish", which the system must
// provide (scripts/install-deps.sh installs it). A test that looks at its
// glyphs cannot run without it: on a developer's machine it is skipped, but
// where the environment variable VANTOR_REQUIRE_MULISH is set (the CI run sets
// it) it fails, so that a run without the typeface cannot pass.

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace mulish
{
inline bool installed()
{
    return juce::Font::findAllTypefaceNames().contains ("Mulish");
}

inline bool required()
{
    const auto* setting = std::getenv ("VANTOR_REQUIRE_MULISH");
    return setting != nullptr && *setting != '\0';
}

constexpr const char* missing = "the typeface Mulish is not installed (run scripts/install-deps.sh, which installs "
                                "it from @expo-google-fonts/mulish into a system font folder)";
} // namespace mulish

// Ends the test when Mulish is missing: skipped, or failed where it is required.
#define SKIP_OR_FAIL_WITHOUT_MULISH()                                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!mulish::installed())                                                                                      \
        {                                                                                                              \
            if (mulish::required())                                                                                    \
                FAIL() << mulish::missing;                                                                             \
            GTEST_SKIP() << mulish::missing;                                                                           \
        }                                                                                                              \
    } while (false)
