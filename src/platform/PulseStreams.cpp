// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseStreams.h"

#include "Log.h"

#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace pulse {

namespace {

const char* const kClientName = "Tarnwick's Spelling and Word Games";

// Filled by the two callbacks below. They run inside pa_mainloop_dispatch on the thread that
// called countDevices, so no lock is needed.
struct Probe {
    DeviceCounts counts;
    int listsDone = 0;
};

// Called once per sink and then once more with eol nonzero, which marks the end of the list or an
// error and carries no device.
void onSink(pa_context*, const pa_sink_info* info, int eol, void* data) {
    auto* probe = static_cast<Probe*>(data);
    if (eol)
        ++probe->listsDone;
    else if (info)
        ++probe->counts.outputs;
}

// Each sink also offers a monitor source that repeats what it plays. Those name their sink in
// monitor_of_sink and are left out, so a machine with speakers and no microphone counts 0 inputs.
void onSource(pa_context*, const pa_source_info* info, int eol, void* data) {
    auto* probe = static_cast<Probe*>(data);
    if (eol)
        ++probe->listsDone;
    else if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        ++probe->counts.inputs;
}

// The casts narrow the values without checking them, so openStream tests the ranges first. Wave
// files hold 8-bit samples unsigned and 16-bit ones signed, which the two formats follow.
pa_sample_spec specOf(const WaveFormat& format) {
    pa_sample_spec sampleSpec{};
    sampleSpec.format = format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleSpec.rate = uint32_t(format.samplesPerSec);
    sampleSpec.channels = uint8_t(format.channels);
    return sampleSpec;
}

} // namespace

// Runs a private main loop on the calling thread until both device lists have arrived, blocking
// for up to about timeoutMs. Having its own loop and context lets it run on several threads at
// once.
DeviceCounts countDevices(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    Probe probe;
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return {};
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), kClientName);
    bool asked = false, complete = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        // Each turn first looks at the state, then handles events for at most 20 ms (20000
        // microseconds), so the deadline is tested again soon even when the server is silent.
        while (Clock::now() < deadline) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            // The lists can be asked for only once the context is ready, and asked keeps later
            // turns from sending the requests again.
            if (state == PA_CONTEXT_READY && !asked) {
                pa_operation* a = pa_context_get_sink_info_list(context, onSink, &probe);
                pa_operation* b = pa_context_get_source_info_list(context, onSource, &probe);
                // Dropping our reference does not cancel the request; its callback still comes.
                if (a)
                    pa_operation_unref(a);
                if (b)
                    pa_operation_unref(b);
                if (!a || !b)
                    break;
                asked = true;
            }
            // One end mark from the sinks and one from the sources make 2.
            if (probe.listsDone == 2) {
                complete = true;
                break;
            }
            // Wait for the server in short slices so the deadline holds.
            if (pa_mainloop_prepare(loop, 20000) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    // The context works through this loop's API, so the loop goes last.
    pa_mainloop_free(loop);
    // A count broken off halfway is thrown away, so the caller gets an empty result and not, say,
    // outputs without inputs.
    return complete ? probe.counts : DeviceCounts{};
}

std::size_t bytesFor(const WaveFormat& format, int ms) {
    // 20 ms at 44100 Hz is 882 frames, or 3528 bytes with 4-byte frames. The division comes before
    // the frame size so that no frame is split, and at least one frame is returned so that loops
    // stepping by this size move on.
    const std::size_t frames = std::size_t(format.samplesPerSec) * std::size_t(ms) / 1000;
    return std::max<std::size_t>(1, frames) * std::size_t(format.blockAlign());
}

pa_simple* openStream(bool record, const WaveFormat& format, const char* purpose,
                      std::size_t prebufBytes) {
    // Checked before bytesFor and specOf use the values; a channel count above 255 would wrap in
    // the narrow field.
    if ((format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.channels < 1 ||
        format.channels > int(PA_CHANNELS_MAX) || format.samplesPerSec < 1000 ||
        format.samplesPerSec > 192000) {
        qCWarning(logSound) << "no sound: the server takes no" << format.bitsPerSample << "bit,"
                            << format.channels << "channel," << format.samplesPerSec << "Hz sound";
        return nullptr;
    }
    const pa_sample_spec sampleSpec = specOf(format);
    pa_buffer_attr attr;
    // The value -1 in these fields leaves the choice to the server.
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(bytesFor(format, 100));
    // Holding back more than the target length makes no sense, so the request is capped there:
    // with 4-byte frames at 44100 Hz, 20 ms asks for 3528 of 17640 bytes.
    attr.prebuf =
        prebufBytes ? uint32_t(std::min<std::size_t>(prebufBytes, attr.tlength)) : uint32_t(-1);
    attr.minreq = uint32_t(bytesFor(format, 20));
    // Used for recording only, as tlength, prebuf and minreq are for playback.
    attr.fragsize = uint32_t(bytesFor(format, 20));
    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, kClientName, record ? PA_STREAM_RECORD : PA_STREAM_PLAYBACK, nullptr,
                      purpose, &sampleSpec, nullptr, &attr, &error);
    // Without a sound server every sound fails the same way: say so once, not per sound.
    static std::atomic_bool said{false};
    // The exchange lets just one of several failing threads log. A stream that opens clears the
    // flag, so losing the server later is reported again.
    if (!stream && !said.exchange(true))
        qCWarning(logSound) << "no sound:" << purpose << "cannot be"
                            << (record ? "recorded:" : "played:") << pa_strerror(error);
    else if (stream)
        said = false;
    return stream;
}

bool write(pa_simple* stream, const WaveFormat& format, const char* data, std::size_t bytes,
           const std::atomic_bool* cancel) {
    // The cancel flag is looked at between pieces, so the piece size bounds how much more is
    // handed over after a stop. A write blocks while the server's buffer is full.
    const std::size_t piece = bytesFor(format, 20);
    int error = 0;
    for (std::size_t done = 0; done < bytes;) {
        if (cancel && cancel->load())
            return false;
        const std::size_t n = std::min(piece, bytes - done);
        if (pa_simple_write(stream, data + done, n, &error) < 0) {
            qCWarning(logSound) << "sound cut short:" << pa_strerror(error);
            return false;
        }
        done += n;
    }
    return true;
}

void waitPlayed(pa_simple* stream, const std::atomic_bool* cancel, long limitMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    int error = 0;
    // Stands for no earlier reading, so the first latency is not compared with anything.
    pa_usec_t last = pa_usec_t(-1);
    int still = 0;
    while (!(cancel && cancel->load()) && Clock::now() < deadline) {
        // The call returns -1 on failure, and then there is nothing to wait for. Less than 2 ms
        // left counts as heard.
        const pa_usec_t latency = pa_simple_get_latency(stream, &error);
        if (latency == pa_usec_t(-1) || latency < 2000)
            return;
        // Once everything has been heard only the output's own delay is left, and that no
        // longer falls; the drain that follows finishes whatever may still be queued.
        still = last != pa_usec_t(-1) && latency >= last ? still + 1 : 0;
        // Two readings in a row without a fall are needed, so one uneven reading does not end the
        // wait: 60, 40, 35, 35, 35 ms gives 0, 0, 0, 1, 2 and returns.
        if (still >= 2)
            return;
        last = latency;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min<pa_usec_t>(latency, 20000)));
    }
}

// Flags are set and joined job by job, which costs no extra wait: start() has already told all but
// the newest job to stop.
BackgroundJobs::~BackgroundJobs() {
    for (Job& job : jobs_) {
        job.stop->store(true);
        if (job.thread.joinable())
            job.thread.join();
    }
}

// The old job may still be running beside the new one, so jobs must not rely on being alone. The
// list has no lock: start, stop and running belong on one thread.
void BackgroundJobs::start(std::function<void(const std::atomic_bool& stop)> job) {
    stop();
    reap();
    Job& added = jobs_.emplace_back();
    // The thread holds its own shared pointers to the flags and does not touch the list entry. An
    // exception leaving job would end the program.
    added.thread =
        std::thread([job = std::move(job), stop = added.stop, finished = added.finished] {
            job(*stop);
            finished->store(true);
        });
}

void BackgroundJobs::stop() {
    for (Job& job : jobs_)
        job.stop->store(true);
}

bool BackgroundJobs::running() const {
    // Older jobs still winding down do not count.
    return !jobs_.empty() && !jobs_.back().finished->load();
}

void BackgroundJobs::reap() {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->finished->load()) {
            // Destroying a joinable thread ends the program, so it is joined before the erase. As
            // finished is the last thing the thread sets, the join hardly waits.
            it->thread.join();
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace pulse
