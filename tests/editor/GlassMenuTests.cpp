/*
 * Checks the glass popup-menu look-and-feel: item sizes, the menu options it builds with and
 * without a parent, and the background it paints. That background is a blurred snapshot of the
 * part of the parent under the menu window, or a plain translucent panel when there is no parent
 * or no window. The fixture points a look-and-feel at a parent that is red on the left and blue on
 * the right. Tests call getGlassMenuOptions to capture the snapshot and preparePopupMenuWindow to
 * hand over the window, then paint and read which colour dominates. Two tests open real framework
 * menus headlessly, then close them with a short dispatch loop.
 */
#include "JuceCompat.h"
#include "RenderTestSupport.h"
#include "theme/GlassMenuLnf.h"

#include <gtest/gtest.h>

#include <cmath>

using render_test::describe;
using render_test::near;

namespace
{
// An editor-sized parent: red on its left half, blue on its right half.
struct TwoColourParent : juce::Component
{
    TwoColourParent()
    {
        // 888 x 720 is four times the 222 x 180 snapshot expected below, so the blurred snapshot
        // is taken at a quarter of the parent's size in each direction.
        setSize (888, 720);
    }

    void paint (juce::Graphics& g) override
    {
        // Blue fills everything first and red then covers the left half, putting the boundary at x
        // 444 for the background tests to straddle.
        g.fillAll (juce::Colour (0xff2040e0u));
        g.setColour (juce::Colour (0xffe02020u));
        g.fillRect (getLocalBounds().withWidth (getWidth() / 2));
    }
};

// A look-and-feel whose menus open inside the parent, detached before the
// parent's children go.
struct GlassMenuFixture : ::testing::Test
{
    GlassMenuFixture()
    {
        // Set before any test asks for options, because options and snapshots are built from this
        // parent.
        lnf.parentComponent = &parent;
    }

    TwoColourParent parent;
    GlassMenuLnf lnf;
};

// Renders only the background into a width x height image, so a test can read what would show
// behind a menu at any point.
juce::Image paintMenuBackground (GlassMenuLnf& lnf, int width, int height, const juce::PopupMenu::Options& options)
{
    return render_test::render (
        width, height, [&] (juce::Graphics& g) { lnf.drawPopupMenuBackgroundWithOptions (g, width, height, options); });
}
} // namespace

TEST (GlassMenu, IdealItemSizesAreTheThemeSizesTimesOnePointTwo)
{
    GlassMenuLnf lnf;
    const auto textWidth = [&] (float fontHeight)
    { return (int) std::ceil (juce_compat::stringWidth (makeThemeFont (fontHeight, 0), "Delete preset")); };
    // Rounds to the nearest integer, so 1.2 * 13 = 15.6 becomes 16 and 1.2 * 25 gives 30.
    const auto scaled = [] (int size) { return (int) std::nearbyint (1.2 * size); };

    struct Case
    {
        bool isSeparator;
        int standardHeight;
        int width, height;
    };

    // A separator is 60 x 12 with no standard height and 60 x 2 with one. An item is its text
    // width plus padding, scaled by 1.2. With standard height 0 the padding is 40 and the height
    // 24. Height 25 gives padding 50 and height 30. Height 13 gives padding 26, a font of 10 and
    // height 16 (15.6 rounded).
    const Case cases[] = {
        {true, 0, 60, 12},
        {true, 25, 60, 2},
        {false, 0, scaled (textWidth (15.6f) + 40), 24},
        {false, 25, scaled (textWidth (15.6f) + 50), 30},
        {false, 13, scaled (textWidth (10.0f) + 26), 16}, // the font shrinks to 13 / 1.3
    };

    for (const auto& c : cases)
    {
        // Starting at -1 makes the test fail if the method leaves either output unset.
        int width = -1, height = -1;
        lnf.getIdealPopupMenuItemSize ("Delete preset", c.isSeparator, c.standardHeight, width, height);
        EXPECT_EQ (width, c.width) << c.isSeparator << ", " << c.standardHeight;
        EXPECT_EQ (height, c.height) << c.isSeparator << ", " << c.standardHeight;
    }

    // The menu font is 15.6 high, the same height used for the text width of the default items
    // above.
    EXPECT_FLOAT_EQ (lnf.getPopupMenuFont().getHeight(), 15.6f);
}

// With no parentComponent, the options carry only the target. No snapshot is made, even when
// captureParentSnapshot is called directly, so the menu opens where the framework puts it.
TEST (GlassMenu, WithoutParentMenusOpenAsTheFrameworkPlacesThem)
{
    GlassMenuLnf lnf;
    juce::TextButton target;
    const auto options = lnf.getGlassMenuOptions (&target);
    EXPECT_EQ (options.getTargetComponent(), &target);
    EXPECT_EQ (options.getParentComponent(), nullptr);
    EXPECT_TRUE (lnf.getBlurredSnapshot().isNull());

    lnf.captureParentSnapshot();
    EXPECT_TRUE (lnf.getBlurredSnapshot().isNull());
}

TEST_F (GlassMenuFixture, OptionsOpenInsideTheParentOverAFreshSnapshot)
{
    juce::TextButton target;
    parent.addAndMakeVisible (target);
    const auto options = lnf.getGlassMenuOptions (&target);
    EXPECT_EQ (options.getTargetComponent(), &target);
    EXPECT_EQ (options.getParentComponent(), &parent);
    // 222 x 180 is the 888 x 720 parent reduced by four in each direction.
    EXPECT_EQ (lnf.getBlurredSnapshot().getWidth(), 222);
    EXPECT_EQ (lnf.getBlurredSnapshot().getHeight(), 180);

    juce::ComboBox box;
    box.setBounds (570, 456, 150, 24);
    parent.addAndMakeVisible (box);
    juce::Label label;
    label.setSize (130, 24);
    // The combo box options use the box as the target, its width 150 as the minimum width, its
    // height 24 as the item height, and a single column.
    const auto boxOptions = lnf.getOptionsForComboBoxPopupMenu (box, label);
    EXPECT_EQ (boxOptions.getTargetComponent(), &box);
    EXPECT_EQ (boxOptions.getParentComponent(), &parent);
    EXPECT_EQ (boxOptions.getMinimumWidth(), 150);
    EXPECT_EQ (boxOptions.getStandardItemHeight(), 24);
    EXPECT_EQ (boxOptions.getMaximumNumColumns(), 1);

    // The button and box are locals that are destroyed before the fixture's parent, so they are
    // detached here to leave the parent no pointers to destroyed children.
    parent.removeAllChildren();
}

TEST_F (GlassMenuFixture, BackgroundShowsTheBlurredParentBehindTheMenu)
{
    // A menu window straddling the parent's red/blue boundary at x 444.
    juce::Component window;
    window.setBounds (384, 100, 120, 160);
    parent.addChildComponent (window);
    const auto options = lnf.getGlassMenuOptions (nullptr);
    // Hands the window to the look-and-feel, which places the background by the window's position
    // within the snapshot.
    lnf.preparePopupMenuWindow (window);

    const auto image = render_test::render (
        120,
        160,
        [&] (juce::Graphics& g)
        {
            lnf.drawPopupMenuBackgroundWithOptions (g, 120, 160, options);
            lnf.drawPopupMenuSectionHeader (g, {0, 8, 120, 24}, "Presets");
            // In JUCE's argument order (separator, active, highlighted, ticked, submenu), this
            // draws an active highlighted item. Next comes an active separator, then an inactive
            // ticked item.
            lnf.drawPopupMenuItem (
                g, {0, 32, 120, 30}, false, true, true, false, false, "Shortcuts", {}, nullptr, nullptr);
            lnf.drawPopupMenuItem (g, {0, 62, 120, 12}, true, true, false, false, false, {}, {}, nullptr, nullptr);
            lnf.drawPopupMenuItem (
                g, {0, 74, 120, 30}, false, false, false, true, false, "Delete preset", {}, nullptr, nullptr);
        });
    render_test::save (image, "glass_menu");

    // Window x 10 lies at parent x 394, on the red side of 444, and window x 110 lies at parent x
    // 494, on the blue side. So each sample should be dominated by the colour behind it.
    const auto left = image.getPixelAt (10, 130);
    const auto right = image.getPixelAt (110, 130);
    EXPECT_GT (left.getRed(), left.getBlue() + 20) << describe (left);
    EXPECT_GT (right.getBlue(), right.getRed() + 20) << describe (right);
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // rounded corner

    // The highlighted item: blue from x 6 to 114, white text from x 16.
    const auto highlight = image.getPixelAt (8, 47);
    EXPECT_TRUE (near (highlight, juce::Colour (0xff0a64d8u), 2)) << describe (highlight);
    EXPECT_GT (render_test::countNear (image, {16, 32, 80, 30}, juce::Colours::white, 40), 10);
    // No highlight blue appears in the first five columns, so the highlight is inset from the
    // item's left edge.
    EXPECT_EQ (render_test::countNear (image, {0, 32, 5, 30}, juce::Colour (0xff0a64d8u), 10), 0);

    parent.removeAllChildren();
}

TEST_F (GlassMenuFixture, BackgroundFollowsTheNewestWindowAndFallsBackWithoutOne)
{
    // The options are made before any window exists. The background still follows whichever window
    // was prepared most recently.
    const auto options = lnf.getGlassMenuOptions (nullptr);
    auto first = std::make_unique<juce::Component>();
    first->setBounds (10, 100, 100, 100); // over red
    parent.addChildComponent (*first);
    lnf.preparePopupMenuWindow (*first);
    // first is destroyed after being prepared and is then replaced by second, so the background
    // must read the blue area behind second.
    first.reset();

    juce::Component second;
    second.setBounds (700, 100, 100, 100); // over blue
    parent.addChildComponent (second);
    lnf.preparePopupMenuWindow (second);

    const auto overBlue = paintMenuBackground (lnf, 100, 100, options).getPixelAt (50, 50);
    EXPECT_GT (overBlue.getBlue(), overBlue.getRed() + 20) << describe (overBlue);

    // Once its window is gone, or for options without a parent, the plain
    // glass panel is drawn.
    const auto plainGlass = juce::Colour (popupMenuColour).withAlpha (0.9f);
    const auto fallbackWithoutParent =
        paintMenuBackground (lnf, 100, 100, juce::PopupMenu::Options()).getPixelAt (50, 50);
    EXPECT_TRUE (near (fallbackWithoutParent, plainGlass, 2)) << describe (fallbackWithoutParent);

    // second is removed, then a third window is prepared and deleted. The newest window handed
    // over therefore no longer exists, and the plain panel must be drawn instead.
    parent.removeChildComponent (&second);
    {
        juce::Component* deleted = new juce::Component();
        lnf.preparePopupMenuWindow (*deleted);
        delete deleted;
    }
    const auto fallbackWithoutWindow = paintMenuBackground (lnf, 100, 100, options).getPixelAt (50, 50);
    EXPECT_TRUE (near (fallbackWithoutWindow, plainGlass, 2)) << describe (fallbackWithoutWindow);
}

TEST (GlassMenu, PlainThemeMenuItemsAndSeparators)
{
    vantor::LookAndFeel lnf;

    // A separator 16 wide or less draws nothing; a wider one a 1-high line.
    for (const auto& [width, expectVisible] : {std::pair<int, bool> (16, false), std::pair<int, bool> (17, true)})
    {
        const auto image = render_test::render (
            40,
            10,
            [&] (juce::Graphics& g) {
                lnf.drawPopupMenuItem (g, {0, 0, width, 10}, true, true, false, false, false, {}, {}, nullptr, nullptr);
            });
        EXPECT_EQ (render_test::countVisible (image, image.getBounds()) > 0, expectVisible) << width;
        // The top five rows stay empty in both cases, so a drawn separator line lies in the lower
        // half of the 10-high item.
        EXPECT_EQ (render_test::countVisible (image, {0, 0, 40, 5}), 0);
    }

    // A ticked item shows a faint white wash; an inactive highlighted item is not highlighted.
    const auto ticked = render_test::render (
        100,
        24,
        [&] (juce::Graphics& g) {
            // Draws an inactive item that is both highlighted and ticked. The only fill is the
            // 0x17-alpha wash, which shows that inactive items get no highlight.
            lnf.drawPopupMenuItem (g, {0, 0, 100, 24}, false, false, true, true, false, {}, {}, nullptr, nullptr);
        });
    const auto wash = ticked.getPixelAt (50, 12);
    EXPECT_EQ (wash.getAlpha(), 0x17);
    EXPECT_EQ (ticked.getPixelAt (3, 12).getAlpha(), 0); // 5 units inside the item's left edge

    const auto menu =
        render_test::render (120, 80, [&] (juce::Graphics& g) { lnf.drawPopupMenuBackground (g, 120, 80); });
    render_test::save (menu, "plain_menu_background");
    // The plain menu background is the popup colour at 90% alpha, the same panel the glass
    // look-and-feel falls back to.
    EXPECT_TRUE (near (menu.getPixelAt (60, 40), juce::Colour (popupMenuColour).withAlpha (0.9f), 2));
}

TEST_F (GlassMenuFixture, RealMenuOpensInsideTheParentAsGlass)
{
    // The framework's own menu, opened from a button of the parent.
    juce::TextButton target ("settings");
    target.setBounds (702, 6, 28, 28);
    parent.addAndMakeVisible (target);
    parent.setLookAndFeel (&lnf);

    juce::PopupMenu menu;
    menu.setLookAndFeel (&lnf);
    menu.addItem (3, "Shortcuts" + juce::String::charToString (0x2026));
    menu.addSeparator();
    menu.addItem (1, "Delete preset", false);

    int result = -1;
    // The window is made at once; without a focused window (headless) the
    // framework closes it again on its first timer tick, so look at it now.
    menu.showMenuAsync (lnf.getGlassMenuOptions (&target), [&result] (int chosen) { result = chosen; });

    juce::Component* window = nullptr;

    // The menu window is a child of the parent other than the target; if there were several, the
    // last one is kept.
    for (auto* child : parent.getChildren())
        if (child != &target)
            window = child;

    ASSERT_NE (window, nullptr) << "the menu window is not a child of the parent";
    EXPECT_TRUE (lnf.getBlurredSnapshot().isValid());

    const auto snapshot = parent.createComponentSnapshot (parent.getLocalBounds(), true, 1.0f);
    render_test::save (snapshot, "glass_menu_in_parent");
    // Shrinking the window bounds by 12 keeps the samples off the rounded corners and rim. Any
    // pixel within 6 of the plain blue or red then means the parent shows through unblurred.
    const auto menuArea = window->getBounds().reduced (12);
    const auto plainParent = render_test::countNear (snapshot, menuArea, juce::Colour (0xff2040e0u), 6) +
                             render_test::countNear (snapshot, menuArea, juce::Colour (0xffe02020u), 6);
    EXPECT_EQ (plainParent, 0) << "the menu area shows the parent unfrosted";

    // Outside its rounded corners the (blue) parent shows through, never a
    // light fill of the window's own.
    EXPECT_FALSE (window->isOpaque());
    // The target sits at x 702, over the blue half, so the window's top-left pixel outside the
    // rounded corner should be clearly blue.
    const auto corner = snapshot.getPixelAt (window->getX(), window->getY());
    EXPECT_GT (corner.getBlue(), 2 * corner.getRed()) << describe (corner);

    juce::PopupMenu::dismissAllActiveMenus();
    // Runs the message loop so that the dismissal delivers its asynchronous callback before result
    // is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    EXPECT_EQ (result, 0);

    parent.setLookAndFeel (nullptr);
    parent.removeAllChildren();
}

TEST_F (GlassMenuFixture, ComboBoxListIsAtLeastAsWideAsTheScaledBox)
{
    // A box laid out in design units and scaled by 1.2, as the editor's boxes are.
    juce::ComboBox box;
    box.addItemList ({"Off", "Low", "Full"}, 1);
    box.setSelectedId (1, juce::dontSendNotification);
    box.setBounds (570, 456, 150, 24);
    // Scaling by 1.2 makes the 150-wide box 180 wide in the parent's coordinates, which the
    // assertion below confirms.
    box.setTransform (juce::AffineTransform::scale (1.2f));
    parent.addAndMakeVisible (box);
    parent.setLookAndFeel (&lnf);
    const auto boxInParent = parent.getLocalArea (&box, box.getLocalBounds());
    ASSERT_GE (boxInParent.getWidth(), 180);

    juce::Label label;
    label.setSize (130, 24);
    // The minimum list width is the box's width as drawn in the parent after scaling, not its
    // unscaled 150.
    EXPECT_EQ (lnf.getOptionsForComboBoxPopupMenu (box, label).getMinimumWidth(), boxInParent.getWidth());

    // The framework's own list, opened by the box: from its left edge, next
    // to it or over it (where depends on the framework's version and on the
    // room below), and no narrower than the box shows.
    box.showPopup();
    juce::Component* window = nullptr;

    for (auto* child : parent.getChildren())
        if (child != &box)
            window = child;

    ASSERT_NE (window, nullptr) << "the list is not a child of the parent";
    EXPECT_GE (window->getWidth(), boxInParent.getWidth());
    EXPECT_EQ (window->getX(), boxInParent.getX());
    // The list must touch or overlap the box's vertical span within a pixel, which allows it to
    // open below, above or over the box.
    EXPECT_TRUE (window->getY() <= boxInParent.getBottom() + 1 && window->getBottom() >= boxInParent.getY() - 1)
        << window->getBounds().toString() << " against the box at " << boxInParent.toString();

    juce::PopupMenu::dismissAllActiveMenus();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    parent.setLookAndFeel (nullptr);
    parent.removeAllChildren();
}
