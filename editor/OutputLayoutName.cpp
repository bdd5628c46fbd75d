/*
 * Maps a total output channel count to a layout name; an unnamed count, such as 4, gives "4 ch".
 */
#include "OutputLayoutName.h"

juce::String outputLayoutName (int outputChannels)
{
    switch (outputChannels)
    {
        case 12: return "7.1.4";
        case 10: return "7.1.2";
        case 8: return "7.1";
        case 6: return "5.1";
        case 2: return "Stereo";
        default: return juce::String (outputChannels) + " ch";
    }
}
