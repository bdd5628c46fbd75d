// Controls that keep a picture of themselves (the toggles and the LFE box over
// the panner): they look as they look when they paint themselves, and are
// painted again only when they change.

#include "RenderTestSupport.h"
#include "caching/CachedComponentPicture.h"
#include "theme/LookAndFeel.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A toggle as the editor places it: in design units under a scale of 1.2,
// at a position that falls between two pixels.
struct ToggleInWindow
{
    ToggleInWindow()
    {
        window.setLookAndFeel (&lookAndFeel);
        window.setSize (200, 60);
        window.addAndMakeVisible (toggle);
        toggle.setBounds (8, 7, 104, 26);
        toggle.setTransform (juce::AffineTransform::scale (1.2f));
        toggle.setToggleState (true, juce::dontSendNotification);
    }

    ~ToggleInWindow()
    {
        window.setLookAndFeel (nullptr);
    }

    juce::Image render()
    {
        return render_test::renderOver (
            juce::Colour (0xff202024u), 200, 60, [this] (juce::Graphics& g) { window.paintEntireComponent (g, true); });
    }

    int picturePaints() const
    {
        return dynamic_cast<const CachedComponentPicture&> (*toggle.getCachedComponentImage())
            .getPicture()
            .getPaintCount();
    }

    vantor::LookAndFeel lookAndFeel;
    juce::Component window;
    juce::ToggleButton toggle{"Meters"};
};
} // namespace

TEST (CachedComponentPicture, LooksAsTheComponentPaintingItself)
{
    ToggleInWindow direct, cached;
    cached.toggle.setCachedComponentImage (new CachedComponentPicture (cached.toggle));

    const auto expected = direct.render();
    for (int frame = 0; frame < 2; ++frame)
    {
        const auto image = cached.render();
        // The picture is blended where the toggle's own shapes were blended one
        // by one, which rounds a level differently here and there.
        EXPECT_EQ (render_test::countNear (image, image.getBounds(), juce::Colours::transparentBlack, 0), 0);
        int clearlyDiffering = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                clearlyDiffering += render_test::near (image.getPixelAt (x, y), expected.getPixelAt (x, y), 3) ? 0 : 1;
        EXPECT_EQ (clearlyDiffering, 0) << "frame " << frame;
    }
}

TEST (CachedComponentPicture, DrawsAtTheComponentsOpacity)
{
    ToggleInWindow direct, cached;
    cached.toggle.setCachedComponentImage (new CachedComponentPicture (cached.toggle));
    for (auto* window : {&direct, &cached})
        window->toggle.setAlpha (0.4f);

    const auto expected = direct.render();
    const auto image = cached.render();
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_TRUE (render_test::near (image.getPixelAt (x, y), expected.getPixelAt (x, y), 3)) << x << ", " << y;
}

TEST (CachedComponentPicture, IsPaintedAgainOnlyWhenTheComponentChanges)
{
    ToggleInWindow window;
    window.toggle.setCachedComponentImage (new CachedComponentPicture (window.toggle));

    const std::tuple<const char*, std::function<void()>, int> steps[] = {
        {"first frame", [] {}, 1},
        {"the window repainted", [&] { window.window.repaint(); }, 1},
        {"switched off", [&] { window.toggle.setToggleState (false, juce::dontSendNotification); }, 2},
        {"disabled", [&] { window.toggle.setEnabled (false); }, 3},
        {"another text", [&] { window.toggle.setButtonText ("Levels"); }, 4},
        {"a new look", [&] { window.window.sendLookAndFeelChange(); }, 5},
        {"another scale", [&] { window.toggle.setTransform (juce::AffineTransform::scale (1.5f)); }, 6},
    };

    for (const auto& [name, step, expectedPaints] : steps)
    {
        SCOPED_TRACE (name);
        step();
        for (int frame = 0; frame < 3; ++frame)
            window.render();
        EXPECT_EQ (window.picturePaints(), expectedPaints);
    }
}
