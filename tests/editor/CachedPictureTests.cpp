#include "RenderTestSupport.h"
#include "theme/CachedPicture.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

namespace
{
const juce::Rectangle<int> pictureArea (10, 10, 180, 80);

// Thin lines, text and a translucent fill: what blurs first when an image
// is resampled.
void paintSample (juce::Graphics& g)
{
    g.setColour (juce::Colours::white.withAlpha (0.35f));
    g.fillRoundedRectangle (pictureArea.toFloat().reduced (4.0f), 8.0f);
    g.setColour (juce::Colours::white);
    g.drawLine (20.0f, 20.0f, 170.0f, 75.0f, 0.7f);
    g.setFont (makeThemeFont (13.0f, juce::Font::bold));
    g.drawText ("Shortcuts", pictureArea.toFloat(), juce::Justification::centred, true);
}

juce::Image renderAt (float scale, const std::function<void (juce::Graphics&)>& paint)
{
    return render_test::renderOver (juce::Colour (0xff303034u),
                                    juce::roundToInt (200.0f * scale),
                                    juce::roundToInt (100.0f * scale),
                                    [&] (juce::Graphics& g)
                                    {
                                        g.addTransform (juce::AffineTransform::scale (scale));
                                        paint (g);
                                    });
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y);
            const auto q = b.getPixelAt (x, y);

            for (const auto difference :
                 {p.getRed() - q.getRed(), p.getGreen() - q.getGreen(), p.getBlue() - q.getBlue()})
                largest = std::max (largest, std::abs (difference));
        }
    }

    return largest;
}
} // namespace

TEST (CachedPicture, LooksAsSharpAsDrawingDirectlyAtEveryScale)
{
    for (const auto scale : {1.0f, 1.2f, 1.5f, 2.0f})
    {
        SCOPED_TRACE (scale);
        CachedPicture picture;
        const auto direct = renderAt (scale, paintSample);
        const auto cached = renderAt (scale, [&] (juce::Graphics& g) { picture.draw (g, pictureArea, paintSample); });
        const auto again = renderAt (scale, [&] (juce::Graphics& g) { picture.draw (g, pictureArea, paintSample); });

        // Blending the picture rounds a little differently from painting in place.
        EXPECT_LE (largestDifference (direct, cached), 2);
        EXPECT_TRUE (render_test::sameImages (cached, again, cached.getBounds()));
    }
}

TEST (CachedPicture, PaintsAgainOnlyWhenAreaScaleOrContentChange)
{
    CachedPicture picture;
    int paints = 0;
    const auto countedPaint = [&paints] (juce::Graphics& g)
    {
        ++paints;
        paintSample (g);
    };
    const auto drawAt = [&] (float scale, juce::Rectangle<int> area)
    { renderAt (scale, [&] (juce::Graphics& g) { picture.draw (g, area, countedPaint); }); };

    const std::tuple<const char*, std::function<void()>, int> steps[] = {
        {"first draw", [&] { drawAt (1.2f, pictureArea); }, 1},
        {"same scale and area", [&] { drawAt (1.2f, pictureArea); }, 1},
        {"another display scale", [&] { drawAt (1.5f, pictureArea); }, 2},
        {"another area", [&] { drawAt (1.5f, pictureArea.withWidth (120)); }, 3},
        {"invalidated",
         [&]
         {
             picture.invalidate();
             drawAt (1.5f, pictureArea.withWidth (120));
         },
         4},
        {"unchanged again", [&] { drawAt (1.5f, pictureArea.withWidth (120)); }, 4},
    };

    for (const auto& [name, step, expectedPaints] : steps)
    {
        SCOPED_TRACE (name);
        step();
        EXPECT_EQ (paints, expectedPaints);
    }
}
