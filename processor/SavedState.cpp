#include "ExactlyEqual.h"
#include "ParameterIds.h"
#include "ParameterModel.h"
#include "PluginProcessor.h"
#include "SilenceFloor.h"

#include <algorithm>
#include <cmath>

namespace
{
const juce::Identifier pairValuesAttribute{"pairValues"};
constexpr const char* pairValuesBase = "base";
constexpr const char* paramTag = "PARAM";
constexpr const char* idAttribute = "id";
constexpr const char* valueAttribute = "value";

constexpr int maxMarkupTags = 512;

// The framework's XML reader is made for trusted files: it recurses once per
// nesting level, expands the entities that a document type declares without
// any limit, and loops for ever on a processing instruction followed by text
// inside an element. A state holds only the XML declaration, the root and one
// element per parameter, so refuse any other markup ("<!" declarations,
// comments and character data, "<?" past the start) and more tags than a
// state has; the tag count also bounds the nesting.
bool isSafeToParse (const char* text, size_t numBytes)
{
    int tags = 0;
    for (size_t i = 0; i + 1 < numBytes; ++i)
    {
        if (text[i] != '<' || text[i + 1] == '/')
            continue;

        if (text[i + 1] == '!' || (text[i + 1] == '?' && i != 0) || ++tags > maxMarkupTags)
            return false;
    }
    return true;
}

// Reads the XML document of a state block as the framework's binary XML
// reader does: at least 9 bytes, the magic, a length above 0 as a signed
// 32-bit number, and as much of the text as the block holds.
std::unique_ptr<juce::XmlElement> readStateXml (const void* data, int sizeInBytes)
{
    constexpr std::uint32_t magic = 0x21324356;
    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return nullptr;

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0)
        return nullptr;

    const auto* text = static_cast<const char*> (data) + 8;
    const auto numBytes = std::min (sizeInBytes - 8, length);
    // The framework's text iteration trusts the UTF-8 it is given: a stray lead
    // byte would carry it past the end of the text.
    if (!juce::CharPointer_UTF8::isValidString (text, numBytes) || !isSafeToParse (text, (size_t) numBytes))
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text, numBytes));
}

// True when the text is one decimal number as the parameter tree reads it,
// with nothing else around it but white space; infinities count (they clamp
// to the ends of a range), "nan" and empty or other text do not.
bool isNumberText (const juce::String& text)
{
    const auto trimmed = text.trim();
    auto cursor = trimmed.getCharPointer();
    const auto value = juce::CharacterFunctions::readDoubleValue (cursor);
    return trimmed.isNotEmpty() && cursor.isEmpty() && !std::isnan (value);
}

// The parameter tree sets a parameter from every child that carries its id,
// whatever the child's tag; a block whose value for one of them is no number
// would turn that parameter into NaN.
bool holdsOnlyNumericParameterValues (const juce::XmlElement& root)
{
    for (const auto* child : root.getChildIterator())
    {
        const auto id = child->getStringAttribute (idAttribute);
        const auto isParameter =
            std::find_if (std::begin (ParameterIds::all),
                          std::end (ParameterIds::all),
                          [&] (const char* known) { return id == known; }) != std::end (ParameterIds::all);

        if (isParameter && child->hasAttribute (valueAttribute) &&
            !isNumberText (child->getStringAttribute (valueAttribute)))
            return false;
    }
    return true;
}

constexpr int maxAttributesPerElement = 16;

// XML allows every attribute once per element. The framework's reader keeps a
// repeated one twice, and the parameter tree would then find a parameter by the
// first "id" but save only the last, so such a block would not restore as it
// was stored. A state element has two attributes and the root a few: more than
// 16 are refused too, which keeps this check short.
bool hasDistinctAttributesThroughout (const juce::XmlElement& element)
{
    const auto numAttributes = element.getNumAttributes();
    if (numAttributes > maxAttributesPerElement)
        return false;

    for (int i = 0; i < numAttributes; ++i)
        for (int j = i + 1; j < numAttributes; ++j)
            if (element.getAttributeName (i) == element.getAttributeName (j))
                return false;

    for (const auto* child : element.getChildIterator())
        if (!hasDistinctAttributesThroughout (*child))
            return false;

    return true;
}

float valueOf (const juce::XmlElement* element, float fallback)
{
    return element != nullptr ? (float) element->getDoubleAttribute (valueAttribute, fallback) : fallback;
}
} // namespace

void SimpleGainAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto xml = parameters.copyState().createXml();
    if (xml == nullptr)
        return;

    xml->setAttribute (pairValuesAttribute, pairValuesBase);
    copyXmlToBinary (*xml, destData);
}

void SimpleGainAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    restoreState (data, sizeInBytes);
}

bool SimpleGainAudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    const auto state = decodeState (data, sizeInBytes);
    if (!state.has_value())
        return false;

    parameters.replaceState (*state);
    return true;
}

std::optional<juce::ValueTree> SimpleGainAudioProcessor::decodeState (const void* data, int sizeInBytes) const
{
    const auto xml = readStateXml (data, sizeInBytes);
    if (xml == nullptr || !xml->getTagName().equalsIgnoreCase (parameters.state.getType().toString()))
        return std::nullopt;

    if (!hasDistinctAttributesThroughout (*xml) || !holdsOnlyNumericParameterValues (*xml))
        return std::nullopt;

    if (!xml->hasAttribute (pairValuesAttribute.toString()))
        migrateLegacyPairValues (*xml);

    return juce::ValueTree::fromXml (*xml);
}

juce::XmlElement* SimpleGainAudioProcessor::findParamElement (const juce::XmlElement& root, juce::StringRef parameterId)
{
    for (auto* child : root.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (paramTag) &&
            child->getStringAttribute (idAttribute) == juce::String (parameterId))
            return child;

    return nullptr;
}

void SimpleGainAudioProcessor::migrateLegacyPairValues (juce::XmlElement& root)
{
    // Earlier versions stored the pair values with divergence and tilt applied;
    // turn them back into base values so that the project sounds as before.
    // Divergence and tilt are taken within their ranges, as the parameters
    // will hold them.
    const auto spread = std::clamp (valueOf (findParamElement (root, ParameterIds::spread), 0.0f), -90.0f, 90.0f);
    const auto tilt = std::clamp (valueOf (findParamElement (root, ParameterIds::tilt), 0.0f), -1.0f, 1.0f);

    // Without either there is nothing to undo; the stored values stay exactly as they are.
    if (exactlyEqual (spread, 0.0f) && exactlyEqual (tilt, 0.0f))
        return;

    std::array<float, numPairs> legacyAngles{};
    for (size_t pair = 0; pair < (size_t) numPairs; ++pair)
    {
        auto* element = findParamElement (root, pairCorrelIds[pair]);
        const auto position = std::clamp (valueOf (element, 0.5f), 0.0f, 1.0f);
        legacyAngles[pair] = position * 180.0f;

        if (element != nullptr)
            element->setAttribute (valueAttribute, (double) shiftPosition (position, -spread));
    }

    for (size_t source = 0; source < (size_t) numSources; ++source)
    {
        auto* element = findParamElement (root, sourceWeightIds[source]);
        if (element == nullptr)
            continue;

        const auto pair = sourcePairIndex[source];
        const auto angle = pair < 0 ? 0.0f : legacyAngles[(size_t) pair];
        const auto weight = valueOf (element, silenceFloorDb);
        element->setAttribute (valueAttribute, (double) offsetWeight (weight, -tiltOffsetDb (tilt, angle)));
    }
}
