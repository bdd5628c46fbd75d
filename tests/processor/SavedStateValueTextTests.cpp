// Saved states whose parameter values are no numbers, as earlier versions
// wrote them when a host had sent NaN: every other parameter is restored, a bad
// value counts as a missing one, and the next save holds decimal numbers only.

#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace processor_test;
using namespace state_test;
namespace id = parameter_ids;

namespace
{
// The last two have exponents longer than the framework's number reader can
// sum up without overflowing.
const char* const badTexts[] = {
    "nan", "NaN", "-nan", "", "  ", "abc", "1e", "--3", "0x10", "1.5.2", "inf5", "1e4444444444", "-2E-00099999999999"};

// A pair and a global parameter of each kind: positions, weights, divergence
// and tilt (which the migration reads), a switch and a three-way choice.
const char* const checkedIds[] = {
    id::spread, id::tilt, id::keepLR, id::correlLsRs, id::weightC, id::weightLtbRtb, id::lfeMode, id::outGain};

// A block holding every parameter's value, but for one parameter whose value
// is the given text, or which has no value at all (nullptr).
juce::MemoryBlock blockWith (const Values& values, bool legacy, const char* oddId, const char* oddText)
{
    juce::XmlElement root ("PARAMETERS");
    if (!legacy)
        root.setAttribute ("pairValues", "base");

    for (int i = 0; i < id::count; ++i)
    {
        auto* element = root.createNewChildElement ("PARAM");
        element->setAttribute ("id", id::all[i]);
        if (std::strcmp (id::all[i], oddId) != 0)
            element->setAttribute ("value", values[(size_t) i]);
        else if (oddText != nullptr)
            element->setAttribute ("value", oddText);
    }
    return blockOf (root);
}

bool isDecimalNumber (const juce::String& text)
{
    const auto bytes = text.toStdString();
    char* end = nullptr;
    const auto value = std::strtod (bytes.c_str(), &end);
    return !bytes.empty() && text.containsOnly ("0123456789.-+e") && *end == '\0' && std::isfinite (value);
}

// What the processor saves: every element that carries a parameter id holds
// that parameter's value as a decimal number, and the block restores the
// same values into a new processor.
void expectTheSaveHoldsDecimalNumbersOnly (SimpleGainAudioProcessor& processor, const std::string& what)
{
    const auto saved = savedXml (processor);
    ASSERT_NE (saved, nullptr) << what;
    for (const auto* child : saved->getChildIterator())
    {
        const auto parameterId = child->getStringAttribute ("id");
        if (processor.parameters.getParameter (parameterId) == nullptr)
            continue;

        const auto text = child->getStringAttribute ("value");
        EXPECT_TRUE (isDecimalNumber (text)) << what << ": " << parameterId << "=\"" << text << "\"";
        EXPECT_EQ ((float) text.getDoubleValue(), parameterValue (processor, parameterId.toRawUTF8()))
            << what << ": " << parameterId;
    }

    SimpleGainAudioProcessor reloaded;
    EXPECT_TRUE (accepts (reloaded, savedBlock (processor))) << what;
    EXPECT_EQ (allParameterValues (reloaded), allParameterValues (processor)) << what;
}
} // namespace

TEST (SavedStateValueText, ABadValueCountsAsAMissingOneAndEveryOtherParameterIsRestored)
{
    SimpleGainAudioProcessor source;
    setEveryParameterAwayFromItsDefault (source);
    const auto stored = allParameterValues (source);
    const SimpleGainAudioProcessor fresh;
    const auto defaults = allParameterValues (fresh);

    for (const auto legacy : {false, true})
        for (const auto* badId : checkedIds)
        {
            // What the same block restores with no value for that parameter.
            SimpleGainAudioProcessor reference;
            ASSERT_TRUE (accepts (reference, blockWith (stored, legacy, badId, nullptr))) << badId;
            const auto expected = allParameterValues (reference);
            if (!legacy)
            {
                auto storedWithDefault = stored;
                for (int i = 0; i < id::count; ++i)
                    if (std::strcmp (id::all[i], badId) == 0)
                        storedWithDefault[(size_t) i] = defaults[(size_t) i];
                ASSERT_EQ (expected, storedWithDefault) << badId;
            }

            for (const auto* text : badTexts)
            {
                const auto what = std::string (legacy ? "legacy " : "") + badId + "=\"" + text + "\"";
                // Every parameter starts away from its default, the bad one too.
                SimpleGainAudioProcessor processor;
                setEveryParameterAwayFromItsDefault (processor);

                EXPECT_TRUE (accepts (processor, blockWith (stored, legacy, badId, text))) << what;
                EXPECT_EQ (allParameterValues (processor), expected) << what;
                expectTheSaveHoldsDecimalNumbersOnly (processor, what);
            }
        }
}

TEST (SavedStateValueText, ALegacyBlockMigratesABadValueWithTheMigrationsOwnDefault)
{
    const GivenValue cases[] = {
        {"a bad position counts as 90 degrees, moved back by the divergence",
         paramsXml ({{"ui_spread", "30"}, {"Correl-LR", "nan"}}),
         id::correlLR,
         60.0f / 180.0f},
        {"a bad divergence counts as none",
         paramsXml ({{"ui_spread", "nan"}, {"ui_tilt", "0"}, {"Correl-LR", "0.2"}}),
         id::correlLR,
         0.2f},
        {"and takes the parameter's default",
         paramsXml ({{"ui_spread", "nan"}, {"Correl-LR", "0.2"}}),
         id::spread,
         0.0f},
        {"a bad weight counts as silent under a tilt",
         paramsXml ({{"ui_tilt", "0.5"}, {"weight-C", "abc"}}),
         id::weightC,
         -70.0f},
        {"a bad position under a tilt is written as 90 degrees",
         paramsXml ({{"ui_tilt", "0.5"}, {"Correl-LsRs", ""}, {"weight-LsRs", "-30"}}),
         id::correlLsRs,
         0.5f},
        {"the weight beside it stays where 90 degrees keeps it",
         paramsXml ({{"ui_tilt", "0.5"}, {"Correl-LsRs", ""}, {"weight-LsRs", "-30"}}),
         id::weightLsRs,
         -30.0f},
        {"with nothing to undo the parameter's default",
         paramsXml ({{"ui_spread", "0"}, {"ui_tilt", "0"}, {"weight-C", "NaN"}}),
         id::weightC,
         -8.0f},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        setEveryParameterAwayFromItsDefault (processor);
        EXPECT_TRUE (accepts (processor, blockOf (c.xml))) << c.what;
        EXPECT_NEAR (parameterValue (processor, c.checkedId), c.expected, 1e-6f) << c.what;
        expectTheSaveHoldsDecimalNumbersOnly (processor, c.what);
    }
}

// The parameter tree sets a parameter from every child of the root that
// carries its id, whatever its tag, the last one last; it writes a value back
// only into that last one, and only once the parameter has changed. A save
// gives each of them the value as it stands.
TEST (SavedStateValueText, EveryElementThatCarriesAParameterIdIsSavedWithItsValue)
{
    struct Case
    {
        const char* what;
        const char* children;
        const char* checkedId;
        float expected;
    };
    const Case cases[] = {
        {"bad value last",
         R"(<PARAM id="weight-C" value="-20"/><PARAM id="weight-C" value="nan"/>)",
         id::weightC,
         -8.0f},
        {"bad value first",
         R"(<PARAM id="weight-C" value="nan"/><PARAM id="weight-C" value="-20"/>)",
         id::weightC,
         -20.0f},
        {"another tag", R"(<X id="ui_tilt" value="NaN"/>)", id::tilt, 0.0f},
        {"no value", R"(<PARAM id="weight-C"/>)", id::weightC, -8.0f},
        {"no value, then a number", R"(<PARAM id="weight-C"/><NOTE id="weight-C" value="-20"/>)", id::weightC, -20.0f},
        {"white space around a number", R"(<PARAM id="weight-C" value=" -20 "/>)", id::weightC, -20.0f},
        {"a number that only starts as one", R"(<PARAM id="lfe_freq" value="100 Hz"/>)", id::lfeFreq, 80.0f},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        setEveryParameterAwayFromItsDefault (processor);
        const auto xml =
            juce::String (R"(<PARAMETERS pairValues="base"><NOTE text="kept"/>)") + c.children + "</PARAMETERS>";
        EXPECT_TRUE (accepts (processor, blockOf (xml))) << c.what;
        EXPECT_EQ (parameterValue (processor, c.checkedId), c.expected) << c.what;
        expectTheSaveHoldsDecimalNumbersOnly (processor, c.what);

        // The restored document's elements are all written again, with the
        // parameters that it lacked after them.
        const auto saved = savedXml (processor);
        const auto restored = juce::parseXML (xml);
        ASSERT_NE (saved, nullptr);
        ASSERT_EQ (saved->getNumChildElements(), restored->getNumChildElements() + id::count - 1) << c.what;
        for (int i = 0; i < restored->getNumChildElements(); ++i)
        {
            EXPECT_EQ (saved->getChildElement (i)->getTagName(), restored->getChildElement (i)->getTagName()) << c.what;
            EXPECT_EQ (saved->getChildElement (i)->getStringAttribute ("id"),
                       restored->getChildElement (i)->getStringAttribute ("id"))
                << c.what;
        }
        EXPECT_EQ (saved->getChildElement (0)->getStringAttribute ("text"), "kept") << c.what;
    }
}
