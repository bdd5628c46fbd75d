// A user preset holds the same block that the host stores; chosen in the
// editor, it must give every parameter the value that the host's restore of
// that block gives, also for blocks that carry a parameter's id more than once
// or under another tag, and for blocks of the earlier format.

#include "EditorTestSupport.h"
#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"

namespace
{
namespace id = parameter_ids;

void choosePreset (EditorInspector& editor, const juce::String& name)
{
    auto& box = editor.presetBox();
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == name)
            return box.setSelectedItemIndex (i, juce::sendNotificationSync);
    FAIL() << "no preset " << name;
}

// The block of a processor whose parameters stand at 0.1, 0.14, 0.18, ... of
// their ranges in host order ("out_gain" at 0.86: 1.8 dB).
juce::String savedBlockText()
{
    SimpleGainAudioProcessor saving;
    for (int i = 0; i < id::count; ++i)
        saving.parameters.getParameter (id::all[i])->setValueNotifyingHost (0.1f + 0.04f * (float) i);
    return state_test::savedText (saving);
}
} // namespace

using PresetAndHostState = EditorFixture;

TEST_F (PresetAndHostState, GiveEveryParameterTheSameValue)
{
    const state_test::GivenValue cases[] = {
        {"a saved block", savedBlockText(), id::outGain, 1.8f},
        {"one id twice",
         "<PARAMETERS pairValues=\"base\"><PARAM id=\"out_gain\" value=\"-3\"/><PARAM id=\"lfe_freq\" value=\"100\"/>"
         "<PARAM id=\"out_gain\" value=\"-9\"/></PARAMETERS>",
         id::outGain,
         -9.0f},
        {"one id twice, the second without a value",
         "<PARAMETERS pairValues=\"base\"><PARAM id=\"weight-C\" value=\"-20\"/><PARAM id=\"weight-C\"/></PARAMETERS>",
         id::weightC,
         -8.0f},
        {"an id under another tag",
         "<PARAMETERS pairValues=\"base\"><OTHER id=\"lfe_gain\" value=\"2\"/></PARAMETERS>",
         id::lfeGain,
         2.0f},
        {"an id under its tag and then under another",
         "<PARAMETERS pairValues=\"base\"><PARAM id=\"lfe_gain\" value=\"2\"/><OTHER id=\"lfe_gain\" value=\"-20\"/>"
         "<param id=\"ambiance\" value=\"0.1\"/><PARAM id=\"ambiance\" value=\"0.9\"/></PARAMETERS>",
         id::lfeGain,
         -20.0f},
        {"an earlier format's block with a pair's id twice",
         "<PARAMETERS><PARAM id=\"ui_spread\" value=\"30\"/><PARAM id=\"ui_tilt\" value=\"0.5\"/>"
         "<PARAM id=\"Correl-LR\" value=\"0.5\"/><PARAM id=\"weight-C\" value=\"-10\"/>"
         "<PARAM id=\"Correl-LR\" value=\"0.2\"/><PARAM id=\"weight-C\" value=\"-30\"/></PARAMETERS>",
         id::spread,
         30.0f},
        {"an earlier format's block with the divergence twice",
         "<PARAMETERS><PARAM id=\"ui_spread\" value=\"30\"/><PARAM id=\"Correl-LR\" value=\"0.5\"/>"
         "<PARAM id=\"ui_spread\" value=\"10\"/></PARAMETERS>",
         id::spread,
         10.0f},
    };

    for (size_t row = 0; row < std::size (cases); ++row)
    {
        const auto& c = cases[row];
        SCOPED_TRACE (c.what);
        const auto block = state_test::blockOf (c.xml);
        const auto name = "Row " + juce::String (row);
        presetsFolder().createDirectory();
        ASSERT_TRUE (presetsFolder().getChildFile (name + ".xml").replaceWithData (block.getData(), block.getSize()));

        // Both start from values unlike the defaults, so that a parameter the
        // block leaves out or gives no value shows which value it took.
        SimpleGainAudioProcessor restored, loaded;
        processor_test::setEveryParameterAwayFromItsDefault (restored);
        processor_test::setEveryParameterAwayFromItsDefault (loaded);

        restored.setStateInformation (block.getData(), (int) block.getSize());
        {
            TarnelAudioProcessorEditor editorOfLoaded (loaded);
            EditorInspector loadedView (editorOfLoaded);
            choosePreset (loadedView, name);
            EXPECT_EQ (loadedView.presetBox().getText(), name) << "the preset was not taken";
        }

        EXPECT_NEAR (processor_test::parameterValue (restored, c.checkedId), c.expected, 1e-4f);
        const auto restoredValues = processor_test::allParameterValues (restored);
        const auto loadedValues = processor_test::allParameterValues (loaded);
        for (int i = 0; i < id::count; ++i)
            EXPECT_EQ (loadedValues[(size_t) i], restoredValues[(size_t) i]) << id::all[i];
    }
}
