#pragma once

#include "ParameterTable.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <initializer_list>
#include <memory>

// Checks of a parameter's texts against the framework's own float parameter
// made from the same row of the parameter table, shared by the tests of the
// processor's parameters and of those that a host sees through the built VST3.
namespace parameter_text_checks
{
// The framework's float parameter of a row, with its default conversions
// between values and texts: what each of the plug-in's parameters answers as.
inline std::unique_ptr<juce::RangedAudioParameter> frameworkParameterFor (const parameter_table::ParameterEntry& entry)
{
    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID{entry.id, 0},
        entry.name,
        juce::NormalisableRange<float> (entry.start, entry.end, entry.interval, 1.0f, false),
        entry.defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (entry.label));
}

// Sets the parameter and its reference to a normalised value away from the
// ends and the middle, then asks both for the texts of other values at each
// length: the ends, the middle, values with many decimals, values beyond
// 0..1, and values on either side of where the switch (0.5) and the
// three-way mode (0.25, 0.75) snap.
inline void expectTextsOfOtherValuesAsTheFrameworks (juce::AudioProcessorParameter& parameter,
                                                     const parameter_table::ParameterEntry& entry,
                                                     std::initializer_list<int> lengths)
{
    constexpr float heldValue = 0.618034f;
    const float askedValues[] = {0.0f,
                                 1.0f,
                                 0.5f,
                                 0.123456789f,
                                 1.0f / 3.0f,
                                 0.9999999f,
                                 1.0e-7f,
                                 -0.25f,
                                 1.5f,
                                 0.2f,
                                 0.3f,
                                 0.49f,
                                 0.51f,
                                 0.7f,
                                 0.8f};

    const auto reference = frameworkParameterFor (entry);
    parameter.setValue (heldValue);
    reference->setValue (heldValue);
    ASSERT_EQ (parameter.getCurrentValueAsText(), reference->getCurrentValueAsText()) << entry.id;

    for (const auto value : askedValues)
        for (const auto length : lengths)
            EXPECT_EQ (parameter.getText (value, length), reference->getText (value, length))
                << entry.id << ": the text of " << value << " at length " << length << " while holding " << heldValue;
}

// Typed texts whose exponents are too long for the framework's number reader,
// each with a short text of the same number and, where the number lies beyond
// every range, the end it goes to.
enum class End
{
    none,
    top,
    bottom
};

struct OverlongExponent
{
    const char* text;
    const char* sameNumber;
    End end;
};

inline constexpr OverlongExponent overlongExponents[] = {
    {"1e4294967298", "1e30", End::top},
    {"1e2147483648", "1e30", End::top},
    {"1E+99999999999", "1e30", End::top},
    {"-1e2147483648", "-1e30", End::bottom},
    {"-1e4294967298", "-1e30", End::bottom},
    {"1e-4294967294", "0", End::none},
    {"-1e-4294967294", "-0", End::none},
    {"0e99999999999", "0", End::none},
    {"-0.000e4294967298", "0", End::none},
    {"0.000001e99999999999", "1e30", End::top},
    {"-0.000001e99999999999", "-1e30", End::bottom},
    {"0.000001e-99999999999", "0", End::none},
    {"123456789012345678901234e-12345678901", "0", End::none},
    // Leading zeros do not count: these exponents are short.
    {"1e00000000000001", "10", End::none},
    {"5e-00000000000001", "0.5", End::none},
    // Around the number, as the reader takes it: white space before, a unit
    // after.
    {" 1e2147483648 Hz", "1e30", End::top},
    {"\t -1e4294967298dB", "-1e30", End::bottom},
    {"  0.5e-99999999999 dB", "0", End::none},
};

// Each overlong text reads as the framework's parameter reads the short text of
// its number; one beyond every range reads as that end.
inline void expectOverlongExponentsReadAsTheirNumbers (const juce::AudioProcessorParameter& parameter,
                                                       const parameter_table::ParameterEntry& entry)
{
    const auto reference = frameworkParameterFor (entry);
    for (const auto& overlong : overlongExponents)
    {
        const auto value = parameter.getValueForText (overlong.text);
        EXPECT_EQ (value, reference->getValueForText (overlong.sameNumber))
            << entry.id << ": \"" << overlong.text << "\" against \"" << overlong.sameNumber << "\"";
        if (overlong.end != End::none)
        {
            EXPECT_EQ (value, overlong.end == End::top ? 1.0f : 0.0f) << entry.id << ": \"" << overlong.text << "\"";
        }
    }
}
} // namespace parameter_text_checks
