/*
 * Shows a message on a pill. Whenever the message or the size changes, the text is fitted and
 * measured again and the cached picture is invalidated. show starts the timer whose callback hides
 * the banner, and showUntilHidden stops it. A click hides the banner and calls onDismissed, and
 * hitTest takes clicks only on the pill.
 */
#include "NoticeBanner.h"

#include "NoticeText.h"
#include "theme/Theme.h"
#include "theme/ThemeText.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float textPadding = 14.0f;
} // namespace

juce::Font NoticeBanner::textFont()
{
    return makeThemeFont (12.5f, juce::Font::plain);
}

NoticeBanner::NoticeBanner()
{
    // The banner takes clicks itself and passes none to children.
    setInterceptsMouseClicks (true, false);
}

void NoticeBanner::show (const juce::String& newText)
{
    present (newText);
    // Restarting the timer gives each new message the full showMilliseconds.
    startTimer (showMilliseconds);
}

void NoticeBanner::showUntilHidden (const juce::String& newText)
{
    present (newText);
    // Stopping the timer keeps an earlier show from hiding this message.
    stopTimer();
}

void NoticeBanner::present (const juce::String& newText)
{
    text = newText;
    fitText();
    setVisible (true);
    repaint();
}

void NoticeBanner::resized()
{
    fitText();
}

void NoticeBanner::fitText()
{
    const auto font = textFont();
    // Fitting uses the widest text space, so the pill grows with the text up to the banner's
    // width.
    shownText = fitQuotedName (text, font, textArea().getWidth());
    textWidth = themeTextWidth (font, shownText);
    // textWidth sets the pill's width, so the picture must be painted again.
    picture.invalidate();
}

juce::Rectangle<float> NoticeBanner::textArea() const
{
    // The same half-pixel inset as pillBounds, with textPadding on the left and right.
    return getLocalBounds().toFloat().reduced (0.5f).reduced (textPadding, 0.0f);
}

void NoticeBanner::hide()
{
    stopTimer();
    setVisible (false);
}

void NoticeBanner::timerCallback()
{
    hide();
}

void NoticeBanner::mouseDown (const juce::MouseEvent&)
{
    hide();
    if (onDismissed)
        onDismissed();
}

bool NoticeBanner::hitTest (int x, int y)
{
    return pillBounds().contains ((float) x, (float) y);
}

juce::Rectangle<float> NoticeBanner::pillBounds() const
{
    const auto bounds = getLocalBounds().toFloat().reduced (0.5f);
    // The width is the text's rounded up plus padding on each side, capped at the bounds: text
    // 100.3 wide gives 101 + 28 = 129.
    const auto width = std::min (bounds.getWidth(), std::ceil (textWidth) + 2.0f * textPadding);
    return bounds.withSizeKeepingCentre (width, bounds.getHeight());
}

void NoticeBanner::paint (juce::Graphics& g)
{
    // The picture covers the whole banner, and the pixel origin keeps it on the same pixel grid as
    // direct drawing.
    picture.draw (
        g,
        getLocalBounds(),
        [this] (juce::Graphics& pictureGraphics) { paintPill (pictureGraphics); },
        pixelOriginOf (*this, g));
}

void NoticeBanner::paintPill (juce::Graphics& g) const
{
    const auto pill = pillBounds();
    const auto cornerSize = pill.getHeight() * 0.5f;
    drawGlassPanel (g, pill, cornerSize, juce::Colour (0xff1f1f22u), 0.92f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (pill, cornerSize, 0.5f);

    g.setColour (juce::Colour (themePalette.text));
    g.setFont (textFont());
    drawThemeText (g, shownText, pill.reduced (textPadding, 0.0f), juce::Justification::centred, true);
}
