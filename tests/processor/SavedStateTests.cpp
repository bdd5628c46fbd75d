/*
 * Tests the saved-state block: four magic bytes, a little-endian text length, single-line XML
 * under a PARAMETERS root, and a trailing zero byte. A block either restores its parameters or is
 * refused, leaving values and saved text as they were. A root without pairValues is legacy and
 * holds effective positions and weights. It is migrated by undoing spread and tilt, so the
 * processor plays what it played before. Unknown attributes and elements are kept and written
 * back, and values are clamped to the parameters' ranges. Only well-formed UTF-8, and markup the
 * reader can handle, is taken.
 */
#include "ParameterModel.h"
#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"

#include <gtest/gtest.h>

using namespace processor_test;
using namespace state_test;
namespace id = parameter_ids;

namespace
{
// A valid document that holds the given bytes in place of its '@'.
juce::MemoryBlock documentWith (const std::string& bytes, std::string text)
{
    // Replaces the first '@' with the raw bytes and sets the length to the text's byte count. This
    // lets a test place any bytes, valid UTF-8 or not, inside an otherwise valid document.
    text.replace (text.find ('@'), 1, bytes);
    return rawBytesBlock (magic, (std::uint32_t) text.size(), text);
}

// The spread of 40 shows the document was taken, and the NOTE element is unknown content that a
// save keeps.
const std::string withinAValue =
    R"(<PARAMETERS pairValues="base"><PARAM id="ui_spread" value="40"/><NOTE text="@"/></PARAMETERS>)";
const std::string withinATagName =
    R"(<PARAMETERS pairValues="base"><PARAM id="ui_spread" value="40"/><NOTE@/></PARAMETERS>)";

// Unlike accepts, this ignores whether the block was taken, so tests that use it check the values
// instead.
void restore (SimpleGainAudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}
} // namespace

TEST (SavedState, RoundTripRestoresEveryParameter)
{
    SimpleGainAudioProcessor source;
    setEveryParameterAwayFromItsDefault (source);
    juce::MemoryBlock block;
    source.getStateInformation (block);

    SimpleGainAudioProcessor target;
    const auto defaults = allParameterValues (target);
    restore (target, block);
    const auto restored = allParameterValues (target);
    const auto expected = allParameterValues (source);
    for (int i = 0; i < id::count; ++i)
    {
        EXPECT_FLOAT_EQ (restored[(size_t) i], expected[(size_t) i]) << id::all[i];
        // Every source value differs from its default, so a parameter the restore skipped would
        // fail here.
        EXPECT_NE (restored[(size_t) i], defaults[(size_t) i]) << id::all[i];
    }
}

TEST (SavedState, BlockIsMagicLengthSingleLineXmlAndAZero)
{
    SimpleGainAudioProcessor processor;
    // The block starts out holding 27 bytes, so the size checks below show that
    // getStateInformation replaces the contents rather than appending to them.
    juce::MemoryBlock block ("leftover bytes that must go", 27);
    processor.getStateInformation (block);

    const auto* bytes = static_cast<const std::uint8_t*> (block.getData());
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (bytes[0], 0x56);
    EXPECT_EQ (bytes[1], 0x43);
    EXPECT_EQ (bytes[2], 0x32);
    EXPECT_EQ (bytes[3], 0x21);
    // Bytes 4 to 7 hold the text length, least significant first. With eight header bytes and the
    // trailing zero, the block is length + 9 bytes.
    const auto length = (std::uint32_t) bytes[4] | (std::uint32_t) bytes[5] << 8 | (std::uint32_t) bytes[6] << 16 |
                        (std::uint32_t) bytes[7] << 24;
    EXPECT_EQ (block.getSize(), (size_t) length + 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 ((const char*) bytes + 8, (int) length);
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS ")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_TRUE (text.contains ("pairValues=\"base\""));

    // The text parses on its own and holds exactly one PARAM, with id and value, for each
    // parameter.
    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumChildElements(), id::count);
    for (auto* child : xml->getChildIterator())
    {
        EXPECT_EQ (child->getTagName(), "PARAM");
        EXPECT_TRUE (child->hasAttribute ("id"));
        EXPECT_TRUE (child->hasAttribute ("value"));
    }
}

TEST (SavedState, LegacyBlocksAreMigratedToBaseValues)
{
    // Migration subtracts the divergence from the legacy angle: spread 30 with Correl-LR 0.5 (90
    // degrees) gives 60 degrees. Weights lose the tilt offset at their pair's angle. Tilt 0.5
    // takes 12 dB off the centre, so -10 would need +2 and clamps to 0. LsRs at 180 degrees gains
    // 12, so -30 becomes -42.
    const GivenValue cases[] = {
        {"spread 30",
         paramsXml ({{"ui_spread", "30"}, {"ui_tilt", "0"}, {"Correl-LR", "0.5"}}),
         id::correlLR,
         60.0f / 180.0f},
        {"tilt 0.5 loses 2 dB in the clamp",
         paramsXml ({{"ui_spread", "0"}, {"ui_tilt", "0.5"}, {"weight-C", "-10"}}),
         id::weightC,
         0.0f},
        {"tilt 0.5 at the rear",
         paramsXml ({{"ui_tilt", "0.5"}, {"Correl-LsRs", "1"}, {"weight-LsRs", "-30"}}),
         id::weightLsRs,
         -42.0f},
        {"silent weight stays silent", paramsXml ({{"ui_tilt", "0.5"}, {"weight-LR", "-70"}}), id::weightLR, -70.0f},
        {"no spread and no tilt",
         paramsXml ({{"ui_spread", "0"}, {"ui_tilt", "0"}, {"Correl-LR", "0.2"}, {"weight-C", "-10"}}),
         id::correlLR,
         0.2f},
        {"missing pair counts as 90 degrees",
         paramsXml ({{"ui_tilt", "0.5"}, {"weight-LtbRtb", "-20"}}),
         id::weightLtbRtb,
         -20.0f},
        {"any pairValues is never migrated",
         paramsXml ({{"ui_spread", "30"}, {"Correl-LR", "0.5"}}, "pairValues=\"\""),
         id::correlLR,
         0.5f},
        {"lower-case root",
         paramsXml ({{"ui_spread", "-30"}, {"Correl-LsRs", "0.5"}}, "", "parameters"),
         id::correlLsRs,
         120.0f / 180.0f},
        // The parameters take the last element that carries their id, so that
        // is the one converted, and the divergence it is converted with.
        {"a repeated position converts the last",
         paramsXml ({{"ui_spread", "30"}, {"Correl-LR", "0.5"}, {"Correl-LR", "0.2"}}),
         id::correlLR,
         6.0f / 180.0f},
        {"a repeated divergence converts with the last",
         paramsXml ({{"ui_spread", "30"}, {"ui_spread", "10"}, {"Correl-LR", "0.5"}}),
         id::correlLR,
         80.0f / 180.0f},
        {"a position under another tag is the one converted",
         R"(<PARAMETERS><PARAM id="ui_spread" value="30"/><PARAM id="Correl-LR" value="0.5"/>)"
         R"(<OLD id="Correl-LR" value="0.2"/></PARAMETERS>)",
         id::correlLR,
         6.0f / 180.0f},
    };
    // In the repeated-id cases, the last Correl-LR, 0.2 or 36 degrees, minus 30 gives 6. The last
    // spread, 10, gives 90 - 10 = 80. In the lower-case root, spread -30 turns 90 into 120.
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        EXPECT_TRUE (accepts (processor, blockOf (c.xml))) << c.what;
        EXPECT_NEAR (parameterValue (processor, c.checkedId), c.expected, 1e-5f) << c.what;
    }
}

TEST (SavedState, MigratedBlocksPlayTheLegacyEffectiveValues)
{
    SimpleGainAudioProcessor processor;
    // Spread 20 and tilt -0.4 migrate to bases that, run back through the model, give exactly the
    // legacy numbers, while the spread parameter keeps its stored value.
    restore (processor,
             blockOf (paramsXml ({{"ui_spread", "20"},
                                  {"ui_tilt", "-0.4"},
                                  {"Correl-LR", "0.5"},
                                  {"Correl-LrsRrs", "0.8"},
                                  {"weight-LR", "-6"},
                                  {"weight-C", "-12"},
                                  {"weight-LrsRrs", "-9"}})));
    const auto effective = processor.computeEffectiveValues();
    EXPECT_NEAR (effective.corrLR, 0.5f, 1e-5f);
    EXPECT_NEAR (effective.corrLrsRrs, 0.8f, 1e-5f);
    EXPECT_NEAR (effective.weightLR, -6.0f, 1e-4f);
    EXPECT_NEAR (effective.weightC, -12.0f, 1e-4f);
    EXPECT_NEAR (effective.weightLrsRrs, -9.0f, 1e-4f);
    EXPECT_NEAR (parameterValue (processor, id::spread), 20.0f, 1e-4f);
    // After migration the save marks the block as holding base values, so loading it again does
    // not migrate it a second time.
    EXPECT_TRUE (savedText (processor).contains ("pairValues=\"base\""));
}

TEST (SavedState, MalformedBlocksChangeNothing)
{
    const auto valid = paramsXml ({{"ui_spread", "40"}, {"weight-C", "-20"}}, "pairValues=\"base\"");
    const auto validBytes = rawBlock (valid);
    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
    };
    // Header failures come first: too short, wrong magic, zero length or a huge length. Then come
    // texts that are cut short, not XML, not UTF-8, under the wrong root, or that repeat an
    // attribute.
    const Case cases[] = {
        {"empty", juce::MemoryBlock()},
        {"eight bytes", juce::MemoryBlock (validBytes.getData(), 8)},
        {"nine bytes, one of text", rawBlock (magic, 1, "")},
        {"wrong magic", rawBlock (0x21324357, (std::uint32_t) valid.getNumBytesAsUTF8(), valid)},
        {"length 0", rawBlock (magic, 0, valid)},
        {"length with the top bit set", rawBlock (magic, 0x80000000u + 10, valid)},
        {"cut short", juce::MemoryBlock (validBytes.getData(), validBytes.getSize() - 30)},
        {"not xml", rawBlock (magic, 11, "hello world")},
        {"invalid utf-8", documentWith ("\xff", withinAValue)},
        {"wrong root", blockOf (paramsXml ({{"ui_spread", "40"}}, "pairValues=\"base\"", "PARAM"))},
        {"repeated attribute",
         blockOf (
             "<PARAMETERS pairValues=\"base\"><PARAM id=\"ui_spread\" id=\"weight-C\" value=\"-8\"/></PARAMETERS>")},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        setEveryParameterAwayFromItsDefault (processor);
        const auto before = allParameterValues (processor);
        const auto textBefore = savedText (processor);

        EXPECT_FALSE (accepts (processor, c.block)) << c.what;
        // setStateInformation is also called directly, as a host would, to show the refusal holds
        // there too and not only in the result of accepts.
        processor.setStateInformation (c.block.getData(), (int) c.block.getSize());
        EXPECT_EQ (allParameterValues (processor), before) << c.what;
        EXPECT_EQ (savedText (processor), textBefore) << c.what;
    }

    SimpleGainAudioProcessor processor;
    const auto before = allParameterValues (processor);
    // A null pointer with a nonzero size is refused and changes nothing.
    EXPECT_FALSE (processor.restoreState (nullptr, 100));
    processor.setStateInformation (nullptr, 100);
    EXPECT_EQ (allParameterValues (processor), before);
}

// The framework's reader reads a character written in more bytes than it
// needs, but a save does not write it back the same.
TEST (SavedState, OnlyWellFormedUtf8IsTaken)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        const std::string& document;
        bool taken;
    };
    // Valid one- to four-byte encodings pass. Overlong forms, surrogate halves, code points past
    // the Unicode range, and stray lead or continuation bytes are refused, both in values and in
    // tag names.
    const Case cases[] = {
        {"two-byte character", "\xc3\xa9", withinAValue, true},
        {"three-byte character", "\xe2\x82\xac", withinAValue, true},
        {"four-byte character", "\xf0\x9f\x8e\xb5", withinAValue, true},
        {"'r' in two bytes", "\xc1\xb2", withinATagName, false},
        {"'r' in two bytes, in a value", "\xc1\xb2", withinAValue, false},
        {"'/' in three bytes", "\xe0\x80\xaf", withinAValue, false},
        {"'A' in four bytes", "\xf0\x80\x81\x81", withinATagName, false},
        {"a surrogate half", "\xed\xa0\x80", withinAValue, false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", withinAValue, false},
        {"a lead byte without its continuation", "\xc3", withinAValue, false},
        {"a continuation without its lead byte", "\x80", withinAValue, false},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        setEveryParameterAwayFromItsDefault (processor);
        const auto before = allParameterValues (processor);

        const auto taken = accepts (processor, documentWith (c.bytes, c.document));
        EXPECT_EQ (taken, c.taken) << c.what;
        if (!taken)
        {
            EXPECT_EQ (allParameterValues (processor), before) << c.what;
            continue;
        }

        EXPECT_EQ (parameterValue (processor, id::spread), 40.0f) << c.what;
        SimpleGainAudioProcessor reloaded;
        // The kept NOTE must round-trip: a reload of the save gives the same text and the same
        // characters in the attribute.
        EXPECT_TRUE (accepts (reloaded, savedBlock (processor))) << c.what;
        EXPECT_EQ (savedText (reloaded), savedText (processor)) << c.what;
        const auto saved = savedXml (reloaded);
        ASSERT_NE (saved, nullptr) << c.what;
        ASSERT_NE (saved->getChildByName ("NOTE"), nullptr) << c.what;
        EXPECT_EQ (saved->getChildByName ("NOTE")->getStringAttribute ("text"),
                   juce::String::fromUTF8 (c.bytes.data(), (int) c.bytes.size()))
            << c.what;
    }
}

TEST (SavedState, LengthPastTheEndReadsTheBytesPresent)
{
    const auto text = paramsXml ({{"ui_spread", "40"}}, "pairValues=\"base\"");
    SimpleGainAudioProcessor processor;
    // The length field says 100000 though the text is far shorter. The reader takes the bytes
    // present, and the document in them is whole.
    EXPECT_TRUE (accepts (processor, rawBlock (magic, 100000, text)));
    EXPECT_NEAR (parameterValue (processor, id::spread), 40.0f, 1e-4f);
}

TEST (SavedState, HugeAndInfiniteValuesAreClampedToTheRange)
{
    SimpleGainAudioProcessor processor;
    restore (processor,
             blockOf (paramsXml ({{"ui_spread", "1e30"},
                                  {"weight-C", "-1e300"},
                                  {"lfe_freq", "inf"},
                                  {"out_gain", "-inf"},
                                  {"lfe_mode", "7"}},
                                 "pairValues=\"base\"")));
    // Out-of-range values land on the range ends: 90 for spread, -70 dB, 140 Hz, -24 dB of output
    // gain, and lfe_mode 7 on its top step, 2.
    EXPECT_EQ (parameterValue (processor, id::spread), 90.0f);
    EXPECT_EQ (parameterValue (processor, id::weightC), -70.0f);
    EXPECT_EQ (parameterValue (processor, id::lfeFreq), 140.0f);
    EXPECT_EQ (parameterValue (processor, id::outGain), -24.0f);
    EXPECT_EQ (parameterValue (processor, id::lfeMode), 2.0f);

    // A legacy block with values far outside the ranges migrates to finite values.
    restore (
        processor,
        blockOf (paramsXml ({{"ui_spread", "-1e38"}, {"ui_tilt", "1e38"}, {"weight-C", "3e38"}, {"Correl-LR", "-5"}})));
    for (auto value : allParameterValues (processor))
        EXPECT_TRUE (std::isfinite (value));
    // Spread -1e38 clamps to -90 and Correl-LR -5 clamps to 0 degrees, so the base is 0 + 90 = 90
    // degrees, or 0.5. Tilt 1e38 clamps to 1, which gives the centre a -24 offset. weight-C 3e38
    // clamps to 0, so its base would need +24 and clamps to 0.
    EXPECT_EQ (parameterValue (processor, id::correlLR), 0.5f);
    EXPECT_EQ (parameterValue (processor, id::weightC), 0.0f);
}

TEST (SavedState, UnknownContentIsKeptAndWrittenAgain)
{
    SimpleGainAudioProcessor processor;
    // Unknown root attributes, an unknown element and a PARAM with an unknown id are all kept in
    // place and written back.
    restore (processor,
             blockOf ("<PARAMETERS origin=\"daw\" pairValues=\"base\" extra=\"1\"><PARAM id=\"weight-C\" "
                      "value=\"-20\"/><NOTE text=\"hi\"/><PARAM id=\"other\" value=\"3\"/></PARAMETERS>"));
    EXPECT_NEAR (parameterValue (processor, id::weightC), -20.0f, 1e-5f);

    const auto text = savedText (processor);
    EXPECT_TRUE (text.contains ("<NOTE text=\"hi\"/>")) << text;
    EXPECT_TRUE (text.contains ("id=\"other\" value=\"3\"")) << text;
    EXPECT_TRUE (text.contains ("origin=\"daw\" pairValues=\"base\" extra=\"1\"")) << text;

    // A legacy root keeps its own attribute and, once migrated and saved, gains pairValues after
    // it.
    restore (processor, blockOf ("<PARAMETERS origin=\"daw\"><PARAM id=\"weight-C\" value=\"-30\"/></PARAMETERS>"));
    EXPECT_TRUE (savedText (processor).contains ("origin=\"daw\" pairValues=\"base\""));
}

TEST (SavedState, MarkupThatTheXmlReaderCannotSurviveIsRefused)
{
    // Deep nesting, a recursive entity and text after a processing instruction must be refused
    // before any of the document reaches the parameters.
    std::string nestedText = "<PARAMETERS pairValues=\"base\"><PARAM id=\"weight-C\" value=\"-20\"/>";
    for (int i = 0; i < 100000; ++i)
        nestedText += "<a>";
    for (int i = 0; i < 100000; ++i)
        nestedText += "</a>";
    nestedText += "</PARAMETERS>";
    const juce::String nested (nestedText);

    const juce::String entities = "<?xml version=\"1.0\"?><!DOCTYPE PARAMETERS [<!ENTITY a \"&a;&a;\">]>"
                                  "<PARAMETERS pairValues=\"base\"><PARAM id=\"weight-C\" value=\"-20\"/>"
                                  "<NOTE text=\"&a;\"/></PARAMETERS>";

    const juce::String instructionThenText = "<PARAMETERS pairValues=\"base\"><PARAM id=\"weight-C\" "
                                             "value=\"-20\"/><?pi?>text</PARAMETERS>";

    for (const auto& text : {nested, entities, instructionThenText})
    {
        SimpleGainAudioProcessor processor;
        EXPECT_FALSE (accepts (processor, rawBlock (text)));
        // -8 dB is the default centre weight, so none of the document was applied.
        EXPECT_EQ (parameterValue (processor, id::weightC), -8.0f);
    }
}
