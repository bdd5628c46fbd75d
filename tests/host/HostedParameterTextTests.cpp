// The parameters' texts as a host reaches them through the built VST3's edit
// controller: the hosted parameter's getText asks the plug-in's
// getParamStringByValue (whose wrapper asks for 128 characters at most), and
// its getValueForText asks getParamValueByString.

#include "HostedPlugin.h"
#include "ParameterTable.h"
#include "ParameterTextChecks.h"

#include <gtest/gtest.h>

using namespace parameter_text_checks;

namespace
{
class HostedParameterText : public testing::Test
{
protected:
    void SetUp() override
    {
        plugin = hosted_plugin::create();
        ASSERT_NE (plugin, nullptr);
        // The plug-in's parameters in host order, then the wrapper's Bypass.
        ASSERT_EQ (plugin->getParameters().size(), parameter_table::numParameters + 1);
    }

    juce::AudioProcessorParameter& parameterOf (const parameter_table::ParameterEntry& entry)
    {
        return *plugin->getParameters()[(int) parameter_table::indexOf (entry.parameter)];
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace

TEST_F (HostedParameterText, TheTextOfAValueIsTheFrameworksWhicheverValueTheParameterHolds)
{
    for (const auto& entry : parameter_table::entries)
        expectTextsOfOtherValuesAsTheFrameworks (parameterOf (entry), entry, {128});
}

TEST_F (HostedParameterText, ATypedExponentTooLongToReadReadsAsTheNumberItStandsFor)
{
    for (const auto& entry : parameter_table::entries)
        expectOverlongExponentsReadAsTheirNumbers (parameterOf (entry), entry);
}
