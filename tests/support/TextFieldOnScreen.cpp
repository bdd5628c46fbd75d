/*
 * Finds a text selection in a picture by counting the pixels near the accent colour laid over the
 * editing background.
 */
#include "TextFieldOnScreen.h"

#include "RenderTestSupport.h"
#include "theme/Theme.h"

namespace
{
// A selection of a few letters at least: "Late" covers some 170 pixels.
constexpr int selectionPixelsOfAFewLetters = 100;

int selectionPixels (const juce::Image& picture, float strength)
{
    const auto selection = juce::Colour (editingBackgroundColour)
                               .overlaidWith (juce::Colour (accentHalfColour).withMultipliedAlpha (strength));
    return render_test::countNear (picture, picture.getBounds(), selection, 2);
}
} // namespace

bool showsTextSelected (const juce::Image& picture, bool withTheKeyboard)
{
    if (!picture.isValid())
        return false;

    // Without the keyboard, pixels at half strength count too and are added to those at full
    // strength; the sum must reach the threshold.
    const auto pixels = selectionPixels (picture, 1.0f) + (withTheKeyboard ? 0 : selectionPixels (picture, 0.5f));
    return pixels >= selectionPixelsOfAFewLetters;
}
