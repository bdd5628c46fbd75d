/*
 * Checks createBlurredBackdrop: the size of the reduced image, that a flat opaque colour survives,
 * that the output is repeatable and premultiplied, that a bright spot spreads evenly and fades,
 * that edge pixels repeat past the border, and that transparent input stays transparent. The
 * helpers build filled or seeded random images and read stored pixels through BitmapData, so the
 * checks see premultiplied values rather than the colours getPixelAt returns.
 */
#include "theme/BlurredBackdrop.h"

#include <gtest/gtest.h>

namespace
{
juce::Image filledImage (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    image.clear (image.getBounds(), colour);
    return image;
}

// The raw (premultiplied) pixel of an ARGB image.
juce::PixelARGB rawPixel (const juce::Image& image, int x, int y)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    // Reads the stored pixel itself; getPixelAt would hand back an unpremultiplied colour.
    return *reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y));
}

// Raw red summed over every pixel, used to compare how much brightness two backdrops hold.
juce::int64 totalRed (const juce::Image& image)
{
    juce::int64 sum = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            sum += rawPixel (image, x, y).getRed();

    return sum;
}

juce::Image randomTranslucentImage (int width, int height, juce::int64 seed)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Random random (seed);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()));

    return image;
}
} // namespace

TEST (BlurredBackdrop, IsAQuarterOfTheSourceAtLeastOnePixel)
{
    // A null source gives a null backdrop.
    EXPECT_TRUE (createBlurredBackdrop (juce::Image()).isNull());

    // Each side is divided by four and raised to at least 1: 3 and 7 give 1, 8 gives 2, 888 x 720
    // gives 222 x 180, and 5 x 400 gives 1 x 100.
    const std::tuple<int, int, int, int> cases[] = {
        {3, 3, 1, 1}, {7, 7, 1, 1}, {8, 8, 2, 2}, {888, 720, 222, 180}, {5, 400, 1, 100}};

    for (const auto& [w, h, expectedW, expectedH] : cases)
    {
        const auto backdrop = createBlurredBackdrop (filledImage (w, h, juce::Colours::grey));
        EXPECT_EQ (backdrop.getWidth(), expectedW) << w << " x " << h;
        EXPECT_EQ (backdrop.getHeight(), expectedH) << w << " x " << h;
        EXPECT_EQ (backdrop.getFormat(), juce::Image::ARGB);
    }
}

TEST (BlurredBackdrop, OneOpaqueColourStaysThatColour)
{
    for (const auto argb : {0xff3a7bd5u, 0xff000000u, 0xffffffffu, 0xff050507u})
    {
        // 64 x 48 reduces to 16 x 12; each channel may move by up to 2 levels.
        const auto backdrop = createBlurredBackdrop (filledImage (64, 48, juce::Colour (argb)));

        for (int y = 0; y < backdrop.getHeight(); ++y)
        {
            for (int x = 0; x < backdrop.getWidth(); ++x)
            {
                const auto pixel = backdrop.getPixelAt (x, y);
                // The framework's rescaling leaves a few edge pixels at alpha 254.
                ASSERT_GE (pixel.getAlpha(), 254) << x << ", " << y;
                ASSERT_NEAR (pixel.getRed(), juce::Colour (argb).getRed(), 2);
                ASSERT_NEAR (pixel.getGreen(), juce::Colour (argb).getGreen(), 2);
                ASSERT_NEAR (pixel.getBlue(), juce::Colour (argb).getBlue(), 2);
            }
        }
    }
}

TEST (BlurredBackdrop, IsDeterministicAndPremultiplied)
{
    const auto source = randomTranslucentImage (200, 120, 42);
    const auto first = createBlurredBackdrop (source);
    const auto second = createBlurredBackdrop (source);

    for (int y = 0; y < first.getHeight(); ++y)
    {
        for (int x = 0; x < first.getWidth(); ++x)
        {
            const auto a = rawPixel (first, x, y);
            const auto b = rawPixel (second, x, y);
            // Two runs over one source must match bit for bit, and no colour channel may exceed
            // alpha, as premultiplied storage requires.
            ASSERT_EQ (a.getNativeARGB(), b.getNativeARGB()) << x << ", " << y;
            ASSERT_LE (a.getRed(), a.getAlpha());
            ASSERT_LE (a.getGreen(), a.getAlpha());
            ASSERT_LE (a.getBlue(), a.getAlpha());
        }
    }
}

TEST (BlurredBackdrop, SpreadsABrightSpotEvenly)
{
    // A white block becomes the 9 x 9 pixels 12..20 of the reduced image,
    // centred on (16, 16).
    auto source = filledImage (132, 132, juce::Colours::black);
    source.clear ({48, 48, 36, 36}, juce::Colours::white);
    const auto backdrop = createBlurredBackdrop (source);
    ASSERT_EQ (backdrop.getWidth(), 33);

    const auto red = [&] (int x, int y) { return (int) rawPixel (backdrop, x, y).getRed(); };
    // A red below 128 at the centre means the white was spread over many pixels; equal readings
    // five pixels away along both axes show the blur treats them alike.
    EXPECT_LT (red (16, 16), 128);              // the spot is spread far
    EXPECT_GT (red (16, 16), red (16 + 8, 16)); // and fades with distance
    EXPECT_GT (red (16 + 8, 16), 0);
    EXPECT_EQ (red (16 - 5, 16), red (16 + 5, 16)); // symmetrically
    EXPECT_EQ (red (16, 16 - 5), red (16, 16 + 5));
    EXPECT_EQ (red (16 + 5, 16), red (16, 16 + 5));
}

TEST (BlurredBackdrop, EdgePixelsAreRepeatedBeyondTheBorder)
{
    // The same bright block on the border of the reduced image and one step
    // inside it: the border copy is counted again for every tap past the edge.
    const auto blurredWithBlockAt = [] (int reducedX)
    {
        auto source = filledImage (64, 64, juce::Colours::black);
        // A 4-pixel-wide block at source x reducedX * 4 fills exactly one column, 0 or 1, of the
        // 16 x 16 backdrop.
        source.clear ({reducedX * 4, 16, 4, 32}, juce::Colours::white);
        return totalRed (createBlurredBackdrop (source));
    };

    EXPECT_GT (blurredWithBlockAt (0), blurredWithBlockAt (1));
}

TEST (BlurredBackdrop, TransparentStaysTransparent)
{
    const auto backdrop = createBlurredBackdrop (filledImage (40, 40, juce::Colours::transparentBlack));

    for (int y = 0; y < backdrop.getHeight(); ++y)
        for (int x = 0; x < backdrop.getWidth(); ++x)
            ASSERT_EQ (rawPixel (backdrop, x, y).getNativeARGB(), 0u);
}
