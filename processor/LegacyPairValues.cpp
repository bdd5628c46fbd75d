#include "LegacyPairValues.h"

#include "ExactlyEqual.h"
#include "ParameterIds.h"
#include "ParameterModel.h"
#include "SilenceFloor.h"

#include <algorithm>

namespace
{
const juce::Identifier idAttribute{"id"};
const juce::Identifier valueAttribute{"value"};

float valueOf (const juce::XmlElement* element, float fallback)
{
    return element != nullptr ? (float) element->getDoubleAttribute (valueAttribute, fallback) : fallback;
}
} // namespace

namespace state_codec
{
juce::XmlElement* findParamElement (const juce::XmlElement& root, juce::StringRef parameterId)
{
    juce::XmlElement* found = nullptr;
    for (auto* child : root.getChildIterator())
        if (child->getStringAttribute (idAttribute) == juce::String (parameterId))
            found = child;

    return found;
}

void migrateLegacyPairValues (juce::XmlElement& root)
{
    // Earlier versions stored the pair values with divergence and tilt applied;
    // turn them back into base values so that the project sounds as before.
    // Divergence and tilt are taken within their ranges, as the parameters
    // will hold them.
    const auto spread = std::clamp (valueOf (findParamElement (root, parameter_ids::spread), 0.0f), -90.0f, 90.0f);
    const auto tilt = std::clamp (valueOf (findParamElement (root, parameter_ids::tilt), 0.0f), -1.0f, 1.0f);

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
} // namespace state_codec
