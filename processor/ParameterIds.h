#pragma once

// The text ids of the plug-in's twenty parameters and six groups. They are
// the keys of the host's automation, the saved state and the presets, so they
// must never change.
namespace parameter_ids
{
inline constexpr const char* spread = "ui_spread";
inline constexpr const char* tilt = "ui_tilt";
inline constexpr const char* keepLR = "keep_LR";
inline constexpr const char* correlLR = "Correl-LR";
inline constexpr const char* weightLR = "weight-LR";
inline constexpr const char* weightC = "weight-C";
inline constexpr const char* correlLsRs = "Correl-LsRs";
inline constexpr const char* weightLsRs = "weight-LsRs";
inline constexpr const char* correlLrsRrs = "Correl-LrsRrs";
inline constexpr const char* weightLrsRrs = "weight-LrsRrs";
inline constexpr const char* heightLevel = "height_level";
inline constexpr const char* ambiance = "ambiance";
inline constexpr const char* correlLtfRtf = "Correl-LtfRtf";
inline constexpr const char* weightLtfRtf = "weight-LtfRtf";
inline constexpr const char* correlLtbRtb = "Correl-LtbRtb";
inline constexpr const char* weightLtbRtb = "weight-LtbRtb";
inline constexpr const char* lfeFreq = "lfe_freq";
inline constexpr const char* lfeGain = "lfe_gain";
inline constexpr const char* lfeMode = "lfe_mode";
inline constexpr const char* outGain = "out_gain";

inline constexpr int count = 20;

// Every id, in the order the host sees the parameters.
inline constexpr const char* all[count] = {spread,       tilt,       keepLR,       correlLR,     weightLR,
                                           weightC,      correlLsRs, weightLsRs,   correlLrsRrs, weightLrsRrs,
                                           heightLevel,  ambiance,   correlLtfRtf, weightLtfRtf, correlLtbRtb,
                                           weightLtbRtb, lfeFreq,    lfeGain,      lfeMode,      outGain};
} // namespace parameter_ids
