#pragma once

#include <functional>
#include <memory>

#include "sound/sky_snapshot.h"
#include "sound/snapshot_mailbox.h"

namespace audio {

using SkyMailbox = sound::SnapshotMailbox<sound::SkySnapshot>;

// What became of a player's stream.
enum class PlayerNews {
    Playing,     // connected: the sky is heard from now on
    CannotPlay,  // no sound server took the stream; the player has ended
    Lost,        // the server went away while playing; the player has ended
};

// Told from the player's own thread, at most once for each kind of news,
// and never once the player is being destroyed.
using PlayerReport = std::function<void(PlayerNews)>;

// Plays the sky from a mailbox, on a thread of its own, for as long as it
// lives: destroying it ends the sound and joins the thread. It is the only
// reader of the mailbox while it lives.
class SoundPlayer {
public:
    SoundPlayer() = default;
    virtual ~SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
};

// How the program makes its player: the desktop's sound server in the
// program, a stand-in in the window tests.
using PlayerMaker = std::function<std::unique_ptr<SoundPlayer>(SkyMailbox&, PlayerReport)>;

}  // namespace audio
