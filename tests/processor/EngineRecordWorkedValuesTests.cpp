// The engine records of a few settings, worked out by hand from the rules of
// divergence and tilt and written down as numbers. The processor and the
// tests' own rebuilding of the record (expectedEngineRecord) must both come
// out at them, so that a rule misread the same way in both cannot pass.

#include "ProcessorTestHelpers.h"
#include "UpmixEngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace processor_test;
namespace id = parameter_ids;

TEST (EngineRecord, PairValuesWorkedOutByHand)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, float>> settings;
        std::vector<std::pair<const char*, double>> expected; // record fields, by name
    };
    const Case cases[] = {
        {"tilt 0.5 without divergence: 12 dB off the front, 12 dB onto the rear",
         {{id::tilt, 0.5f},
          {id::correlLR, 0.5f},
          {id::weightLR, -10.0f},
          {id::weightC, -10.0f},
          {id::correlLsRs, 0.75f},
          {id::weightLsRs, -3.0f},
          {id::correlLrsRrs, 1.0f},
          {id::weightLrsRrs, -20.0f},
          {id::correlLtfRtf, 0.25f},
          {id::weightLtfRtf, -30.0f},
          {id::correlLtbRtb, 0.75f},
          {id::weightLtbRtb, -70.0f}},
         {{"corrLR", 0.5},
          {"weightLR", -10.0}, // 90 degrees: unchanged
          {"weightC", -22.0},  // 0 degrees: -12 dB
          {"corrLsRs", 0.75},
          {"weightLsRs", 0.0}, // 135 degrees: +6 dB, held at 0
          {"corrLrsRrs", 1.0},
          {"weightLrsRrs", -8.0}, // 180 degrees: +12 dB
          {"corrLtfRtf", 0.25},
          {"weightLtfRtf", -36.0}, // 45 degrees: -6 dB
          {"corrLtbRtb", 0.75},
          {"weightLtbRtb", -70.0}}}, // silent stays silent
        {"divergence 30 pushes pairs past 180 degrees, tilt -1 lifts the front",
         {{id::spread, 30.0f},
          {id::tilt, -1.0f},
          {id::correlLR, 0.5f},
          {id::weightLR, -30.0f},
          {id::weightC, -20.0f},
          {id::correlLsRs, 0.9f},
          {id::weightLsRs, -40.0f},
          {id::correlLrsRrs, 1.0f},
          {id::weightLrsRrs, -50.0f},
          {id::correlLtfRtf, 0.0f},
          {id::weightLtfRtf, -70.0f},
          {id::correlLtbRtb, 0.5f},
          {id::weightLtbRtb, -10.0f}},
         {{"corrLR", 120.0 / 180.0},
          {"weightLR", -38.0}, // 120 degrees: -8 dB
          {"weightC", 0.0},    // 0 degrees: +24 dB, held at 0
          {"corrLsRs", 1.0},   // 192 degrees, held at 180
          {"weightLsRs", -64.0},
          {"corrLrsRrs", 1.0}, // 210 degrees, held at 180
          {"weightLrsRrs", -70.0},
          {"corrLtfRtf", 30.0 / 180.0},
          {"weightLtfRtf", -70.0}, // silent, though the tilt would add 16 dB
          {"corrLtbRtb", 120.0 / 180.0},
          {"weightLtbRtb", -18.0}}},
        {"divergence -45 pushes pairs below 0 degrees, tilt 1 lifts the rear",
         {{id::spread, -45.0f},
          {id::tilt, 1.0f},
          {id::correlLR, 0.2f},
          {id::weightLR, -5.0f},
          {id::weightC, -50.0f},
          {id::correlLsRs, 0.5f},
          {id::weightLsRs, -30.0f},
          {id::correlLrsRrs, 164.0f / 180.0f},
          {id::weightLrsRrs, -69.0f},
          {id::correlLtfRtf, 0.25f},
          {id::weightLtfRtf, -60.0f},
          {id::correlLtbRtb, 1.0f},
          {id::weightLtbRtb, 0.0f}},
         {{"corrLR", 0.0}, // -9 degrees, held at 0
          {"weightLR", -29.0},
          {"weightC", -70.0}, // -24 dB, held at -70
          {"corrLsRs", 0.25},
          {"weightLsRs", -42.0}, // 45 degrees: -12 dB
          {"corrLrsRrs", 119.0 / 180.0},
          {"weightLrsRrs", -61.266667}, // 119 degrees: +7.733 dB
          {"corrLtfRtf", 0.0},
          {"weightLtfRtf", -70.0}, // 0 degrees: -24 dB, held at -70
          {"corrLtbRtb", 0.75},
          {"weightLtbRtb", 0.0}}}, // 135 degrees: +12 dB, held at 0
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SimpleGainAudioProcessor processor;
        for (const auto& [parameterId, value] : c.settings)
            setParameter (processor, parameterId, value);
        processor.prepareToPlay (48000.0, 64);

        const auto rebuilt = expectedEngineRecord (allParameterValues (processor), Layout714);
        const auto record = processor.buildEngineParams();
        for (const auto& [name, value] : c.expected)
        {
            const auto field = std::find_if (upmixParamsFields().begin(),
                                             upmixParamsFields().end(),
                                             [name = name] (const auto& f) { return std::string (f.name) == name; });
            ASSERT_NE (field, upmixParamsFields().end()) << name;
            EXPECT_NEAR (field->read (rebuilt), value, 1.0e-4) << "rebuilt " << name;
            EXPECT_NEAR (field->read (record), value, 1.0e-4) << "processor " << name;
        }
    }
}
