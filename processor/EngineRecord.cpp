#include "EngineRecord.h"

#include <algorithm>
#include <cmath>

// A parameter missing from one of the switches below is an error, not a warning.
#if defined(__GNUC__)
#pragma GCC diagnostic error "-Wswitch"
#endif

namespace
{
using Parameter = parameter_table::Parameter;

// The field of the base pair values that holds the parameter, or none.
float* basePairField (PairValues& base, Parameter parameter)
{
    switch (parameter)
    {
        case Parameter::correlLR: return &base.corrLR;
        case Parameter::correlLsRs: return &base.corrLsRs;
        case Parameter::correlLrsRrs: return &base.corrLrsRrs;
        case Parameter::correlLtfRtf: return &base.corrLtfRtf;
        case Parameter::correlLtbRtb: return &base.corrLtbRtb;
        case Parameter::weightLR: return &base.weightLR;
        case Parameter::weightC: return &base.weightC;
        case Parameter::weightLsRs: return &base.weightLsRs;
        case Parameter::weightLrsRrs: return &base.weightLrsRrs;
        case Parameter::weightLtfRtf: return &base.weightLtfRtf;
        case Parameter::weightLtbRtb: return &base.weightLtbRtb;
        case Parameter::spread:
        case Parameter::tilt:
        case Parameter::keepLR:
        case Parameter::heightLevel:
        case Parameter::ambiance:
        case Parameter::lfeFreq:
        case Parameter::lfeGain:
        case Parameter::lfeMode:
        case Parameter::outGain:
        case Parameter::count: break;
    }
    return nullptr;
}

// Writes a parameter that the engine takes as it stands into its field of
// the record; the others reach the record otherwise, or not at all.
void setRecordField (UpmixParams& record, Parameter parameter, float value)
{
    switch (parameter)
    {
        case Parameter::ambiance: record.ambiance = value; return;
        case Parameter::heightLevel: record.heightLevelDb = value; return;
        case Parameter::keepLR: record.keepLR = value > 0.5f; return;
        // Rounded half away from zero, within the three modes.
        case Parameter::lfeMode:
            record.lfeMode = value >= 0.0f ? (std::int32_t) std::round (std::min (value, 2.0f)) : 0;
            return;
        case Parameter::lfeFreq: record.lfeFreqHz = value; return;
        case Parameter::lfeGain: record.lfeGainDb = value; return;
        // As effective pair values, with divergence and tilt applied.
        case Parameter::correlLR:
        case Parameter::correlLsRs:
        case Parameter::correlLrsRrs:
        case Parameter::correlLtfRtf:
        case Parameter::correlLtbRtb:
        case Parameter::weightLR:
        case Parameter::weightC:
        case Parameter::weightLsRs:
        case Parameter::weightLrsRrs:
        case Parameter::weightLtfRtf:
        case Parameter::weightLtbRtb:
        case Parameter::spread:
        case Parameter::tilt:
        // Applied to the engine's output by the processor.
        case Parameter::outGain:
        case Parameter::count: return;
    }
}

void setPairFields (UpmixParams& record, const PairValues& effective)
{
    record.corrLR = effective.corrLR;
    record.weightLR = effective.weightLR;
    record.weightC = effective.weightC;
    record.corrLsRs = effective.corrLsRs;
    record.weightLsRs = effective.weightLsRs;
    record.corrLrsRrs = effective.corrLrsRrs;
    record.weightLrsRrs = effective.weightLrsRrs;
    record.corrLtfRtf = effective.corrLtfRtf;
    record.weightLtfRtf = effective.weightLtfRtf;
    record.corrLtbRtb = effective.corrLtbRtb;
    record.weightLtbRtb = effective.weightLtbRtb;
}
} // namespace

PairValues basePairValuesOf (const ParameterSnapshot& values)
{
    PairValues base;
    for (const auto& entry : parameter_table::entries)
        if (auto* field = basePairField (base, entry.parameter))
            *field = values[entry.parameter];
    return base;
}

PairValues effectivePairValuesOf (const ParameterSnapshot& values)
{
    return applySpreadAndTilt (basePairValuesOf (values), values[Parameter::spread], values[Parameter::tilt]);
}

UpmixParams engineRecordOf (const ParameterSnapshot& values, OutputLayoutKind layoutKind)
{
    UpmixParams record;
    record.layoutKind = layoutKind;
    setPairFields (record, effectivePairValuesOf (values));
    for (const auto& entry : parameter_table::entries)
        setRecordField (record, entry.parameter, values[entry.parameter]);
    return record;
}
