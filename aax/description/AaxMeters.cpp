/*
 * Turns each processor parameter whose category has 2 in its upper 16 bits into a meter
 * description. The meters are numbered with consecutive four-character ids, which meterIds
 * reproduces for the component's meter field.
 */
#include "AaxMeters.h"

namespace vantor::aax
{
namespace
{
bool isMeter (juce::AudioProcessorParameter::Category category)
{
    return ((unsigned) category >> 16) == 2;
}

TypeId meterId (int index)
{
    // The index is added to the whole code, so index 0 gives 'Metr' and index 1 gives 'Mets'.
    return fourCharCode ("Metr") + (TypeId) index;
}
} // namespace

int describeMeters (AAX_IEffectDescriptor& effect, const juce::AudioProcessor& processor)
{
    int numMeters = 0;

    for (const auto* parameter : processor.getParameters())
    {
        const auto category = parameter->getCategory();
        if (!isMeter (category))
            continue;

        // The count only advances when a map was given, so the ids stay consecutive and match
        // meterIds.
        if (auto* properties = effect.newPropertyMap())
        {
            // The lower 16 bits of the category become the meter type.
            properties->addProperty (property_id::meterType, (PropertyValue) (category & 0xffff));
            properties->addProperty (property_id::meterOrientation, meterOrientationTopRight);
            effect.addMeterDescription (meterId (numMeters++), parameter->getName (1024).toRawUTF8(), properties);
        }
    }

    return numMeters;
}

std::vector<TypeId> meterIds (int numMeters)
{
    std::vector<TypeId> ids;
    for (int i = 0; i < numMeters; ++i)
        ids.push_back (meterId (i));
    return ids;
}
} // namespace vantor::aax
