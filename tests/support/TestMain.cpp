#include "TemporaryHome.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <memory>

namespace
{
// The whole run sees a home folder of its own, so that nothing it does can
// reach the real one. Every test that opens an editor keeps the presets in a
// temporary home of its own too; if one does not, the editor creates its
// presets folder in the run's home, and the run fails.
class RunHome : public testing::Environment
{
public:
    void SetUp() override
    {
        home = std::make_unique<TemporaryHome>();
    }

    void TearDown() override
    {
        EXPECT_FALSE (userPresetsFolder().exists())
            << "A test opened an editor without a temporary home of its own (TemporaryHome): it created "
            << userPresetsFolder().getFullPathName() << ", which would have been in the user's real home.";
        home.reset();
    }

private:
    std::unique_ptr<TemporaryHome> home;
};
} // namespace

// Every test runs on a thread that JUCE treats as its message thread.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::AddGlobalTestEnvironment (new RunHome);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
