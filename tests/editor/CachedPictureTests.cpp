/*
 * Checks CachedPicture, which draws an area from a painted picture: that the result matches
 * painting directly at several display scales and fractional origins, that the paint callback runs
 * again only when the scale, area, fractional part of the origin or opacity changes or invalidate
 * is called, and that pixelOriginOf finds where a component's origin falls on physical pixels.
 * Rendering goes through the render_test helpers, and differences are measured per colour channel.
 */
#include "RenderTestSupport.h"
#include "caching/CachedPicture.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

namespace
{
// The area the pictures cover, in the unscaled units of the 200 x 100 canvas.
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

// Grows the canvas with the scale and scales the context, so 1.5 gives a 300 x 150 image showing
// the same 200 x 100 design.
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

// Largest difference in red, green or blue over all pixels, ignoring alpha; b must be at least as
// large as a.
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

// Pixels whose colour differs by more than one level in some channel.
int clearlyDifferingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += render_test::near (a.getPixelAt (x, y), b.getPixelAt (x, y), 1) ? 0 : 1;

    return count;
}
} // namespace

TEST (CachedPicture, LooksAsSharpAsDrawingDirectlyAtEveryScale)
{
    // Each scale gets a new picture, so the first draw paints it and the second reuses it; the
    // reused frame must match the first exactly.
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

TEST (CachedPicture, LandsOnThePixelGridWhereverTheOriginLies)
{
    // A component's origin lies between two physical pixels when its position
    // or its scale is fractional: the editor's panner starts at (9.6, 50.4).
    const juce::Point<float> origins[] = {{0.0f, 0.0f}, {9.6f, 50.4f}, {0.25f, 0.75f}, {3.5f, 0.5f}};

    for (const auto scale : {1.0f, 1.2f, 1.5f})
    {
        for (const auto origin : origins)
        {
            SCOPED_TRACE (juce::String (scale) + " at " + origin.toString());
            // An opaque picture is painted over all it covers; the clip
            // keeps both renders to the pixels the area touches.
            const auto paintOpaque = [] (juce::Graphics& g)
            {
                g.fillAll (juce::Colour (0xff303034u));
                paintSample (g);
            };
            const auto renderFrom = [&] (const std::function<void (juce::Graphics&)>& paint)
            {
                return render_test::render (260,
                                            180,
                                            [&] (juce::Graphics& g)
                                            {
                                                // The scale followed by the translation by origin
                                                // puts the area's corner on a fractional physical
                                                // pixel, the way a component with a fractional
                                                // origin is painted.
                                                g.addTransform (
                                                    juce::AffineTransform::scale (scale).translated (origin));
                                                g.reduceClipRegion (pictureArea);
                                                paint (g);
                                            });
            };

            CachedPicture picture;
            // The picture is made opaque, and draw gets the same origin as the transform so it can
            // align its own pixels with the physical grid.
            picture.setOpaque (true);
            const auto direct = renderFrom (paintOpaque);
            const auto cached =
                renderFrom ([&] (juce::Graphics& g) { picture.draw (g, pictureArea, paintOpaque, origin); });

            // Shapes rasterised in the picture's own pixels round their
            // coordinates a little differently here and there; a picture a
            // fraction of a pixel off, or resampled, differs along every edge.
            EXPECT_LE (largestDifference (direct, cached), 8);
            EXPECT_LT (clearlyDifferingPixels (direct, cached), 20);
        }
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
    // pixelOrigin defaults to (0, 0), so the steps before the origin moves all draw at a
    // whole-pixel origin.
    const auto drawAt = [&] (float scale, juce::Rectangle<int> area, juce::Point<float> pixelOrigin = {})
    { renderAt (scale, [&] (juce::Graphics& g) { picture.draw (g, area, countedPaint, pixelOrigin); }); };

    // Steps run in order and the counts add up: moving the origin to (7, 3) keeps a fraction of 0
    // and reuses the picture, moving it to (7.4, 3) changes the fraction and repaints, and drawing
    // again there reuses it.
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
        {"origin moved by whole pixels",
         [&] {
             drawAt (1.5f, pictureArea.withWidth (120), {7.0f, 3.0f});
         },
         4},
        {"origin moved between pixels",
         [&] {
             drawAt (1.5f, pictureArea.withWidth (120), {7.4f, 3.0f});
         },
         5},
        {"made opaque",
         [&]
         {
             picture.setOpaque (true);
             drawAt (1.5f, pictureArea.withWidth (120), {7.4f, 3.0f});
         },
         6},
        {"opaque again",
         [&] {
             drawAt (1.5f, pictureArea.withWidth (120), {7.4f, 3.0f});
         },
         6},
    };

    for (const auto& [name, step, expectedPaints] : steps)
    {
        SCOPED_TRACE (name);
        step();
        EXPECT_EQ (paints, expectedPaints);
        // The callback's own count and the picture's paint count must agree at every step.
        EXPECT_EQ (picture.getPaintCount(), expectedPaints);
    }
}

TEST (CachedPicture, OriginOfAComponentOnThePhysicalPixels)
{
    juce::Component window, panel, child;
    window.setSize (888, 720);
    window.addAndMakeVisible (panel);
    panel.setBounds (8, 42, 724, 448);
    panel.setTransform (juce::AffineTransform::scale (1.2f));
    panel.addAndMakeVisible (child);
    child.setBounds (10, 5, 50, 20);

    // The context a component paints into scales by its own scale in the
    // window times the window's (the display's, or a snapshot's).
    const struct
    {
        // Each row gives the scale of the component's context within the window and the window's
        // scale; their product is applied below so pixelOriginOf sees the context a paint call
        // would.
        const juce::Component* component;
        float componentScale;
        float windowScale;
        juce::Point<float> expected;
    } cases[] = {
        {&window, 1.0f, 1.0f, {0.0f, 0.0f}},
        {&panel, 1.2f, 1.0f, {9.6f, 50.4f}},
        {&panel, 1.2f, 2.0f, {19.2f, 100.8f}},
        {&child, 1.2f, 1.5f, {(8.0f + 10.0f) * 1.2f * 1.5f, (42.0f + 5.0f) * 1.2f * 1.5f}},
    };

    for (const auto& c : cases)
    {
        // The 4 x 4 image only supplies a context to read the transform from; the origins computed
        // lie well outside it.
        juce::Image image (juce::Image::ARGB, 4, 4, true);
        juce::Graphics g (image);
        // The panel's scale applies to its position too, so (8, 42) lands at (9.6, 50.4); the
        // child at (10, 5) inside adds (12, 6), giving (21.6, 56.4), and (32.4, 84.6) at a window
        // scale of 1.5.
        g.addTransform (juce::AffineTransform::scale (c.componentScale * c.windowScale));
        const auto origin = pixelOriginOf (*c.component, g);
        EXPECT_NEAR (origin.x, c.expected.x, 1.0e-3f) << c.componentScale << " x " << c.windowScale;
        EXPECT_NEAR (origin.y, c.expected.y, 1.0e-3f) << c.componentScale << " x " << c.windowScale;
    }
}
