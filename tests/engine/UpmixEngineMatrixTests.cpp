/*
 * Checks the upmix engine's target coefficient matrix against hand-worked values for a table of
 * parameter changes. It also checks that reused intermediates and layout-dependent normalisation
 * reproduce a fresh engine's matrix. Each case's change is applied to the parameter defaults
 * through parameterDefaultsWith, and only the rows the case lists are compared. A slot's own index
 * weights the left feed, and the row at slot plus rightFeedRowOffset weights the right feed.
 */
#include "ExactlyEqual.h"
#include "UpmixEngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One named parameter change and the matrix rows it pins down; rows it does not list go unchecked.
struct MatrixCase
{
    std::string name;
    std::function<void (UpmixParams&)> change; // applied to the parameter defaults
    // Pairs of matrix row index and expected value at six decimals; an expected 0.0 demands an
    // exactly zero row.
    std::vector<std::pair<std::int32_t, double>> expectedRows;
};

// Front height pair at 0 dB, rear height pair at -6 dB, height level 0 dB.
void loudHeights (UpmixParams& p)
{
    p.weightLtfRtf = 0.0f;
    p.weightLtbRtb = -6.0f;
    p.heightLevelDb = 0.0f;
}

// Puts every bed pair's weight at -70 dB; the "every source silent" case requires all their rows
// to be exactly zero at this level.
void silenceBed (UpmixParams& p)
{
    p.weightLR = -70.0f;
    p.weightC = -70.0f;
    p.weightLsRs = -70.0f;
    p.weightLrsRrs = -70.0f;
}

// Index of the row that weights the right feed into the given slot, matching the rightFeed times
// c[k + 12] term of the plain per-sample reference.
constexpr std::int32_t right (std::int32_t slot)
{
    return slot + rightFeedRowOffset;
}

// Both feed rows of all four height slots, required to be exactly zero; appended to cases where
// the layout or the height level removes the heights.
const std::vector<std::pair<std::int32_t, double>> allHeightRowsZero = {{SlotLtf, 0.0},
                                                                        {SlotRtf, 0.0},
                                                                        {SlotLtb, 0.0},
                                                                        {SlotRtb, 0.0},
                                                                        {right (SlotLtf), 0.0},
                                                                        {right (SlotRtf), 0.0},
                                                                        {right (SlotLtb), 0.0},
                                                                        {right (SlotRtb), 0.0}};

// Takes the first list by value so the copy can be extended and returned; duplicate rows are kept,
// and each is checked.
std::vector<std::pair<std::int32_t, double>> join (std::vector<std::pair<std::int32_t, double>> a,
                                                   const std::vector<std::pair<std::int32_t, double>>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

const std::vector<MatrixCase> matrixCases = {
    {"parameter defaults",
     [] (UpmixParams&) {},
     join ({{SlotC, 0.168119},
            {right (SlotC), 0.168119},
            {SlotLs, 0.353724},
            {right (SlotLs), -0.124908},
            {SlotRs, -0.124908},
            {right (SlotRs), 0.353724},
            {SlotL, 0.0},
            {SlotR, 0.0},
            {right (SlotL), 0.0},
            {right (SlotR), 0.0},
            {SlotLFE, 0.0},
            {right (SlotLFE), 0.0},
            {keepGainRow, 1.0},
            {mainRawRow, 0.0},
            {mainHighPassedRow, 1.0},
            {mainAllpassedRow, 0.0},
            {keepRawRow, 0.0},
            {keepAllpassedRow, 1.0},
            {lfeGainRow, 0.316228}},
           allHeightRowsZero)},
    {"keep off",
     [] (UpmixParams& p) { p.keepLR = false; },
     {{SlotL, 0.557335}, {right (SlotL), 0.039881}, {SlotR, 0.039881}, {right (SlotR), 0.557335}, {keepGainRow, 0.0}}},
    {"heights at ambiance 0.5",
     loudHeights,
     {{SlotLtf, 0.63719},
      {right (SlotLtf), 0.186098},
      {SlotRtf, 0.186098},
      {right (SlotRtf), 0.63719},
      {SlotLtb, 0.358361},
      {right (SlotLtb), -0.187448}}},
    {"heights at ambiance 0 (mid only)",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         // With ambiance 0 both feeds get the same weight 0.582152; with ambiance 1 they get
         // opposite signs, +/-0.31897.
         p.ambiance = 0.0f;
     },
     {{SlotLtf, 0.582152}, {right (SlotLtf), 0.582152}}},
    {"heights at ambiance 1 (side only)",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         p.ambiance = 1.0f;
     },
     {{SlotLtf, 0.31897}, {right (SlotLtf), -0.31897}}},
    {"7.1.2 folds the rear heights into the front ones",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         // Only the front height rows and the zeroed rear ones are checked here.
         p.layoutKind = Layout712;
     },
     {{SlotLtf, 0.703961},
      {right (SlotLtf), -0.000955},
      {SlotRtf, -0.000955},
      {right (SlotRtf), 0.703961},
      {SlotLtb, 0.0},
      {SlotRtb, 0.0},
      {right (SlotLtb), 0.0},
      {right (SlotRtb), 0.0}}},
    {"lone centre source",
     [] (UpmixParams& p)
     {
         silenceBed (p);
         // Only the centre is audible, so both of its rows carry almost the whole normalised
         // level, 0.99405 each.
         p.weightC = 0.0f;
     },
     {{SlotC, 0.99405}, {right (SlotC), 0.99405}}},
    {"lone pair at 180 degrees",
     [] (UpmixParams& p)
     {
         silenceBed (p);
         p.weightLR = 0.0f;
         p.corrLR = 1.0f;
         p.keepLR = false;
     },
     {{SlotL, 0.520521}, {right (SlotL), -0.476226}, {SlotR, -0.476226}, {right (SlotR), 0.520521}, {SlotC, 0.0}}},
    {"every source silent",
     [] (UpmixParams& p)
     {
         silenceBed (p);
         p.keepLR = false;
     },
     join ({{SlotL, 0.0},
            {SlotR, 0.0},
            {SlotC, 0.0},
            {SlotLs, 0.0},
            {SlotRs, 0.0},
            {SlotLrs, 0.0},
            {SlotRrs, 0.0},
            {right (SlotL), 0.0},
            {right (SlotR), 0.0},
            {right (SlotC), 0.0},
            {right (SlotLs), 0.0},
            {right (SlotRs), 0.0},
            {right (SlotLrs), 0.0},
            {right (SlotRrs), 0.0}},
           allHeightRowsZero)},
    {"5.1 silences Lrs/Rrs and the heights",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         p.weightLrsRrs = 0.0f;
         // The centre row keeps the defaults' 0.168119, so the Lrs/Rrs pair raised to 0 dB adds
         // nothing once 5.1 drops it.
         p.layoutKind = Layout51;
     },
     join ({{SlotLrs, 0.0}, {SlotRrs, 0.0}, {right (SlotLrs), 0.0}, {right (SlotRrs), 0.0}, {SlotC, 0.168119}},
           allHeightRowsZero)},
    {"7.1 silences the heights only",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         p.layoutKind = Layout71;
     },
     allHeightRowsZero},
    {"height level -70 dB is silence",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         // Exactly -70 dB must give exact zeros, while -69.9 dB below must not: the silence
         // threshold sits at -70 inclusive.
         p.heightLevelDb = -70.0f;
     },
     allHeightRowsZero},
    {"height level -69.9 dB is not",
     [] (UpmixParams& p)
     {
         loudHeights (p);
         p.heightLevelDb = -69.9f;
     },
     {{SlotLtf, 0.000204}}},
    {"LFE gain -70 dB is silence", [] (UpmixParams& p) { p.lfeGainDb = -70.0f; }, {{lfeGainRow, 0.0}}},
    {"LFE gain -69.9 dB is not", [] (UpmixParams& p) { p.lfeGainDb = -69.9f; }, {{lfeGainRow, 0.00032}}},
    {"LFE mode 1 (full, no sub)",
     [] (UpmixParams& p)
     {
         p.lfeMode = 1;
         // A 10 dB LFE gain still gives a zero lfeGainRow, since mode 1 leaves no sub.
         p.lfeGainDb = 10.0f;
     },
     {{mainRawRow, 1.0},
      {mainHighPassedRow, 0.0},
      {mainAllpassedRow, 0.0},
      {keepRawRow, 1.0},
      {keepAllpassedRow, 0.0},
      {lfeGainRow, 0.0}}},
    {"LFE mode 2 (full plus sub)",
     [] (UpmixParams& p)
     {
         p.lfeMode = 2;
         p.lfeGainDb = 0.0f;
     },
     {{mainRawRow, 0.0},
      {mainHighPassedRow, 0.0},
      {mainAllpassedRow, 1.0},
      {keepRawRow, 0.0},
      {keepAllpassedRow, 1.0},
      {lfeGainRow, 1.0}}},
    {"LFE mode above 2 counts as 2", [] (UpmixParams& p) { p.lfeMode = 7; }, {{mainAllpassedRow, 1.0}}},
    {"LFE mode below 0 counts as 0", [] (UpmixParams& p) { p.lfeMode = -3; }, {{mainHighPassedRow, 1.0}}},
};

// Worked values are given to six decimals; a zero must be exactly zero.
TEST (UpmixEngineMatrix, WorkedValuesOfTheTargetMatrix)
{
    for (const auto& matrixCase : matrixCases)
    {
        SCOPED_TRACE (matrixCase.name);
        // A fresh engine per case, so nothing carries over between cases.
        const UpmixParams record = parameterDefaultsWith (matrixCase.change);

        UpmixEngine engine;
        engine.prepare (48000.0);
        engine.setParameters (record, true);
        const auto& matrix = engine.getTargetMatrix();

        for (const auto& [row, expected] : matrixCase.expectedRows)
        {
            SCOPED_TRACE ("row " + std::to_string (row));
            const double actual = matrix[static_cast<std::size_t> (row)];
            // Non-zero values are rounded to six decimals before comparing. For example, 0.1681194
            // rounds to 0.168119 and passes, while 0.1681196 rounds to 0.16812 and fails.
            if (exactlyEqual (expected, 0.0))
                EXPECT_EQ (actual, 0.0);
            else
                EXPECT_NEAR (std::round (actual * 1.0e6) * 1.0e-6, expected, 1.0e-12);
        }
    }
}

// The engine reuses cosines and powers while their inputs stand still; going
// through every case and back must give what a fresh engine computes.
TEST (UpmixEngineMatrix, ReusedIntermediatesGiveTheFreshMatrix)
{
    UpmixEngine walkingEngine;
    std::vector<const MatrixCase*> walk;
    for (const auto& matrixCase : matrixCases)
        walk.push_back (&matrixCase);
    // Walking forward and then back puts each case after two different predecessors. The last case
    // appears twice in a row, so the same record is also given twice.
    for (auto it = matrixCases.rbegin(); it != matrixCases.rend(); ++it)
        walk.push_back (&*it);

    for (const auto* matrixCase : walk)
    {
        SCOPED_TRACE (matrixCase->name);
        const UpmixParams record = parameterDefaultsWith (matrixCase->change);
        // The walking engine keeps its state between records, while each fresh engine below starts
        // from nothing; the whole matrix must match exactly.
        walkingEngine.setParameters (record, false);

        UpmixEngine freshEngine;
        freshEngine.setParameters (record, true);
        EXPECT_EQ (walkingEngine.getTargetMatrix(), freshEngine.getTargetMatrix());
    }
}

// Lrs/Rrs in 5.1 and the heights in 7.1 leave the sums, so the remaining
// sources' normalisers change with the layout.
TEST (UpmixEngineMatrix, SilencedSourcesLeaveTheNormalisation)
{
    UpmixParams record = parameterDefaultRecord();
    record.weightLrsRrs = 0.0f;
    // Keep is off so that L depends on the normalisers rather than on the keep rows.
    record.keepLR = false;

    UpmixEngine engine;
    engine.setParameters (record, true);
    const double frontWithRearPair = engine.getTargetMatrix()[SlotL];
    // Confirms the Lrs/Rrs pair is audible at 0 dB, so it does enter the normalisation before the
    // layout changes.
    EXPECT_NE (engine.getTargetMatrix()[SlotLrs], 0.0);

    record.layoutKind = Layout51;
    engine.setParameters (record, false);
    // Dropping the pair through the 5.1 layout changes the normaliser, so the L row must move.
    EXPECT_NE (engine.getTargetMatrix()[SlotL], frontWithRearPair);

    // In 5.1, silencing the pair by level as well must give the same matrix as a fresh engine:
    // leaving by layout and leaving by level normalise alike.
    record.weightLrsRrs = -70.0f;
    UpmixEngine reference;
    reference.setParameters (record, true);
    EXPECT_EQ (engine.getTargetMatrix(), reference.getTargetMatrix());
}
} // namespace
