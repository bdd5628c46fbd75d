/*
 * Paints the editor's fixed layers in design units, all under one scale from design units to
 * window pixels. The gradient background with random grain is built once and kept by the caller;
 * the header text, two glass panels, slider captions and separator lines are drawn over it. Two
 * helpers serve the editor's repaints: one clips out opaque, possibly transformed children, and
 * the other gives the header's area in window pixels.
 */
#include "EditorPainting.h"

#include "EditorLayout.h"
#include "OutputLayoutName.h"
#include "SpeakerColours.h"
#include "ThemeText.h"

#include <array>

namespace
{
// The background has one pixel per design unit.
constexpr int backgroundWidth = editor_layout::designWidth;
constexpr int backgroundHeight = editor_layout::designHeight;
constexpr juce::int64 grainSeed = 7;
constexpr float headerHeight = 40.0f;

constexpr std::array<const char*, 7> sliderCaptions{
    "Divergence", "Tilt", "Height", "Ambiance", "LFE", "Cutoff", "Output"};
// Index of "LFE" in sliderCaptions: that caption gets a dot in the LFE speaker colour and moves 14
// units right.
constexpr int lfeGainColumn = 4;

void addGrain (juce::Image& image)
{
    juce::Random random (grainSeed);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            // nextFloat lies in 0 up to 1, so n lies in -0.011 up to 0.011: positive values
            // brighten and negative ones darken by -n. One draw per pixel in row order keeps the
            // grain the same for the same seed.
            const auto n = (random.nextFloat() - 0.5f) * 0.022f;
            const auto colour = pixels.getPixelColour (x, y);
            pixels.setPixelColour (x, y, n > 0.0f ? colour.brighter (n) : colour.darker (-n));
        }
    }
}

void drawHeader (juce::Graphics& g, const ThemePalette& palette, int outputChannels)
{
    g.setColour (juce::Colours::white);
    g.setFont (makeThemeFont (15.0f, juce::Font::bold));
    drawThemeText (g,
                   "Vantor Upmix",
                   juce::Rectangle<float> (14.0f, 0.0f, 90.0f, headerHeight),
                   juce::Justification::centredLeft,
                   true);

    const auto layoutText =
        juce::String ("Stereo ") + juce::String::charToString (0x2192) + " " + outputLayoutName (outputChannels);
    g.setColour (juce::Colour (palette.secondaryText));
    g.setFont (makeThemeFont (12.0f, juce::Font::plain));
    drawThemeText (g,
                   layoutText,
                   juce::Rectangle<float> (470.0f, 0.0f, 100.0f, headerHeight),
                   juce::Justification::centredLeft,
                   true);
}

void drawGlassPanels (juce::Graphics& g)
{
    const juce::Colour panelColour (0xff26262au);
    drawGlassPanel (g, {6.0f, 40.0f, 728.0f, 452.0f}, 14.0f, panelColour, 0.62f);
    drawGlassPanel (g, {6.0f, 498.0f, 728.0f, 96.0f}, 14.0f, panelColour, 0.62f);
}

void drawCaptions (juce::Graphics& g, const ThemePalette& palette, juce::Rectangle<int> lfeModeBoxBounds)
{
    // The label box ends 6 units left of the LFE mode box (x - 34 + 28), with its text
    // right-aligned against it.
    const auto box = lfeModeBoxBounds.toFloat();
    g.setColour (juce::Colour (palette.secondaryText));
    g.setFont (makeThemeFont (11.5f, juce::Font::plain));
    drawThemeText (g,
                   "LFE",
                   juce::Rectangle<float> (box.getX() - 34.0f, box.getY(), 28.0f, box.getHeight()),
                   juce::Justification::centredRight,
                   true);

    const auto captionFont = makeThemeFont (12.5f, juce::Font::bold);

    for (int column = 0; column < (int) sliderCaptions.size(); ++column)
    {
        auto x = (float) editor_layout::sliderColumnX (column);

        if (column == lfeGainColumn)
        {
            g.setColour (juce::Colour (speaker_colours::lfe));
            // The 8-unit dot spans y 516 to 524, so it is centred at 520, like the 20-unit caption
            // row that starts at 510.
            g.fillEllipse (x, 516.0f, 8.0f, 8.0f);
            x += 14.0f;
        }

        g.setColour (juce::Colours::white);
        g.setFont (captionFont);
        drawThemeText (g,
                       sliderCaptions[(size_t) column],
                       juce::Rectangle<float> (x, 510.0f, 85.0f, 20.0f),
                       juce::Justification::centredLeft,
                       true);
    }
}

// Thin lines 8 units left of the LFE gain column and of the output column.
void drawSeparators (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x0fffffffu));

    // Columns 4 and 6 are the LFE and Output captions; each line runs from y 514 to 578.
    for (const auto column : {4, 6})
        g.fillRect (juce::Rectangle<float> ((float) editor_layout::sliderColumnX (column) - 8.0f, 514.0f, 1.0f, 64.0f));
}
} // namespace

juce::Image buildBackgroundImage()
{
    juce::Image image (juce::Image::ARGB, backgroundWidth, backgroundHeight, true, juce::NativeImageType());

    {
        // The block ends this Graphics before addGrain opens the pixels for direct writing.
        juce::Graphics g (image);
        g.setGradientFill (juce::ColourGradient (
            juce::Colour (0xff1e1e21u), 0.0f, 0.0f, juce::Colour (0xff141416u), 0.0f, (float) backgroundHeight, false));
        g.fillAll();
    }

    addGrain (image);
    return image;
}

void paintEditor (juce::Graphics& g, juce::Image& backgroundImage, const EditorPaintInputs& inputs)
{
    // Filled before the scale is applied, so window pixels beyond the scaled design area get the
    // palette background too.
    g.fillAll (juce::Colour (inputs.palette.background));
    g.addTransform (juce::AffineTransform::scale (inputs.designScale));

    // A null image, as on the first paint, is built here and kept in the caller's image for later
    // paints.
    if (backgroundImage.isNull())
        backgroundImage = buildBackgroundImage();

    g.drawImageAt (backgroundImage, 0, 0);
    drawHeader (g, inputs.palette, inputs.outputChannels);
    drawGlassPanels (g);
    drawCaptions (g, inputs.palette, inputs.lfeModeBoxBounds);
    drawSeparators (g);
}

void excludeOpaqueChildren (juce::Graphics& g, const juce::Component& parent)
{
    for (const auto* child : parent.getChildren())
    {
        if (!child->isVisible() || !child->isOpaque() || child->getAlpha() < 1.0f)
            continue;

        // The smallest integer container rounds outward, so a pixel that the transformed bounds
        // only partly cover is left out as well.
        g.excludeClipRegion (
            child->getBounds().toFloat().transformedBy (child->getTransform()).getSmallestIntegerContainer());
    }
}

juce::Rectangle<int> headerRepaintArea (float designScale)
{
    // At design scale 1.25, the 40-unit header becomes 50 pixels high.
    return juce::Rectangle<float> (0.0f, 0.0f, (float) backgroundWidth, headerHeight)
        .transformedBy (juce::AffineTransform::scale (designScale))
        .getSmallestIntegerContainer();
}
