#pragma once

#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

// Building saved-state blocks and reading back what the processor saves, for
// the processor's state tests.
namespace state_test
{
inline constexpr std::uint32_t magic = 0x21324356; // "VC2!"

// A state block of an XML document, written as the processor writes its own.
inline juce::MemoryBlock blockOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (xml, block);
    return block;
}

inline juce::MemoryBlock blockOf (const juce::String& xmlText)
{
    const auto xml = juce::parseXML (xmlText);
    EXPECT_NE (xml, nullptr) << xmlText;
    return xml != nullptr ? blockOf (*xml) : juce::MemoryBlock();
}

// A block of raw bytes: the magic, a length field, the given bytes and a zero.
inline juce::MemoryBlock rawBytesBlock (std::uint32_t magicField, std::uint32_t length, std::string_view bytes)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magicField);
    out.writeInt ((int) length);
    out.write (bytes.data(), bytes.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock rawBlock (std::uint32_t magicField, std::uint32_t length, const juce::String& text)
{
    return rawBytesBlock (magicField, length, std::string_view (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

// A block of the text exactly as given, its length field counting its bytes.
inline juce::MemoryBlock rawBlock (const juce::String& text)
{
    return rawBlock (magic, (std::uint32_t) text.getNumBytesAsUTF8(), text);
}

// A document of "PARAM" elements with the given ids and value texts.
inline juce::String paramsXml (std::initializer_list<std::pair<const char*, const char*>> values,
                               const char* rootAttributes = "",
                               const char* rootTag = "PARAMETERS")
{
    juce::String text;
    text << "<" << rootTag << " " << rootAttributes << ">";
    for (const auto& [paramId, value] : values)
        text << "<PARAM id=\"" << paramId << "\" value=\"" << value << "\"/>";
    text << "</" << rootTag << ">";
    return text;
}

// Rows of the tables of documents that the tests hand over: whether the
// processor takes one, or the value that one gives a parameter.
struct TakenOrNot
{
    const char* what;
    juce::String text;
    bool taken;
};

struct GivenValue
{
    const char* what;
    juce::String xml;
    const char* checkedId;
    float expected;
};

// Restores through the editor's path and returns whether the block was taken.
inline bool accepts (SimpleGainAudioProcessor& processor, const juce::MemoryBlock& block)
{
    return processor.restoreState (block.getData(), (int) block.getSize());
}

inline juce::MemoryBlock savedBlock (SimpleGainAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

inline std::unique_ptr<juce::XmlElement> savedXml (SimpleGainAudioProcessor& processor)
{
    const auto block = savedBlock (processor);
    auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    EXPECT_NE (xml, nullptr);
    return xml;
}

inline juce::String savedText (SimpleGainAudioProcessor& processor)
{
    const auto xml = savedXml (processor);
    return xml != nullptr ? xml->toString() : juce::String();
}
} // namespace state_test
