#pragma once

#include "caching/CachedPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A short message in the editor's style (a refused preset name, a preset that
// could not be read, written or deleted) on a small glass pill centred in the
// banner's bounds. A message too long for the banner shortens the name it
// quotes (NoticeText.h). It hides itself after a few seconds, or stays until its
// owner hides it; a click on the pill hides it at once. Clicks beside the pill
// reach what lies underneath.
class NoticeBanner : public juce::Component, private juce::Timer
{
public:
    static constexpr int showMilliseconds = 4000;

    NoticeBanner();
    ~NoticeBanner() override = default;

    // Shows text (in place of any message still showing) for showMilliseconds.
    void show (const juce::String& text);
    // Shows text (in place of any message still showing) until hide, or
    // until the user clicks it away.
    void showUntilHidden (const juce::String& text);
    void hide();

    // Called when the user clicks the message away.
    std::function<void()> onDismissed;

    const juce::String& getText() const noexcept
    {
        return text;
    }

    // The message as the banner shows it, fitted to its width.
    const juce::String& getShownText() const noexcept
    {
        return shownText;
    }

    // The font of the message.
    static juce::Font textFont();

    // Whether the banner is counting down to hiding itself, and for how long.
    using juce::Timer::getTimerInterval;
    using juce::Timer::isTimerRunning;

    // The pill: as wide as the text needs (at most the banner's width), as
    // high as the banner, centred in it.
    juce::Rectangle<float> pillBounds() const;

    // Where the text goes when the pill is as wide as the banner.
    juce::Rectangle<float> textArea() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;

    // Hides the banner when its time is up.
    void timerCallback() override;

private:
    void present (const juce::String& text);
    void fitText();
    void paintPill (juce::Graphics&) const;

    juce::String text;
    juce::String shownText;
    float textWidth = 0.0f;

    // The pill drawn once per message, size and display scale: the banner lies
    // over the panner, which repaints every frame.
    CachedPicture picture;
};
