// Saved states cut short, as a damaged project or preset file holds them: a
// block either holds its whole document and restores every parameter, or it
// changes nothing.

#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"

#include <gtest/gtest.h>

using namespace processor_test;
using namespace state_test;
namespace id = parameter_ids;

namespace
{
// What the VST3 wrapper appends to the plug-in's block in a project: eight zero
// bytes, its own data (the bypass value), that data's size and a marker by
// which it finds and strips all of it again.
juce::MemoryBlock withTheWrappersData (const juce::MemoryBlock& block)
{
    juce::MemoryOutputStream out;
    out.write (block.getData(), block.getSize());
    out.writeInt64 (0);
    const auto start = out.getDataSize();
    juce::ValueTree privateData ("JUCEPrivateData");
    privateData.setProperty ("Bypass", false, nullptr);
    privateData.writeToStream (out);
    out.writeInt64 ((juce::int64) (out.getDataSize() - start));
    out << "JUCEPrivateData";
    return out.getMemoryBlock();
}

std::uint32_t lengthFieldOf (const juce::MemoryBlock& block)
{
    return juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (block.getData(), 4));
}
} // namespace

TEST (SavedStateCutShort, EveryPrefixOfASavedBlockRestoresEverythingOrChangesNothing)
{
    SimpleGainAudioProcessor source;
    setEveryParameterAwayFromItsDefault (source);
    const auto block = savedBlock (source);
    const auto stored = allParameterValues (source);
    const SimpleGainAudioProcessor fresh;
    for (int i = 0; i < id::count; ++i)
        ASSERT_NE (stored[(size_t) i], allParameterValues (fresh)[(size_t) i]) << id::all[i];

    // The text ends 8 bytes after the start; the zero byte after it is not needed.
    const auto wholeText = (size_t) lengthFieldOf (block) + 8;
    ASSERT_EQ (wholeText + 1, block.getSize());

    for (const auto& [what, bytes] :
         {std::pair ("the plug-in's block", block), std::pair ("with the wrapper's data", withTheWrappersData (block))})
    {
        // The processor holds the block's values: a prefix that resets them
        // shows, as does one taken that lacks part of the document.
        SimpleGainAudioProcessor processor;
        ASSERT_TRUE (accepts (processor, block));
        const auto textBefore = savedText (processor);

        for (size_t size = 0; size <= bytes.getSize(); ++size)
        {
            const auto taken = accepts (processor, juce::MemoryBlock (bytes.getData(), size));
            EXPECT_EQ (taken, size >= wholeText) << what << ", " << size << " bytes";
            EXPECT_EQ (allParameterValues (processor), stored) << what << ", " << size << " bytes";
            if (taken)
            {
                ASSERT_TRUE (accepts (processor, block)); // the block's own document again, for the next prefix
            }
        }
        EXPECT_EQ (savedText (processor), textBefore) << what;
    }
}

TEST (SavedStateCutShort, OnlyAWholeDocumentIsTaken)
{
    const juce::String param = R"(<PARAM id="weight-C" value="-20"/>)";
    const TakenOrNot cases[] = {
        {"whole",
         R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMETERS pairValues="base">)" + param + "</PARAMETERS>",
         true},
        {"without the declaration", R"(<PARAMETERS pairValues="base">)" + param + "</PARAMETERS>", true},
        {"white space after the root", R"(<PARAMETERS pairValues="base">)" + param + "</PARAMETERS> \r\n\t", true},
        {"quoted '>' and '<' in values",
         R"(<PARAMETERS pairValues="base"><NOTE a="x>y" b='<z>'/>)" + param + "</PARAMETERS>",
         true},
        {"empty root", R"(<PARAMETERS pairValues="base"/>)", true},
        {"cut after the root's name", "<PARAMETERS", false},
        {"cut in the root's attribute", R"(<PARAMETERS pairValues="ba)", false},
        {"cut after the root's attribute", R"(<PARAMETERS pairValues="base")", false},
        {"cut in a quoted '>'", R"(<PARAMETERS pairValues="base"><NOTE a="x>)", false},
        {"cut in a child's start tag", R"(<PARAMETERS pairValues="base"><PARAM id="weight-C" value="-20")", false},
        {"cut after a child", R"(<PARAMETERS pairValues="base">)" + param, false},
        {"cut in the root's end tag", R"(<PARAMETERS pairValues="base">)" + param + "</PARAMETERS", false},
        {"cut in the declaration", R"(<?xml version="1.0" enc)", false},
        {"a child left open", R"(<PARAMETERS pairValues="base"><NOTE>)" + param + "</PARAMETERS>", false},
        {"text after the root", R"(<PARAMETERS pairValues="base">)" + param + "</PARAMETERS>x", false},
        {"a second root", R"(<PARAMETERS pairValues="base">)" + param + "</PARAMETERS><PARAMETERS/>", false},
        {"an end tag first", R"(</PARAMETERS><PARAMETERS pairValues="base">)" + param + "</PARAMETERS>", false},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        setEveryParameterAwayFromItsDefault (processor);
        const auto before = allParameterValues (processor);

        EXPECT_EQ (accepts (processor, rawBlock (c.text)), c.taken) << c.what;
        if (!c.taken)
        {
            EXPECT_EQ (allParameterValues (processor), before) << c.what;
        }
        else if (c.text.contains (param))
        {
            EXPECT_EQ (parameterValue (processor, id::weightC), -20.0f) << c.what;
        }
    }
}
