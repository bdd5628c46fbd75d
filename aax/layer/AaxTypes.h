#pragma once

#include <array>
#include <cstdint>

// Plain values of the AAX interface layer: result codes, identifiers, context
// field indices, property ids and procedure ids. The layer stands in for the
// AAX plug-in kit, which is only available on the machines that build the
// AAX deliverable.
namespace vantor::aax
{
using AAX_Result = std::int32_t;

inline constexpr AAX_Result AAX_SUCCESS = 0;
inline constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -20004;
inline constexpr AAX_Result AAX_ERROR_UNKNOWN_EXCEPTION = -20042;

using TypeId = std::uint32_t;       // four-character codes
using PropertyValue = std::int32_t; // every property value is 32-bit
using FieldIndex = std::uint32_t;   // index of a field of the render context

// A four-character code with its first character in the most significant byte.
constexpr TypeId fourCharCode (const char (&text)[5])
{
    return (TypeId (std::uint8_t (text[0])) << 24) | (TypeId (std::uint8_t (text[1])) << 16) |
           (TypeId (std::uint8_t (text[2])) << 8) | TypeId (std::uint8_t (text[3]));
}

// A 128-bit interface or feature identifier, written as its registry text.
struct InterfaceId
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    bool operator== (const InterfaceId& other) const
    {
        return data1 == other.data1 && data2 == other.data2 && data3 == other.data3 && data4 == other.data4;
    }
};

// {00EEF015-7FD0-11D6-8485-00306542A024}: the plug-in definition interface.
inline constexpr InterfaceId pluginDefinitionInterfaceId{
    0x00EEF015, 0x7FD0, 0x11D6, {0x84, 0x85, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};

// {729DD3E6-D3DC-484C-9169-F064A012601D}: the host's stem-format support.
inline constexpr InterfaceId stemFormatFeatureId{
    0x729DD3E6, 0xD3DC, 0x484C, {0x91, 0x69, 0xF0, 0x64, 0xA0, 0x12, 0x60, 0x1D}};

// Fields of the render context that every component declares.
namespace context_field
{
inline constexpr FieldIndex inputChannels = 0;
inline constexpr FieldIndex outputChannels = 1;
inline constexpr FieldIndex bufferLength = 2;
inline constexpr FieldIndex bypass = 3;
inline constexpr FieldIndex midiNodeIn = 4;
inline constexpr FieldIndex midiNodeOut = 5;
inline constexpr FieldIndex pluginInstance = 6;
inline constexpr FieldIndex preparedFlag = 7;
inline constexpr FieldIndex meterTaps = 8;
inline constexpr FieldIndex sideChainInput = 9;
} // namespace context_field

// Properties of a component's property map.
namespace property_id
{
inline constexpr TypeId manufacturerId = 11;
inline constexpr TypeId productId = 12;
inline constexpr TypeId nativePluginId = 13;
inline constexpr TypeId audioSuitePluginId = 14;
inline constexpr TypeId inputStemFormat = 51;
inline constexpr TypeId outputStemFormat = 52;
inline constexpr TypeId canBypass = 60;
inline constexpr TypeId usesHostGui = 151;
inline constexpr TypeId multiMonoSupport = 304;
inline constexpr TypeId observesTransportState = 309;
inline constexpr TypeId meterType = 401;
inline constexpr TypeId meterOrientation = 402;
} // namespace property_id

// Meter orientation value used for every described meter.
inline constexpr PropertyValue meterOrientationTopRight = 1;

// Ids of the factory procedures an effect registers.
enum class ProcedureId : std::int32_t
{
    createEffectParameters = 0,
    createEffectGui = 1
};

enum class MidiNodeType : std::int32_t
{
    localInput = 1,
    localOutput = 2
};

// The data-in port type of packets the host sends to the render call.
inline constexpr std::int32_t dataInPortTypeBuffered = 1;

// A factory procedure: creates one of the objects of an effect instance.
using FactoryProcedure = void* (*) ();

// A render procedure: called with the instances' render contexts.
using RenderProcedure = void (*) (void* const instancesBegin[], const void* instancesEnd);
} // namespace vantor::aax
