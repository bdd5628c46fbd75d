#pragma once

#include "AaxInterfaces.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A host of the AAX layer that records every description call in order and
// keeps what it was told, for the tests and the description printer.
namespace vantor::aax
{
// Every call in order, as one line each ("effect.addName Vantor Upmix").
// onCall runs after a call is logged; a test may throw from it.
struct CallLog
{
    std::vector<std::string> calls;
    std::function<void (const std::string& call)> onCall;

    void record (const std::string& call);
};

class RecordingPropertyMap : public AAX_IPropertyMap
{
public:
    explicit RecordingPropertyMap (CallLog&);
    void addProperty (TypeId property, PropertyValue value) override;

    std::vector<std::pair<TypeId, PropertyValue>> properties;

private:
    CallLog& log;
};

struct RecordedField
{
    FieldIndex index;
    std::string description; // "audio input", "private data, 8 bytes", ...
};

class RecordingComponent : public AAX_IComponentDescriptor
{
public:
    explicit RecordingComponent (CallLog&);

    void addAudioIn (FieldIndex) override;
    void addAudioOut (FieldIndex) override;
    void addAudioBufferLength (FieldIndex) override;
    void addDataInPort (FieldIndex, std::uint32_t packetSize, std::int32_t portType) override;
    void addMidiNode (FieldIndex, MidiNodeType, const char* name, std::uint32_t channelMask) override;
    void addPrivateData (FieldIndex, std::int32_t sizeInBytes) override;
    void addMeters (FieldIndex, const TypeId* meterIds, std::uint32_t numMeters) override;
    AAX_IPropertyMap* newPropertyMap() override;
    void addProcessProcedureNative (RenderProcedure, AAX_IPropertyMap* properties) override;

    std::vector<RecordedField> fields;
    std::vector<std::unique_ptr<RecordingPropertyMap>> propertyMaps;
    // The property maps handed over with native render procedures, in order.
    std::vector<const AAX_IPropertyMap*> renderProcedures;

private:
    void addField (FieldIndex, std::string description);

    CallLog& log;
};

struct RecordedMeter
{
    TypeId id;
    std::string name;
    const AAX_IPropertyMap* properties;
};

class RecordingEffect : public AAX_IEffectDescriptor
{
public:
    explicit RecordingEffect (CallLog&);

    void addName (const char* name) override;
    void addCategory (std::uint32_t category) override;
    void addMeterDescription (TypeId meterId, const char* name, AAX_IPropertyMap* properties) override;
    void addProcedure (FactoryProcedure, ProcedureId) override;
    AAX_IPropertyMap* newPropertyMap() override;
    AAX_IComponentDescriptor* newComponentDescriptor() override;
    void addComponent (AAX_IComponentDescriptor*) override;

    std::vector<std::string> names;
    std::vector<std::uint32_t> categories;
    std::vector<RecordedMeter> meters;
    std::vector<ProcedureId> procedures;
    std::vector<std::unique_ptr<RecordingPropertyMap>> propertyMaps;
    std::vector<std::unique_ptr<RecordingComponent>> createdComponents;
    std::vector<const RecordingComponent*> components; // those added, in order

private:
    CallLog& log;
};

// What the effect entry told the collection.
struct RecordedCollection
{
    std::vector<std::pair<std::string, const RecordingEffect*>> effects;
    std::vector<std::string> manufacturerNames;
    std::vector<std::string> packageNames;
    std::vector<std::uint32_t> packageVersions;
};

class RecordingAaxHost : public AAX_IHost
{
public:
    RecordingAaxHost();
    ~RecordingAaxHost() override;

    std::unique_ptr<AAX_ICollection> newCollection() override;

    // Ways for a test to make the host misbehave.
    bool offersDescriptionHost = true;
    bool givesEffectDescriptor = true;
    bool givesPluginDefinition = true; // the definition handed back is this host

    CallLog log;
    RecordedCollection collection;
    std::vector<std::unique_ptr<RecordingEffect>> createdEffects;

private:
    class Collection;
    class DescriptionHost;
    class Unknown;
};
} // namespace vantor::aax
