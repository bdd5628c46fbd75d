// The parameters' texts as a host asks for them: the text of any value, not
// only the one a parameter holds (automation lanes, generic editors), and the
// value of a text a user types, exponents too long for the framework's number
// reader included.

#include "ParameterTable.h"
#include "ParameterTextChecks.h"
#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

using namespace parameter_text_checks;

namespace
{
class ParameterText : public testing::Test
{
protected:
    juce::AudioProcessorParameter& parameterOf (const parameter_table::ParameterEntry& entry)
    {
        return *processor.getParameters()[(int) parameter_table::indexOf (entry.parameter)];
    }

    SimpleGainAudioProcessor processor;
};
} // namespace

TEST_F (ParameterText, TheTextOfAValueIsTheFrameworksWhicheverValueTheParameterHolds)
{
    for (const auto& entry : parameter_table::entries)
        expectTextsOfOtherValuesAsTheFrameworks (parameterOf (entry), entry, {0, 4, 128});
}

// Unguarded, the reader's int would overflow: "1e2147483648" set the cutoff to
// 40 Hz and "1e4294967298" to 100 Hz.
TEST_F (ParameterText, ATypedExponentTooLongToReadReadsAsTheNumberItStandsFor)
{
    for (const auto& entry : parameter_table::entries)
        expectOverlongExponentsReadAsTheirNumbers (parameterOf (entry), entry);
}
