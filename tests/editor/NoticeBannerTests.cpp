#include "MouseEventSupport.h"
#include "RenderTestSupport.h"
#include "overlays/NoticeBanner.h"
#include "theme/EditorPainting.h"

#include <gtest/gtest.h>

namespace
{
constexpr float designScale = 1.2f;
const juce::Rectangle<int> bannerBounds (102, 36, 458, 26); // under the preset bar, in design units

// The editor's own painting with the banner as a scaled child, as the editor
// will hold it.
struct EditorWithBanner : juce::Component
{
    EditorWithBanner()
    {
        setSize (888, 720);
        addChildComponent (banner);
        banner.setBounds (bannerBounds);
        banner.setTransform (juce::AffineTransform::scale (designScale));
    }

    ~EditorWithBanner() override
    {
        removeAllChildren();
    }

    void paint (juce::Graphics& g) override
    {
        paintEditor (g, backgroundImage, {themePalette, designScale, 12, {570, 456, 150, 24}});
    }

    juce::Image snapshot()
    {
        return createComponentSnapshot (getLocalBounds(), true, 1.0f);
    }

    NoticeBanner banner;
    juce::Image backgroundImage;
};

struct NoticeBannerFixture : ::testing::Test
{
    EditorWithBanner editor;
    NoticeBanner& banner = editor.banner;
};
} // namespace

TEST_F (NoticeBannerFixture, ShowsItsTextUntilItsTimeIsUpOrItIsClicked)
{
    EXPECT_FALSE (banner.isVisible());

    banner.show ("The preset could not be saved");
    EXPECT_TRUE (banner.isVisible());
    EXPECT_EQ (banner.getText(), "The preset could not be saved");
    EXPECT_TRUE (banner.isTimerRunning());
    EXPECT_EQ (banner.getTimerInterval(), NoticeBanner::showMilliseconds);
    EXPECT_GE (NoticeBanner::showMilliseconds, 3000);
    EXPECT_LE (NoticeBanner::showMilliseconds, 5000);

    banner.timerCallback();
    EXPECT_FALSE (banner.isVisible());
    EXPECT_FALSE (banner.isTimerRunning());

    // A click on the pill hides it at once.
    banner.show ("This preset file cannot be read");
    EXPECT_EQ (banner.getText(), "This preset file cannot be read");
    const auto pillCentre = banner.pillBounds().getCentre();
    ASSERT_TRUE (banner.hitTest ((int) pillCentre.x, (int) pillCentre.y));
    banner.mouseDown (mouseEventOn (banner, pillCentre, juce::ModifierKeys::leftButtonModifier));
    EXPECT_FALSE (banner.isVisible());
    EXPECT_FALSE (banner.isTimerRunning());
}

TEST_F (NoticeBannerFixture, PillFitsTheTextAndLeavesTheRestToThePanner)
{
    banner.show ("Saved");
    const auto shortPill = banner.pillBounds();
    EXPECT_LT (shortPill.getWidth(), 150.0f);
    EXPECT_NEAR (shortPill.getCentreX(), 229.0f, 0.5f);
    EXPECT_FALSE (banner.hitTest (4, 13)) << "a click beside the pill belongs to the panner";
    EXPECT_TRUE (banner.hitTest ((int) shortPill.getCentreX(), 13));

    banner.show (juce::String::repeatedString ("A much longer message ", 8));
    EXPECT_FLOAT_EQ (banner.pillBounds().getWidth(), 457.0f);
    EXPECT_TRUE (banner.hitTest (4, 13));
}

TEST_F (NoticeBannerFixture, ReadableOverTheEditor)
{
    const auto plainEditor = editor.snapshot();
    banner.show ("The name \"a/b\" cannot be used for a preset");
    editor.banner.toFront (false);
    const auto withBanner = editor.snapshot();
    render_test::save (withBanner, "notice_banner");

    const auto pill = (banner.pillBounds() + bannerBounds.getPosition().toFloat()) * designScale;
    const auto pillPixels = pill.getSmallestIntegerContainer();
    EXPECT_GT (render_test::countNear (withBanner, pillPixels, juce::Colour (themePalette.text), 40), 40);

    // The glass darkens what lies under the pill; beside it the editor is untouched.
    const auto inside = withBanner.getPixelAt (pillPixels.getX() + 8, pillPixels.getCentreY());
    const auto under = plainEditor.getPixelAt (pillPixels.getX() + 8, pillPixels.getCentreY());
    EXPECT_NE (inside, under);
    const auto besideArea =
        juce::Rectangle<int> (pillPixels.getRight() + 2, pillPixels.getY(), 40, pillPixels.getHeight());
    EXPECT_TRUE (render_test::sameImages (withBanner, plainEditor, besideArea));

    banner.timerCallback();
    EXPECT_TRUE (render_test::sameImages (editor.snapshot(), plainEditor, plainEditor.getBounds()));
}
