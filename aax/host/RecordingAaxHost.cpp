/*
 * Implements a fake AAX host that records every call of the description in one shared CallLog and
 * keeps what it is given for later inspection. Each newCollection call creates a collection, which
 * hands out effect descriptors, a description host and an unknown interface. All of them log to
 * the host's log and store their data in the host. Effects, components and property maps are owned
 * by whatever created them, so effects outlive the collection, and the recorded lists hold raw
 * pointers to them. Flags on the host decide whether the description host, the effect descriptor
 * and the plug-in definition are offered.
 */
#include "RecordingAaxHost.h"

#include "AaxDescriptionText.h"

namespace vantor::aax
{
void CallLog::record (const std::string& call)
{
    calls.push_back (call);
    if (onCall)
        onCall (call);
}

//==============================================================================
RecordingPropertyMap::RecordingPropertyMap (CallLog& logIn) : log (logIn)
{
}

void RecordingPropertyMap::addProperty (TypeId property, PropertyValue value)
{
    // The log shows id and value in decimal; the stored pair keeps them for describeRecording.
    log.record ("properties.addProperty " + std::to_string (property) + " " + std::to_string (value));
    properties.emplace_back (property, value);
}

//==============================================================================
RecordingComponent::RecordingComponent (CallLog& logIn) : log (logIn)
{
}

// Every kind of field goes through here, so each is logged and stored, in the order added, with a
// readable description.
void RecordingComponent::addField (FieldIndex index, std::string description)
{
    log.record ("component.addField " + std::to_string (index) + " " + description);
    fields.push_back ({index, std::move (description)});
}

void RecordingComponent::addAudioIn (FieldIndex index)
{
    addField (index, "audio input");
}

void RecordingComponent::addAudioOut (FieldIndex index)
{
    addField (index, "audio output");
}

void RecordingComponent::addAudioBufferLength (FieldIndex index)
{
    addField (index, "audio buffer length");
}

void RecordingComponent::addDataInPort (FieldIndex index, std::uint32_t packetSize, std::int32_t portType)
{
    addField (index,
              "data-in port, " + std::to_string (packetSize) + "-byte packets, port type " + std::to_string (portType));
}

void RecordingComponent::addMidiNode (FieldIndex index, MidiNodeType type, const char* name, std::uint32_t channelMask)
{
    // Any type other than localInput is reported as a local output; the channel mask is shown as
    // four hex digits.
    addField (index,
              std::string ("MIDI node, ") + (type == MidiNodeType::localInput ? "local input" : "local output") +
                  " \"" + name + "\", channels " + hexText ((std::uint32_t) channelMask, 4));
}

void RecordingComponent::addPrivateData (FieldIndex index, std::int32_t sizeInBytes)
{
    addField (index, "private data, " + std::to_string (sizeInBytes) + " bytes");
}

void RecordingComponent::addMeters (FieldIndex index, const TypeId* meterIds, std::uint32_t numMeters)
{
    std::string ids;
    // Reads numMeters ids from the array, each prefixed by a space, so no ids gives just "meters".
    for (std::uint32_t i = 0; i < numMeters; ++i)
        ids += " " + fourCharText (meterIds[i]);
    addField (index, "meters" + ids);
}

AAX_IPropertyMap* RecordingComponent::newPropertyMap()
{
    log.record ("component.newPropertyMap");
    // The component owns the map through unique_ptr, so the returned pointer stays valid as more
    // maps are added.
    propertyMaps.push_back (std::make_unique<RecordingPropertyMap> (log));
    return propertyMaps.back().get();
}

void RecordingComponent::addProcessProcedureNative (RenderProcedure, AAX_IPropertyMap* properties)
{
    log.record ("component.addProcessProcedureNative");
    // Only the map pointer is kept; the procedure pointer is dropped.
    renderProcedures.push_back (properties);
}

//==============================================================================
RecordingEffect::RecordingEffect (CallLog& logIn) : log (logIn)
{
}

void RecordingEffect::addName (const char* name)
{
    log.record (std::string ("effect.addName ") + name);
    names.emplace_back (name);
}

void RecordingEffect::addCategory (std::uint32_t category)
{
    log.record ("effect.addCategory " + std::to_string (category));
    categories.push_back (category);
}

void RecordingEffect::addMeterDescription (TypeId meterId, const char* name, AAX_IPropertyMap* properties)
{
    log.record ("effect.addMeterDescription " + fourCharText (meterId) + " " + name);
    // The name is copied; the property map pointer is kept, still owned by the effect that created
    // it.
    meters.push_back ({meterId, name, properties});
}

void RecordingEffect::addProcedure (FactoryProcedure, ProcedureId id)
{
    log.record ("effect.addProcedure " + std::to_string ((int) id));
    // Only the id is kept, not the factory function.
    procedures.push_back (id);
}

AAX_IPropertyMap* RecordingEffect::newPropertyMap()
{
    log.record ("effect.newPropertyMap");
    propertyMaps.push_back (std::make_unique<RecordingPropertyMap> (log));
    return propertyMaps.back().get();
}

AAX_IComponentDescriptor* RecordingEffect::newComponentDescriptor()
{
    log.record ("effect.newComponentDescriptor");
    // Created components are owned here, but only those passed to addComponent appear in
    // components, so a component created and never added is not described.
    createdComponents.push_back (std::make_unique<RecordingComponent> (log));
    return createdComponents.back().get();
}

void RecordingEffect::addComponent (AAX_IComponentDescriptor* component)
{
    log.record ("effect.addComponent");
    // A component not made by a recording effect becomes a null entry.
    components.push_back (dynamic_cast<const RecordingComponent*> (component));
}

//==============================================================================
class RecordingAaxHost::DescriptionHost : public AAX_IDescriptionHost
{
public:
    explicit DescriptionHost (CallLog& logIn) : log (logIn)
    {
    }

    // Each call gives a new feature info object, logged on creation and again on release, so the
    // log shows how long the caller held it.
    std::unique_ptr<AAX_IFeatureInfo> acquireFeatureProperties (const InterfaceId& feature) const override
    {
        log.record ("descriptionHost.acquireFeatureProperties " +
                    std::string (feature == stemFormatFeatureId ? "stem formats" : "other"));
        return std::make_unique<FeatureInfo> (log);
    }

private:
    struct FeatureInfo : AAX_IFeatureInfo
    {
        explicit FeatureInfo (CallLog& logIn) : log (logIn)
        {
        }

        ~FeatureInfo() override
        {
            log.record ("featureInfo.release");
        }

        CallLog& log;
    };

    CallLog& log;
};

class RecordingAaxHost::Unknown : public AAX_IACFUnknown
{
public:
    explicit Unknown (RecordingAaxHost& hostIn) : host (hostIn)
    {
    }

    AAX_Result queryInterface (const InterfaceId& id, void** object) override
    {
        const auto isDefinition = id == pluginDefinitionInterfaceId;
        host.log.record ("unknown.queryInterface " + std::string (isDefinition ? "plug-in definition" : "other"));

        // Only the plug-in definition is answered, and only when the host is set to give it; the
        // object handed back is the host itself. On failure object is left unchanged.
        if (!isDefinition || !host.givesPluginDefinition)
            return AAX_ERROR_NULL_OBJECT;

        *object = &host;
        return AAX_SUCCESS;
    }

private:
    RecordingAaxHost& host;
};

class RecordingAaxHost::Collection : public AAX_ICollection
{
public:
    // The description host and the unknown interface live inside the collection, so pointers to
    // them are valid only while the collection lives.
    explicit Collection (RecordingAaxHost& hostIn) :
        host (hostIn), descriptionHostObject (hostIn.log), unknownObject (hostIn)
    {
    }

    ~Collection() override
    {
        host.log.record ("collection.release");
    }

    const AAX_IDescriptionHost* descriptionHost() const override
    {
        host.log.record ("collection.descriptionHost");
        // Null when the host is set not to offer a description host; the call is logged either
        // way.
        return host.offersDescriptionHost ? &descriptionHostObject : nullptr;
    }

    AAX_IEffectDescriptor* newDescriptor() override
    {
        host.log.record ("collection.newDescriptor");
        // With the flag off no descriptor is made, and addEffectDescription reports the null
        // result as AAX_ERROR_NULL_OBJECT.
        if (!host.givesEffectDescriptor)
            return nullptr;

        // Effects are owned by the host, not the collection, so they stay readable after the
        // collection is released.
        host.createdEffects.push_back (std::make_unique<RecordingEffect> (host.log));
        return host.createdEffects.back().get();
    }

    void addEffect (const char* effectId, AAX_IEffectDescriptor* effect) override
    {
        host.log.record (std::string ("collection.addEffect ") + effectId);
        // A non-recording effect is stored as null, with its id kept.
        host.collection.effects.emplace_back (effectId, dynamic_cast<const RecordingEffect*> (effect));
    }

    void setManufacturerName (const char* name) override
    {
        host.log.record (std::string ("collection.setManufacturerName ") + name);
        // Repeated calls add entries rather than replacing earlier ones, so the text shows every
        // name set.
        host.collection.manufacturerNames.emplace_back (name);
    }

    void addPackageName (const char* name) override
    {
        host.log.record (std::string ("collection.addPackageName ") + name);
        host.collection.packageNames.emplace_back (name);
    }

    void setPackageVersion (std::uint32_t version) override
    {
        host.log.record ("collection.setPackageVersion " + hexText (version, 8));
        host.collection.packageVersions.push_back (version);
    }

    AAX_IACFUnknown* unknown() override
    {
        // Not logged, unlike the other collection calls.
        return &unknownObject;
    }

private:
    RecordingAaxHost& host;
    DescriptionHost descriptionHostObject;
    Unknown unknownObject;
};

//==============================================================================
RecordingAaxHost::RecordingAaxHost() = default;
RecordingAaxHost::~RecordingAaxHost() = default;

std::unique_ptr<AAX_ICollection> RecordingAaxHost::newCollection()
{
    log.record ("host.newCollection");
    // Each call makes a fresh collection over the same host state.
    return std::make_unique<Collection> (*this);
}
} // namespace vantor::aax
