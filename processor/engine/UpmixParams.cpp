/*
 * Compares two parameter records field by field, which lets setParameters skip recomputing the
 * target matrix when a block brings an unchanged record. Float fields go through exactlyEqual, so
 * a field that is not a number leaves the records unequal and the matrix is recomputed each time.
 */
#include "UpmixParams.h"

#include "ExactlyEqual.h"

bool operator== (const UpmixParams& a, const UpmixParams& b)
{
    return a.layoutKind == b.layoutKind && exactlyEqual (a.corrLR, b.corrLR) && exactlyEqual (a.weightLR, b.weightLR) &&
           exactlyEqual (a.weightC, b.weightC) && exactlyEqual (a.corrLsRs, b.corrLsRs) &&
           exactlyEqual (a.weightLsRs, b.weightLsRs) && exactlyEqual (a.corrLrsRrs, b.corrLrsRrs) &&
           exactlyEqual (a.weightLrsRrs, b.weightLrsRrs) && exactlyEqual (a.corrLtfRtf, b.corrLtfRtf) &&
           exactlyEqual (a.weightLtfRtf, b.weightLtfRtf) && exactlyEqual (a.corrLtbRtb, b.corrLtbRtb) &&
           exactlyEqual (a.weightLtbRtb, b.weightLtbRtb) && exactlyEqual (a.ambiance, b.ambiance) &&
           exactlyEqual (a.heightLevelDb, b.heightLevelDb) && a.keepLR == b.keepLR && a.lfeMode == b.lfeMode &&
           exactlyEqual (a.lfeFreqHz, b.lfeFreqHz) && exactlyEqual (a.lfeGainDb, b.lfeGainDb);
}

bool operator!= (const UpmixParams& a, const UpmixParams& b)
{
    return !(a == b);
}
