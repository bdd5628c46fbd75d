#pragma once

#include "AaxTypes.h"

#include <memory>

// The description interfaces of the AAX layer. A host implements them; the
// plug-in's description code only calls them. Objects handed out as raw
// pointers stay owned by the object that created them. A call that fails
// throws AaxResultError.
namespace vantor::aax
{
class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() = default;
    virtual void addProperty (TypeId property, PropertyValue value) = 0;
};

class AAX_IComponentDescriptor
{
public:
    virtual ~AAX_IComponentDescriptor() = default;

    virtual void addAudioIn (FieldIndex) = 0;
    virtual void addAudioOut (FieldIndex) = 0;
    virtual void addAudioBufferLength (FieldIndex) = 0;
    virtual void addDataInPort (FieldIndex, std::uint32_t packetSize, std::int32_t portType) = 0;
    virtual void addMidiNode (FieldIndex, MidiNodeType, const char* name, std::uint32_t channelMask) = 0;
    virtual void addPrivateData (FieldIndex, std::int32_t sizeInBytes) = 0;
    virtual void addMeters (FieldIndex, const TypeId* meterIds, std::uint32_t numMeters) = 0;

    // Null when no map can be created.
    virtual AAX_IPropertyMap* newPropertyMap() = 0;
    virtual void addProcessProcedureNative (RenderProcedure, AAX_IPropertyMap* properties) = 0;
};

class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() = default;

    virtual void addName (const char* name) = 0;
    virtual void addCategory (std::uint32_t category) = 0;
    virtual void addMeterDescription (TypeId meterId, const char* name, AAX_IPropertyMap* properties) = 0;
    virtual void addProcedure (FactoryProcedure, ProcedureId) = 0;

    // Null when no map or descriptor can be created.
    virtual AAX_IPropertyMap* newPropertyMap() = 0;
    virtual AAX_IComponentDescriptor* newComponentDescriptor() = 0;
    virtual void addComponent (AAX_IComponentDescriptor*) = 0;
};

// What the host reports about one of its features; released by its owner.
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;
};

class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;
    virtual std::unique_ptr<AAX_IFeatureInfo> acquireFeatureProperties (const InterfaceId& feature) const = 0;
};

// A component object's interface query.
class AAX_IACFUnknown
{
public:
    virtual ~AAX_IACFUnknown() = default;
    virtual AAX_Result queryInterface (const InterfaceId&, void** object) = 0;
};

class AAX_ICollection
{
public:
    virtual ~AAX_ICollection() = default;

    // Null when the host offers no description interface.
    virtual const AAX_IDescriptionHost* descriptionHost() const = 0;
    // Null when no descriptor can be created.
    virtual AAX_IEffectDescriptor* newDescriptor() = 0;
    virtual void addEffect (const char* effectId, AAX_IEffectDescriptor*) = 0;
    virtual void setManufacturerName (const char*) = 0;
    virtual void addPackageName (const char*) = 0;
    virtual void setPackageVersion (std::uint32_t) = 0;

    // The collection's own interface query; null when it has none.
    virtual AAX_IACFUnknown* unknown() = 0;
};

// The host as the registration entry sees it: it wraps itself in a collection.
class AAX_IHost
{
public:
    virtual ~AAX_IHost() = default;
    virtual std::unique_ptr<AAX_ICollection> newCollection() = 0;
};
} // namespace vantor::aax
