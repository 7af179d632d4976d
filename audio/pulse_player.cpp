#include "audio/pulse_player.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "sound/sky_synth.h"

namespace audio {

namespace {

constexpr std::uint32_t kFrameBytes = sound::kChannels * sizeof(float);
constexpr std::uint32_t kBlockBytes = PulsePlayer::kBlockFrames * kFrameBytes;
constexpr int kFadeOutBlocks = 2;
// How long the last, faded blocks are given to reach the sink as the sound
// stops: what the stream buffers, and the fade. Waiting for a drain's
// answer instead took up to half a second on a null sink.
constexpr int kFadeOutMs = kFadeOutBlocks * PulsePlayer::kBlockFrames * 1000 / sound::kSampleRate;
constexpr auto kLastBlocksWait = std::chrono::milliseconds(PulsePlayer::kTargetMs + 2 * kFadeOutMs);

constexpr std::uint32_t bytesFor(int milliseconds)
{
    return static_cast<std::uint32_t>(sound::kSampleRate / 1000 * milliseconds) * kFrameBytes;
}

// The context and its stream, taken down in the order libpulse asks for.
struct Connection {
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
    }

    bool good() const
    {
        return PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) &&
               (!stream || PA_STREAM_IS_GOOD(pa_stream_get_state(stream)));
    }
    bool ready() const
    {
        return pa_context_get_state(context) == PA_CONTEXT_READY &&
               (!stream || pa_stream_get_state(stream) == PA_STREAM_READY);
    }
};

// Small requests, a short target and a latency the server adjusts its own
// to: what is written is heard a block and a target later.
pa_buffer_attr lowLatency()
{
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = bytesFor(PulsePlayer::kTargetMs);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = kBlockBytes;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return attr;
}

void fadeOut(std::vector<float>& block, int step, int steps)
{
    const int frames = PulsePlayer::kBlockFrames;
    for (int f = 0; f < frames; ++f) {
        float gain =
            1.0f - static_cast<float>(step * frames + f + 1) / static_cast<float>(steps * frames);
        block[2 * f] *= gain;
        block[2 * f + 1] *= gain;
    }
}

}  // namespace

PulsePlayer::PulsePlayer(SkyMailbox& mailbox, PlayerReport report)
    : mailbox_(mailbox),
      report_(std::move(report)),
      loop_(pa_mainloop_new()),
      thread_([this] { run(); })
{
}

// The wake-up ends the wait the loop is in; one it misses, the loop's
// bounded waits make up for.
PulsePlayer::~PulsePlayer()
{
    stopping_ = true;
    if (loop_)
        pa_mainloop_wakeup(loop_);
    thread_.join();
    if (loop_)
        pa_mainloop_free(loop_);
}

std::unique_ptr<SoundPlayer> PulsePlayer::make(SkyMailbox& mailbox, PlayerReport report)
{
    return std::make_unique<PulsePlayer>(mailbox, std::move(report));
}

namespace {

// The owner's wake-up can be lost: each pass of the loop begins by draining
// the loop's wake-up pipe, so a stop that comes after the player last looked
// and before the pass begins wakes nothing. No pass waits longer than this,
// so the player sees the stop soon all the same.
constexpr int kLongestWaitUs = 100'000;

// One pass of the loop that waits at most `timeoutUs`. False when the loop
// failed.
bool iterate(pa_mainloop* loop, int timeoutUs = kLongestWaitUs)
{
    if (pa_mainloop_prepare(loop, timeoutUs) < 0 || pa_mainloop_poll(loop) < 0)
        return false;
    return pa_mainloop_dispatch(loop) >= 0;
}

bool waitUntilReady(pa_mainloop* loop, const Connection& c, const std::atomic<bool>& stopping)
{
    while (!stopping && c.good()) {
        if (c.ready())
            return true;
        if (!iterate(loop))
            return false;
    }
    return false;
}

// The server's own autospawn is refused: the program never starts a
// server, it plays on the one the desktop runs.
bool connect(pa_mainloop* loop, Connection& c, const std::atomic<bool>& stopping)
{
    c.context = pa_context_new(pa_mainloop_get_api(loop), "Veltrisa");
    if (!c.context || pa_context_connect(c.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    if (!waitUntilReady(loop, c, stopping))
        return false;
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32LE, sound::kSampleRate, sound::kChannels};
    c.stream = pa_stream_new(c.context, "Veltrisa", &sampleFormat, nullptr);
    if (!c.stream)
        return false;
    const pa_buffer_attr attr = lowLatency();
    if (pa_stream_connect_playback(c.stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0)
        return false;
    return waitUntilReady(loop, c, stopping);
}

// Blocks rendered from the newest sky the mailbox holds.
struct Blocks {
    explicit Blocks(SkyMailbox& from) : mailbox(from) {}

    SkyMailbox& mailbox;
    sound::SkySynth synth;
    std::vector<float> block = std::vector<float>(PulsePlayer::kBlockFrames * sound::kChannels);

    void render()
    {
        if (mailbox.take())
            synth.hear(mailbox.current());
        synth.render(block.data(), PulsePlayer::kBlockFrames);
    }
};

// Writes only where the server has room, so a write never waits; the loop
// sleeps until the server asks for more or the owner stops it. False when
// the stream was lost.
bool playUntilStopped(pa_mainloop* loop, const Connection& c, Blocks& blocks,
                      const std::atomic<bool>& stopping)
{
    while (!stopping) {
        std::size_t room = pa_stream_writable_size(c.stream);
        if (!c.good() || room == static_cast<std::size_t>(-1))
            return false;
        if (room >= kBlockBytes) {
            blocks.render();
            if (pa_stream_write(c.stream, blocks.block.data(), kBlockBytes, nullptr, 0,
                                PA_SEEK_RELATIVE) < 0)
                return false;
        } else if (!iterate(loop)) {
            return false;
        }
    }
    return true;
}

// The sound ends in a short fade, not a cut, and the last blocks are heard
// before the stream goes.
void fadeOutAndDrain(pa_mainloop* loop, const Connection& c, Blocks& blocks)
{
    for (int step = 0; step < kFadeOutBlocks; ++step) {
        blocks.render();
        fadeOut(blocks.block, step, kFadeOutBlocks);
        pa_stream_write(c.stream, blocks.block.data(), kBlockBytes, nullptr, 0, PA_SEEK_RELATIVE);
    }
    const auto end = std::chrono::steady_clock::now() + kLastBlocksWait;
    for (auto now = std::chrono::steady_clock::now(); now < end && c.good();
         now = std::chrono::steady_clock::now()) {
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - now);
        if (!iterate(loop, static_cast<int>(left.count())))
            break;
    }
}

}  // namespace

void PulsePlayer::tell(PlayerNews news)
{
    if (!stopping_)
        report_(news);
}

void PulsePlayer::run()
{
    Connection c;
    if (!loop_ || !connect(loop_, c, stopping_)) {
        tell(PlayerNews::CannotPlay);
        return;
    }
    tell(PlayerNews::Playing);
    Blocks blocks(mailbox_);
    if (!playUntilStopped(loop_, c, blocks, stopping_)) {
        tell(PlayerNews::Lost);
        return;
    }
    fadeOutAndDrain(loop_, c, blocks);
}

}  // namespace audio
