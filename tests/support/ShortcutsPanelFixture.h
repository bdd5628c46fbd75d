#pragma once

#include "overlays/ShortcutsPanel.h"

#include <gtest/gtest.h>

// A shortcuts panel of the editor's design size that counts its close requests.
struct ShortcutsPanelFixture : ::testing::Test
{
    ShortcutsPanelFixture()
    {
        panel.setSize (740, 600);
        panel.onClose = [this] { ++closeRequests; };
    }

    ShortcutsPanel panel;
    int closeRequests = 0;
};
