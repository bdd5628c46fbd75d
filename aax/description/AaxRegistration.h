#pragma once

#include "AaxEffectDescription.h"

namespace vantor::aax
{
// The registration entry a host calls when it scans the plug-in: wraps the
// host in a collection, describes the effect into it and hands back the
// collection's plug-in definition interface. Every exception that escapes the
// description is traced and turned into a result code.
AAX_Result AAXRegisterPlugin (AAX_IHost& host, void** pluginDefinition, ProcessorFactory = createUpmixProcessor);
} // namespace vantor::aax
