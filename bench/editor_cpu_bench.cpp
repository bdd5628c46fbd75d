// What an open editor costs its host: the built VST3 loaded through JUCE's
// VST3 hosting, its editor in a window on the screen, and the CPU time of the
// whole process (every thread: the host's, the plug-in's and the audio
// thread) over a few seconds, at rest and while audio plays. Exits with 1 when
// a figure is over its target.
//
// Run by hand under a display, on a machine that is not busy otherwise, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c 2,3 build/tests/bench/editor_cpu_bench
// Options: --seconds N (the length of each measurement, default 5);
// --repeat N (N measurements a phase, one after the other, and their median:
// steadier figures on a machine that others use); --plugin <bundle> (another
// build of the plug-in, e.g. to compare with an earlier one; default the
// bundle built with this program).

#include "DesktopWindowSupport.h"
#include "HostedPluginLoading.h"
#include "TemporaryHome.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int settleMs = 1500; // the first paints, which build what later frames reuse

struct Phase
{
    const char* name;
    double targetPercent; // of one core
    bool withAudio;
};

constexpr Phase phases[] = {{"at rest", 8.0, false}, {"audio playing", 12.0, true}};

double cpuSeconds (clockid_t clock)
{
    timespec now{};
    clock_gettime (clock, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1e-9;
}

// Feeds the plug-in as a host's audio thread does: 512-sample blocks of
// stereo noise, each at the moment it is due at 48 kHz.
class RealTimeFeed
{
public:
    explicit RealTimeFeed (juce::AudioPluginInstance& pluginToFeed) : plugin (pluginToFeed), thread ([this] { run(); })
    {
    }

    ~RealTimeFeed()
    {
        running = false;
        thread.join();
    }

private:
    void run()
    {
        const auto channels = std::max (plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels());
        juce::AudioBuffer<float> buffer (channels, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (1);
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration> (
            std::chrono::duration<double> ((double) blockSize / sampleRate));
        auto due = std::chrono::steady_clock::now();

        while (running)
        {
            buffer.clear();
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, 0.5f * (random.nextFloat() * 2.0f - 1.0f));

            plugin.processBlock (buffer, midi);
            due += period;
            std::this_thread::sleep_until (due);
        }
    }

    juce::AudioPluginInstance& plugin;
    std::atomic<bool> running{true};
    std::thread thread;
};

struct Measurement
{
    double processPercent = 0.0;
    double messageThreadPercent = 0.0;
};

// CPU time used since the start, as a share of the wall-clock time.
class CpuClock
{
public:
    Measurement read() const
    {
        const auto wall = std::chrono::duration<double> (std::chrono::steady_clock::now() - wallStart).count();
        return {100.0 * (cpuSeconds (CLOCK_PROCESS_CPUTIME_ID) - processStart) / wall,
                100.0 * (cpuSeconds (CLOCK_THREAD_CPUTIME_ID) - threadStart) / wall};
    }

private:
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double processStart = cpuSeconds (CLOCK_PROCESS_CPUTIME_ID);
    double threadStart = cpuSeconds (CLOCK_THREAD_CPUTIME_ID); // the message thread's
};

// Runs the phases one after the other from a timer on the message thread, while
// the message loop blocks between events as a host's does (a loop that polls
// would cost time of its own). Each phase has a short warm-up, then its
// measurements, one after the other; the loop stops after the last phase.
class PhaseRunner : private juce::Timer
{
public:
    PhaseRunner (juce::AudioPluginInstance& pluginToRun, int measurementMs, int measurementsPerPhase) :
        plugin (pluginToRun), measurementLength (measurementMs), repeats ((size_t) measurementsPerPhase)
    {
        startTimer (settleMs);
    }

    // For each phase, its measurements in order.
    std::vector<std::vector<Measurement>> results;

private:
    void timerCallback() override
    {
        if (clock != nullptr)
        {
            results.back().push_back (clock->read());
            if (results.back().size() < repeats)
            {
                clock = std::make_unique<CpuClock>();
                return;
            }

            clock.reset();
            feed.reset();
        }
        else if (warmingUp)
        {
            warmingUp = false;
            clock = std::make_unique<CpuClock>();
            startTimer (measurementLength);
            return;
        }

        if (results.size() == std::size (phases))
        {
            stopTimer();
            juce::MessageManager::getInstance()->stopDispatchLoop();
            return;
        }

        if (phases[results.size()].withAudio)
            feed = std::make_unique<RealTimeFeed> (plugin);
        results.emplace_back();
        warmingUp = true;
        startTimer (warmUpMs);
    }

    static constexpr int warmUpMs = 500; // meters and dots under way

    juce::AudioPluginInstance& plugin;
    const int measurementLength;
    const size_t repeats;
    std::unique_ptr<RealTimeFeed> feed;
    std::unique_ptr<CpuClock> clock;
    bool warmingUp = false;
};

// The median of the measurements (of the middle two for an even count).
Measurement medianOf (std::vector<Measurement> measurements)
{
    const auto middle = [&measurements] (auto member)
    {
        std::sort (measurements.begin(),
                   measurements.end(),
                   [member] (const auto& a, const auto& b) { return a.*member < b.*member; });
        const auto n = measurements.size();
        return 0.5 * (measurements[(n - 1) / 2].*member + measurements[n / 2].*member);
    };
    return {middle (&Measurement::processPercent), middle (&Measurement::messageThreadPercent)};
}

// The value that follows an option on the command line; empty without one.
juce::String option (int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (juce::String (argv[i]) == name)
            return argv[i + 1];
    return {};
}

void printLoad()
{
    double load[3] = {};
    if (getloadavg (load, 3) == 3)
        std::printf ("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
}
} // namespace

int main (int argc, char** argv)
{
    const auto secondsOption = option (argc, argv, "--seconds");
    const auto seconds = secondsOption.isEmpty() ? 5 : std::max (1, secondsOption.getIntValue());
    const auto repeatOption = option (argc, argv, "--repeat");
    const auto repeats = repeatOption.isEmpty() ? 1 : std::max (1, repeatOption.getIntValue());
    const auto pluginOption = option (argc, argv, "--plugin");
    const auto bundle = pluginOption.isEmpty() ? hosted_plugin::bundle() : juce::File (pluginOption);
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    desktop_test::openDisplayIgnoringXErrors();
    const TemporaryHome home; // the editor makes its presets folder there

    juce::String error;
    auto plugin = hosted_plugin::load (bundle, sampleRate, blockSize, error);
    if (plugin == nullptr)
    {
        std::printf ("FAIL: %s\n", error.toRawUTF8());
        return 1;
    }
    plugin->prepareToPlay (sampleRate, blockSize);

    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
    if (editor == nullptr)
    {
        std::printf ("FAIL: the plug-in has no editor\n");
        return 1;
    }
    editor->setTopLeftPosition (60, 60);
    editor->setVisible (true);
    editor->addToDesktop (0);
    editor->toFront (false);

    std::printf ("%s\n", bundle.getFullPathName().toRawUTF8());
    printLoad();
    PhaseRunner runner (*plugin, seconds * 1000, repeats);
    juce::MessageManager::getInstance()->runDispatchLoop();

    if (repeats == 1)
        std::printf ("CPU time of the process over %d s with the editor open (%% of one core):\n", seconds);
    else
        std::printf ("CPU time of the process with the editor open, median of %d times %d s (%% of one core):\n",
                     repeats,
                     seconds);
    auto missed = false;
    for (size_t i = 0; i < runner.results.size(); ++i)
    {
        const auto& phase = phases[i];
        const auto figures = medianOf (runner.results[i]);
        const auto passed = figures.processPercent <= phase.targetPercent;
        missed = missed || !passed;
        std::printf ("  %-14s %6.2f %%  (message thread %6.2f %%)  target <= %4.1f %%  %s\n",
                     phase.name,
                     figures.processPercent,
                     figures.messageThreadPercent,
                     phase.targetPercent,
                     passed ? "ok" : "MISSED");
        if (repeats > 1)
        {
            std::printf ("                 each:");
            for (const auto& measurement : runner.results[i])
                std::printf (" %.2f", measurement.processPercent);
            std::printf ("\n");
        }
    }
    printLoad();

    editor.reset();
    plugin->releaseResources();
    plugin.reset();
    return missed ? 1 : 0;
}
