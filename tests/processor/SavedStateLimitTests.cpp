// The limits of the state reader (attributes per element, tags per document)
// apply to a document as the plug-in saves it back, so that a block it takes
// always saves into a block it takes again with the same values.

#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"

#include <gtest/gtest.h>

using namespace processor_test;
using namespace state_test;
namespace id = parameter_ids;

namespace
{
// " a0="0" a1="1" ..." with the given number of attributes.
juce::String attributes (int count)
{
    // Names a0, a1 and so on keep every attribute distinct, so only the count decides whether a
    // case is refused.
    juce::String text;
    for (int i = 0; i < count; ++i)
        text << " a" << i << "=\"" << i << "\"";
    return text;
}

// Builds flat or nested runs of elements that reach the tag limit.
juce::String repeated (const juce::String& text, int count)
{
    juce::String all;
    for (int i = 0; i < count; ++i)
        all << text;
    return all;
}

// Every parameter's element, each with a value away from its default.
juce::String everyParameter()
{
    // A real save supplies the elements, so their ids and values are ones the reader takes.
    SimpleGainAudioProcessor source;
    setEveryParameterAwayFromItsDefault (source);
    const auto saved = savedXml (source);
    juce::String text;
    for (const auto* child : saved->getChildIterator())
        text << child->toString (juce::XmlElement::TextFormat().withoutHeader().singleLine());
    return text;
}

juce::String document (const juce::String& rootAttributes, const juce::String& children)
{
    // The declaration and the root count as two tags toward the 512.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS" + rootAttributes + ">" + children + "</PARAMETERS>";
}
} // namespace

TEST (SavedStateLimits, ABlockAtALimitIsTakenAndSavesIntoOneTakenAgainAndOnePastItIsRefused)
{
    // pairValues marks a block as already holding base values. A root without it is legacy, and
    // saving adds the attribute, so a legacy root allows one attribute fewer.
    const auto base = juce::String (" pairValues=\"base\"");
    // The cases imply twenty parameters: 2 + 490 NOTE elements + 20 missing parameters is 512.
    // With every parameter present, 2 + 20 + 490 is 512 as well.
    const auto all = everyParameter();
    // Left open so a case can append attributes and close it; it already carries two, id and
    // value.
    const juce::String weightC = R"(<PARAM id="weight-C" value="-20")";
    // With the declaration and the root, a save writes 2 + elements + one for
    // each parameter the document lacks: 512 tags at most.
    const TakenOrNot cases[] = {
        {"legacy root, 15 attributes", document (attributes (15), all), true},
        {"legacy root, 16 attributes (17 once saved)", document (attributes (16), all), false},
        {"root with pairValues, 16 attributes", document (base + attributes (15), all), true},
        {"root with pairValues, 17 attributes", document (base + attributes (16), all), false},
        {"parameter element, 16 attributes", document (base, weightC + attributes (14) + "/>"), true},
        {"parameter element, 17 attributes", document (base, weightC + attributes (15) + "/>"), false},
        {"parameter element without a value, 15 attributes",
         document (base, R"(<PARAM id="weight-C")" + attributes (14) + "/>"),
         true},
        {"parameter element without a value, 16 attributes (17 once saved)",
         document (base, R"(<PARAM id="weight-C")" + attributes (15) + "/>"),
         false},
        {"parameter element with a bad value, 16 attributes",
         document (base, R"(<PARAM id="weight-C" value="nan")" + attributes (14) + "/>"),
         true},
        {"parameter id under another tag without a value, 16 attributes (17 once saved)",
         document (base, R"(<NOTE id="weight-C")" + attributes (15) + "/>"),
         false},
        {"an attribute that the tree reads as binary data under another name",
         document (base, R"(<PARAM id="weight-C" base64:value="3.AAAA" value="-20"/>)"),
         false},
        {"other element, 16 attributes", document (base, "<NOTE" + attributes (16) + "/>" + all), true},
        {"other element, 17 attributes", document (base, "<NOTE" + attributes (17) + "/>" + all), false},
        {"490 other elements and no parameter (512 tags once saved)", document (base, repeated ("<NOTE/>", 490)), true},
        {"491 other elements and no parameter (513 tags once saved)",
         document (base, repeated ("<NOTE/>", 491)),
         false},
        {"495 other elements and no parameter", document (base, repeated ("<NOTE/>", 495)), false},
        {"every parameter and 490 other elements", document (base, all + repeated ("<NOTE/>", 490)), true},
        {"every parameter and 491 other elements", document (base, all + repeated ("<NOTE/>", 491)), false},
        {"one parameter and 490 elements nested in another",
         document (base, weightC + "/><GROUP>" + repeated ("<NOTE/>", 489) + "</GROUP>"),
         true},
        {"one parameter and 491 elements nested in another",
         document (base, weightC + "/><GROUP>" + repeated ("<NOTE/>", 490) + "</GROUP>"),
         false},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        // Values away from the defaults show whether a refused block changed anything.
        setEveryParameterAwayFromItsDefault (processor);
        const auto before = allParameterValues (processor);

        const auto taken = accepts (processor, rawBlock (c.text));
        EXPECT_EQ (taken, c.taken) << c.what;
        if (!taken)
        {
            EXPECT_EQ (allParameterValues (processor), before) << c.what;
            continue;
        }

        if (c.text.contains (weightC))
        {
            EXPECT_EQ (parameterValue (processor, id::weightC), -20.0f) << c.what;
        }

        // The plug-in takes its own save again, to the same values and the
        // same save.
        const auto saved = savedBlock (processor);
        // A fresh processor, so equal values can only come from the save and not from what was
        // there before.
        SimpleGainAudioProcessor reloaded;
        EXPECT_TRUE (accepts (reloaded, saved)) << c.what;
        EXPECT_EQ (allParameterValues (reloaded), allParameterValues (processor)) << c.what;
        // Equal texts show the save is a fixed point: a block taken once saves into one that saves
        // the same again.
        EXPECT_EQ (savedText (reloaded), savedText (processor)) << c.what;
    }
}
