#include "BlurredBackdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int blurRadius = 9;
constexpr int channels = 4; // red, green, blue, alpha; straight (not premultiplied), 0..1

// The blur's working data: one image of W x H pixels in floats, row-major, and
// a scratch image of the same size.
struct BlurBuffers
{
    int width;
    int height;
    std::vector<float> pixels;
    std::vector<float> scratch;
};

// One pass of the box blur, along rows (horizontal) or columns. Each output
// value is the mean of the 19 values centred on it, summed in order; taps
// beyond a line's ends repeat its edge pixel. The result ends in pixels.
void boxBlurPass (BlurBuffers& buffers, bool horizontal)
{
    const auto lineCount = horizontal ? buffers.height : buffers.width;
    const auto length = horizontal ? buffers.width : buffers.height;
    const auto lineStep = horizontal ? buffers.width * channels : channels;
    const auto pixelStep = horizontal ? channels : buffers.width * channels;
    const float* source = buffers.pixels.data();
    float* target = buffers.scratch.data();

    for (int line = 0; line < lineCount; ++line)
    {
        const auto lineStart = line * lineStep;

        for (int j = 0; j < length; ++j)
        {
            float sum[channels] = {0.0f, 0.0f, 0.0f, 0.0f};

            for (int k = -blurRadius; k <= blurRadius; ++k)
            {
                const auto position = std::clamp (j + k, 0, length - 1);
                const float* tap = source + lineStart + position * pixelStep;

                for (int c = 0; c < channels; ++c)
                    sum[c] += tap[c];
            }

            float* out = target + lineStart + j * pixelStep;

            for (int c = 0; c < channels; ++c)
                out[c] = sum[c] / (float) (2 * blurRadius + 1);
        }
    }

    std::swap (buffers.pixels, buffers.scratch);
}

// Reads an ARGB image into the buffers, un-premultiplied.
void readIntoBuffers (const juce::Image& image, BlurBuffers& buffers)
{
    jassert (image.getFormat() == juce::Image::ARGB);
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    auto* out = buffers.pixels.data();

    for (int y = 0; y < buffers.height; ++y)
    {
        for (int x = 0; x < buffers.width; ++x)
        {
            const auto pixel =
                reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y))->getUnpremultiplied();
            *out++ = (float) pixel.getRed() / 255.0f;
            *out++ = (float) pixel.getGreen() / 255.0f;
            *out++ = (float) pixel.getBlue() / 255.0f;
            *out++ = (float) pixel.getAlpha() / 255.0f;
        }
    }
}

// A 0..1 value as a byte, rounded to nearest with halves to even.
juce::uint8 toByte (float value)
{
    if (value <= 0.0f)
        return 0;

    if (value >= 1.0f)
        return 255;

    return (juce::uint8) std::nearbyint (value * 255.0f);
}

juce::uint8 premultiplied (juce::uint8 colour, juce::uint8 alpha)
{
    if (alpha == 255)
        return colour;

    return (juce::uint8) (((unsigned) colour * alpha + 127u) >> 8);
}

juce::Image writeFromBuffers (const BlurBuffers& buffers)
{
    juce::Image image (juce::Image::ARGB, buffers.width, buffers.height, false, juce::NativeImageType());
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    const auto* in = buffers.pixels.data();

    for (int y = 0; y < buffers.height; ++y)
    {
        for (int x = 0; x < buffers.width; ++x)
        {
            const auto red = toByte (in[0]);
            const auto green = toByte (in[1]);
            const auto blue = toByte (in[2]);
            const auto alpha = toByte (in[3]);
            in += channels;

            reinterpret_cast<juce::PixelARGB*> (data.getPixelPointer (x, y))
                ->setARGB (
                    alpha, premultiplied (red, alpha), premultiplied (green, alpha), premultiplied (blue, alpha));
        }
    }

    return image;
}
} // namespace

juce::Image createBlurredBackdrop (const juce::Image& source)
{
    if (source.isNull())
        return {};

    BlurBuffers buffers;
    buffers.width = std::max (1, source.getWidth() / 4);
    buffers.height = std::max (1, source.getHeight() / 4);

    const auto reduced = source.rescaled (buffers.width, buffers.height, juce::Graphics::mediumResamplingQuality)
                             .convertedToFormat (juce::Image::ARGB);

    const auto valueCount = (size_t) buffers.width * (size_t) buffers.height * channels;
    buffers.pixels.assign (valueCount, 0.0f);
    buffers.scratch.assign (valueCount, 0.0f);
    readIntoBuffers (reduced, buffers);

    for (int round = 0; round < 3; ++round)
    {
        boxBlurPass (buffers, true);
        boxBlurPass (buffers, false);
    }

    return writeFromBuffers (buffers);
}
