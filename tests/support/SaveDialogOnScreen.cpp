#include "SaveDialogOnScreen.h"

#include "RenderTestSupport.h"
#include "ScreenGrab.h"
#include "XInput.h"
#include "theme/Theme.h"

#include <utility>
#include <vector>

namespace save_dialog_on_screen
{
namespace
{
// The dialog's buttons, at rest and under the pointer.
const juce::Colour buttonAtRest{themePalette.border};
const juce::Colour buttonLit = buttonAtRest.brighter (0.12f);

// Screen pixels are opaque: the colours compare channel by channel.
constexpr int colourTolerance = 2;

bool closeTo (juce::Colour a, juce::Colour b)
{
    return render_test::near (a, b, colourTolerance);
}

int pixelsOfColour (const juce::Image& image, juce::Colour colour)
{
    return render_test::countNear (image, image.getBounds(), colour, colourTolerance);
}

// The rows of a column of the dialog that show a button, from the first to the
// last; empty when none does.
juce::Range<int> buttonRowsIn (const juce::Image& dialog, int x)
{
    juce::Range<int> rows;
    for (int y = 0; y < dialog.getHeight(); ++y)
    {
        const auto pixel = dialog.getPixelAt (x, y);
        if (closeTo (pixel, buttonAtRest) || closeTo (pixel, buttonLit))
            rows = rows.isEmpty() ? juce::Range<int> (y, y + 1) : rows.getUnionWith (juce::Range<int> (y, y + 1));
    }
    return rows;
}

// The areas of the dialog's buttons, left to right: nothing else in it has
// their colours, so each is a run of columns that show them.
std::vector<juce::Rectangle<int>> buttonAreasIn (const juce::Image& dialog)
{
    std::vector<juce::Rectangle<int>> buttons;
    juce::Rectangle<int> button;
    for (int x = 0; x < dialog.getWidth(); ++x)
    {
        const auto rows = buttonRowsIn (dialog, x);
        const juce::Rectangle<int> column (x, rows.getStart(), 1, rows.getLength());
        if (!rows.isEmpty())
            button = button.isEmpty() ? column : button.getUnion (column);
        else if (!button.isEmpty())
            buttons.push_back (std::exchange (button, {}));
    }
    if (!button.isEmpty())
        buttons.push_back (button);
    return buttons;
}
} // namespace

juce::Image grab()
{
    const auto bounds = x_input::screenBoundsOfWindowNamed (windowName);
    return bounds.has_value() ? grabScreenArea (*bounds) : juce::Image();
}

bool waitUntilPluginCaughtUp()
{
    const auto bounds = x_input::screenBoundsOfWindowNamed (windowName);
    if (!bounds.has_value())
        return false;

    const auto buttons = buttonAreasIn (grabScreenArea (*bounds));
    if (buttons.size() != 2)
        return false;

    return x_input::waitUntilHoverAnswered (buttons[0] + bounds->getPosition(),
                                            buttons[1] + bounds->getPosition(),
                                            [] (juce::Rectangle<int> area)
                                            {
                                                const auto button = grabScreenArea (area);
                                                return pixelsOfColour (button, buttonLit) >
                                                       pixelsOfColour (button, buttonAtRest);
                                            });
}
} // namespace save_dialog_on_screen
