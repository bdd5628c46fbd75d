#pragma once

#include "AaxTypes.h"

// The identity under which the plug-in describes itself to an AAX host; the
// same names, version and codes as the VST3 deliverable.
namespace vantor::aax::Identity
{
inline constexpr const char* effectIdentifier = "com.vantoraudio.upmix";
inline constexpr const char* pluginName = "Vantor Upmix";
inline constexpr const char* manufacturerName = "Vantor Audio";
inline constexpr const char* packageDescription = "Stereo to Immersive Upmixer";
inline constexpr std::uint32_t packageVersion = (1u << 16) | (2u << 8) | 0u;
inline constexpr std::uint32_t effectCategory = 0x200;
inline constexpr TypeId manufacturerCode = fourCharCode ("VnTr");
inline constexpr TypeId productCode = fourCharCode ("VTUP");
} // namespace vantor::aax::Identity
