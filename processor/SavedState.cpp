#include "ParameterIds.h"
#include "ParameterModel.h"
#include "PluginProcessor.h"

#include <algorithm>
#include <cmath>

namespace
{
const juce::Identifier pairValuesAttribute{"pairValues"};
constexpr const char* pairValuesBase = "base";
constexpr const char* paramTag = "PARAM";
constexpr const char* idAttribute = "id";
constexpr const char* valueAttribute = "value";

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
    if (data == nullptr)
        return;

    // Refuses short blocks, a wrong magic and a length of 0 or with the top bit
    // set; a length past the end reads only the bytes present.
    const auto xml = getXmlFromBinary (data, sizeInBytes);
    if (xml == nullptr || !xml->getTagName().equalsIgnoreCase (parameters.state.getType().toString()))
        return;

    if (!holdsOnlyNumericParameterValues (*xml))
        return;

    if (!xml->hasAttribute (pairValuesAttribute.toString()))
        migrateLegacyPairValues (*xml);

    parameters.replaceState (juce::ValueTree::fromXml (*xml));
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

    if (spread == 0.0f && tilt == 0.0f)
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
        const auto weight = valueOf (element, -70.0f);
        element->setAttribute (valueAttribute, (double) offsetWeight (weight, -tiltOffsetDb (tilt, angle)));
    }
}
