#pragma once

// A real processor with its editor, for tests of the editor window. The
// user's application-data folder (where the presets live) is moved into a
// temporary folder for the fixture's lifetime, so no test touches the real one.

#include "DesktopWindowSupport.h"
#include "EditorInspector.h"
#include "ParameterIds.h"
#include "TemporaryHome.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

// A processor, and an editor of it created on demand.
struct EditorFixture : ::testing::Test
{
    // Dialogs and windows of the editor go onto the desktop.
    EditorFixture()
    {
        desktop_test::openDisplayIgnoringXErrors();
    }

    ~EditorFixture() override
    {
        closeEditor();
    }

    TarnelAudioProcessorEditor& openEditor()
    {
        editor = std::make_unique<TarnelAudioProcessorEditor> (processor);
        inspector = std::make_unique<EditorInspector> (*editor);
        return *editor;
    }

    void closeEditor()
    {
        inspector.reset();
        editor.reset();
    }

    EditorInspector& view()
    {
        return *inspector;
    }

    float parameter (const char* parameterId) const
    {
        return processor.parameters.getRawParameterValue (parameterId)->load();
    }

    void setParameter (const char* parameterId, float value)
    {
        auto* rangedParameter = processor.parameters.getParameter (parameterId);
        rangedParameter->setValueNotifyingHost (rangedParameter->convertTo0to1 (value));
    }

    // Runs the message loop for a moment, so that posted calls are delivered.
    static void runMessageLoop (int milliseconds = 20)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    juce::File presetsFolder() const
    {
        return home.folder.getChildFile (".config/Vantor Audio/Vantor Upmix/Presets");
    }

    TemporaryHome home;
    SimpleGainAudioProcessor processor;
    std::unique_ptr<TarnelAudioProcessorEditor> editor;
    std::unique_ptr<EditorInspector> inspector;
};

// Counts what the processor tells its listeners (and with them the host):
// parameter changes and change gestures, by parameter id.
class HostNotifications : public juce::AudioProcessorListener
{
public:
    explicit HostNotifications (juce::AudioProcessor& processorToWatch) : processor (processorToWatch)
    {
        processor.addListener (this);
    }

    ~HostNotifications() override
    {
        processor.removeListener (this);
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        ++changes[idOf (index)];
        log.add ("set " + idOf (index));
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        ++begins[idOf (index)];
        log.add ("begin " + idOf (index));
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        ++ends[idOf (index)];
        log.add ("end " + idOf (index));
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override
    {
    }

    void clear()
    {
        changes.clear();
        begins.clear();
        ends.clear();
        log.clear();
    }

    std::map<juce::String, int> changes;
    std::map<juce::String, int> begins;
    std::map<juce::String, int> ends;
    juce::StringArray log;

private:
    juce::String idOf (int index) const
    {
        return parameter_ids::all[index];
    }

    juce::AudioProcessor& processor;
};
