#include "UpmixParams.h"

bool operator== (const UpmixParams& a, const UpmixParams& b)
{
    return a.layoutKind == b.layoutKind && a.corrLR == b.corrLR && a.weightLR == b.weightLR && a.weightC == b.weightC &&
           a.corrLsRs == b.corrLsRs && a.weightLsRs == b.weightLsRs && a.corrLrsRrs == b.corrLrsRrs &&
           a.weightLrsRrs == b.weightLrsRrs && a.corrLtfRtf == b.corrLtfRtf && a.weightLtfRtf == b.weightLtfRtf &&
           a.corrLtbRtb == b.corrLtbRtb && a.weightLtbRtb == b.weightLtbRtb && a.ambiance == b.ambiance &&
           a.heightLevelDb == b.heightLevelDb && a.keepLR == b.keepLR && a.lfeMode == b.lfeMode &&
           a.lfeFreqHz == b.lfeFreqHz && a.lfeGainDb == b.lfeGainDb;
}

bool operator!= (const UpmixParams& a, const UpmixParams& b)
{
    return !(a == b);
}
