#include "EditorTestSupport.h"
#include "MouseEventSupport.h"
#include "RenderTestSupport.h"
#include "overlays/NoticeBanner.h"
#include "overlays/NoticeText.h"
#include "presets/UserPresets.h"
#include "theme/EditorPainting.h"
#include "theme/ThemeText.h"

#include <gtest/gtest.h>

namespace
{
constexpr float designScale = 1.2f;
// Where the editor puts the banner, in design units: beside the Keep L/R
// toggle, under the preset bar (held against the real editor below).
const juce::Rectangle<int> bannerBounds (136, 50, 260, 26);
const juce::String ellipsis = juce::String::charToString (0x2026);

// The editor's own painting with the banner as a scaled child, as the editor
// holds it, without the editor's other children.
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

using NoticeInTheEditor = EditorFixture;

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

TEST_F (NoticeInTheEditor, LiesBesideTheKeepLRToggleAndLeavesEachToggleItsClicks)
{
    auto& window = openEditor();
    window.setVisible (true);
    auto& notice = view().notice();
    EXPECT_EQ (notice.getBounds(), bannerBounds) << notice.getBounds().toString();
    EXPECT_EQ (notice.getTransform(), juce::AffineTransform::scale (designScale));

    // Even a message as wide as the banner leaves every toggle to the user.
    notice.show (juce::String::repeatedString ("A much longer message ", 8));
    EXPECT_FLOAT_EQ (notice.pillBounds().getWidth(), (float) notice.getWidth() - 1.0f);
    const std::pair<const char*, juce::Button*> toggles[] = {{"Keep L/R", &view().keepLRToggle()},
                                                             {"Meters", &view().metersToggle()},
                                                             {"Goniometer", &view().goniometerToggle()}};
    for (const auto& [name, toggle] : toggles)
    {
        EXPECT_FALSE (notice.getBounds().intersects (toggle->getBounds())) << name;

        // A click anywhere on the toggle, its edge nearest the banner too, reaches it.
        const auto area = toggle->getLocalBounds().toFloat();
        for (const auto& point :
             {area.getCentre(), area.getCentre().withX (1.0f), area.getCentre().withX (area.getRight() - 1.0f)})
        {
            const auto inWindow = window.getLocalPoint (toggle, point).roundToInt();
            auto* hit = window.getComponentAt (inWindow);
            EXPECT_TRUE (hit == toggle || toggle->isParentOf (hit)) << name << " at " << point.toString();
        }
    }
}

TEST_F (NoticeInTheEditor, CoversNoTextOfThePannerInAnyOutputLayout)
{
    // The panner draws its texts (angle and level labels, the legend) in
    // light greys, lighter than any line of its grid; its speakers, arcs and
    // meters are coloured. Its text is found as such pixels of the window.
    const auto isTextPixel = [] (juce::Colour pixel)
    { return pixel.getBrightness() >= 0.36f && pixel.getSaturation() <= 0.25f; };
    const auto textPixelsIn = [&isTextPixel] (const juce::Image& image, juce::Rectangle<float> windowArea)
    {
        int count = 0;
        const auto area = windowArea.getSmallestIntegerContainer().getIntersection (image.getBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += isTextPixel (image.getPixelAt (x, y)) ? 1 : 0;
        return count;
    };

    const std::pair<const char*, juce::AudioChannelSet> layouts[] = {
        {"7.1.4", juce::AudioChannelSet::create7point1point4()},
        {"7.1.2", juce::AudioChannelSet::create7point1point2()},
        {"7.1", juce::AudioChannelSet::create7point1()},
        {"5.1", juce::AudioChannelSet::create5point1()},
    };
    for (const auto& [name, outputs] : layouts)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (juce::AudioChannelSet::stereo());
        layout.outputBuses.add (outputs);
        ASSERT_TRUE (processor.setBusesLayout (layout)) << name;

        auto& window = openEditor();
        view().tick();
        const auto withoutNotice = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);

        // The search sees the panner's text: the "C" above its circle lies in
        // the strip between the Keep L/R and Meters toggles.
        const auto& keepLR = view().keepLRToggle();
        const auto& meters = view().metersToggle();
        const auto betweenTheToggles =
            juce::Rectangle<int> (keepLR.getRight(), keepLR.getY(), meters.getX() - keepLR.getRight(), 30);
        EXPECT_GT (textPixelsIn (withoutNotice, (betweenTheToggles * designScale).toFloat()), 5) << name;

        // The widest pill, that of a message too long for the banner, covers
        // none of it.
        auto& notice = view().notice();
        notice.show (juce::String::repeatedString ("A much longer message ", 8));
        const auto pill = window.getLocalArea (&notice, notice.pillBounds());
        EXPECT_EQ (textPixelsIn (withoutNotice, pill), 0) << name << ": the notice covers text of the panner";
        closeEditor();
    }
}

TEST_F (NoticeInTheEditor, EveryMessageOfThePresetBarFitsWhole)
{
    openEditor();
    auto& notice = view().notice();

    juce::StringArray messages;
    for (const auto check : {PresetNameCheck::empty,
                             PresetNameCheck::forbiddenCharacter,
                             PresetNameCheck::controlCharacter,
                             PresetNameCheck::leadingDotOrTilde,
                             PresetNameCheck::trailingSpaceOrDot,
                             PresetNameCheck::reservedByWindows})
        messages.add (presetNameMessage (check));
    // Each names the preset; a name of ten letters fits whole.
    for (const auto* reason : {"loaded", "saved", "deleted"})
        messages.add ("The preset \"Late Night\" could not be " + juce::String (reason));

    for (const auto& message : messages)
    {
        notice.show (message);
        EXPECT_EQ (notice.getShownText(), message);
        EXPECT_LE (themeTextWidth (NoticeBanner::textFont(), message), notice.textArea().getWidth()) << message;
    }
}

TEST_F (NoticeInTheEditor, PillFitsTheTextAndLeavesTheRestToThePanner)
{
    auto& window = openEditor();
    window.setVisible (true);
    auto& notice = view().notice();
    const auto componentAt = [&window, &notice] (juce::Point<float> bannerPoint)
    { return window.getComponentAt (window.getLocalPoint (&notice, bannerPoint).roundToInt()); };

    // A short message: a small pill in the middle of the banner; a click
    // beside it reaches the panner underneath.
    notice.show ("Saved");
    const auto shortPill = notice.pillBounds();
    EXPECT_LT (shortPill.getWidth(), 150.0f);
    EXPECT_NEAR (shortPill.getCentreX(), (float) bannerBounds.getWidth() / 2.0f, 0.5f);
    EXPECT_EQ (componentAt (shortPill.getCentre()), &notice);
    EXPECT_EQ (componentAt ({4.0f, 13.0f}), &view().panner()) << "a click beside the pill belongs to the panner";

    // A long one: the pill takes the banner's whole width.
    notice.show (juce::String::repeatedString ("A much longer message ", 8));
    EXPECT_FLOAT_EQ (notice.pillBounds().getWidth(), (float) bannerBounds.getWidth() - 1.0f);
    EXPECT_EQ (componentAt ({4.0f, 13.0f}), &notice);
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

TEST (NoticeText, ALongMessageShortensTheNameItQuotesAndKeepsTheRestWhole)
{
    const auto font = NoticeBanner::textFont();
    const auto width = [&font] (const juce::String& text) { return themeTextWidth (font, text); };
    const juce::String loaded = "The preset \"A very long preset name that goes on and on\" could not be loaded";
    const juce::String head = "The preset \"";
    const juce::String tail = "\" could not be loaded";

    // Fits as it is: unchanged.
    EXPECT_EQ (fitQuotedName (loaded, font, width (loaded)), loaded);

    // Too long: the longest beginning of the name that fits, an ellipsis, the
    // whole sentence after it.
    const auto maxWidth = width (loaded) - 40.0f;
    const auto shortened = fitQuotedName (loaded, font, maxWidth);
    EXPECT_TRUE (shortened.startsWith (head + "A very long")) << shortened;
    EXPECT_TRUE (shortened.endsWith (ellipsis + tail)) << shortened;
    EXPECT_LE (width (shortened), maxWidth);
    const auto kept =
        shortened.fromFirstOccurrenceOf (head, false, false).upToFirstOccurrenceOf (ellipsis, false, false);
    const auto oneMore = juce::String ("A very long preset name that goes on and on").substring (0, kept.length() + 1);
    EXPECT_GT (width (head + oneMore + ellipsis + tail), maxWidth)
        << "a longer beginning would have fitted: " << shortened;

    // A cut after a space keeps no space before the ellipsis.
    const juce::String spaced = "The preset \"aaaa bbbbbbbbbbbb\" could not be saved";
    const auto cutAfterSpace = "The preset \"aaaa" + ellipsis + "\" could not be saved";
    EXPECT_EQ (fitQuotedName (spaced, font, width (cutAfterSpace)), cutAfterSpace);

    // A sentence too long even without its name keeps just the ellipsis
    // between its quotes (drawing then cuts its end).
    EXPECT_EQ (fitQuotedName (loaded, font, 20.0f), head + ellipsis + tail);

    // Nothing quoted, one quote only, or empty quotes: nothing to shorten.
    for (const auto& unquoted : {juce::String ("Please enter a name for the preset."),
                                 juce::String ("A preset name cannot contain / \\ : * ? \" < > |"),
                                 juce::String ("The name \"\" is empty and this sentence is long")})
        EXPECT_EQ (fitQuotedName (unquoted, font, 20.0f), unquoted);
}

TEST_F (NoticeInTheEditor, AMessageAboutAPresetWithALongNameKeepsItsReason)
{
    const juce::String longName = "A very long preset name that goes on and on";
    openEditor();

    // Loading an unreadable file of that name, and saving under that name
    // where no file can be written.
    const struct
    {
        const char* reason;
        std::function<void()> fail;
    } failures[] = {
        {"could not be loaded",
         [&]
         {
             presetsFolder().getChildFile (longName + ".xml").replaceWithText ("not a saved state");
             view().rebuildPresetList();
             view().presetBox().setSelectedId (1, juce::sendNotificationSync);
         }},
        {"could not be saved",
         [&]
         {
             presetsFolder().deleteRecursively();
             presetsFolder().replaceWithText ("a file where the folder belongs");
             view().savePresetNamed (longName);
         }},
    };

    for (const auto& [reason, fail] : failures)
    {
        fail();
        auto& notice = view().notice();
        ASSERT_TRUE (notice.isVisible()) << reason;
        EXPECT_EQ (notice.getText(), "The preset \"" + longName + "\" " + reason);

        const auto shown = notice.getShownText();
        EXPECT_TRUE (shown.startsWith ("The preset \"A very long")) << shown;
        EXPECT_TRUE (shown.endsWith (ellipsis + "\" " + reason)) << shown;
        EXPECT_LE (themeTextWidth (NoticeBanner::textFont(), shown), notice.textArea().getWidth()) << shown;

        if (juce::String (reason).contains ("loaded"))
        {
            // For review: the notice as the user sees it over the editor.
            notice.toFront (false);
            render_test::save (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f),
                               "notice_long_preset_name");
        }
    }
}
