#pragma once

#include <cstdint>

// The colour of each source's speakers on the panner (its pair's arc and its
// legend row take it too). The controls that act on a source wear the same
// colour: Divergence and Tilt that of L/R, Height and Ambiance that of
// Ltf/Rtf, Cutoff and the LFE gain (with its caption's dot) that of the LFE.
namespace speaker_colours
{
inline constexpr std::uint32_t front = 0xff2fa8e0;        // L/R
inline constexpr std::uint32_t centre = 0xff6cc4f0;       // C
inline constexpr std::uint32_t lfe = 0xff9aa0b8;          // LFE
inline constexpr std::uint32_t surround = 0xff3fc6b8;     // Ls/Rs
inline constexpr std::uint32_t rearSurround = 0xff6fd49a; // Lrs/Rrs
inline constexpr std::uint32_t frontHeight = 0xfff08a5d;  // Ltf/Rtf
inline constexpr std::uint32_t rearHeight = 0xffe85d75;   // Ltb/Rtb
} // namespace speaker_colours
