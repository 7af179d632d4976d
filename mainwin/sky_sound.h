#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "audio/sound_player.h"
#include "sim/body_table.h"
#include "sim/extent.h"
#include "sound/sky_snapshot.h"

// The sky's sound as the main window switches it: off until asked, then a
// player of its own thread fed, after every tick, with a snapshot of the
// sky through a mailbox that never makes the tick wait. Events are counted
// whether the sound is on or not, so a player started late hears only what
// comes after. Whether the player could start, and a server that goes away,
// come back from its thread to this one as queued calls; a call from a
// player already stopped is not heard.
class SkySound : public QObject {
public:
    // Tells the user what became of the sound: "音 オン", "音 オフ" or
    // "音を出せません".
    using Answer = std::function<void(const QString&)>;

    explicit SkySound(Answer answer);
    ~SkySound() override;

    // The desktop's sound server unless a test gives a stand-in.
    void setPlayerMaker(audio::PlayerMaker maker) { maker_ = std::move(maker); }
    // Told true as a player starts and false as it ends, so that what is
    // heard keeps the ticks awake.
    void whenHeard(std::function<void(bool)> heard) { heard_ = std::move(heard); }

    // Whether a screen reader listens: Qt's word for it unless a test
    // gives its own.
    void setListening(std::function<bool()> listening) { listening_ = std::move(listening); }

    // On when off; off when on or still connecting.
    void toggle();
    void turnOn();
    // A player exists: connecting or playing.
    bool isOn() const { return player_ != nullptr; }

    void launched() { ++totals_.launches; }
    void merged(sim::Mass survivor);
    void left(double x);

    // After each tick: `told` is how many of the program's own texts have
    // been told so far; those told while a screen reader listens lower the
    // sound. Hands the sky over only while a player exists.
    void publish(const sim::BodyTable& table, double G, sim::Extent window, int followed,
                 std::uint64_t told);

private:
    void hearPlayer(std::uint64_t generation, audio::PlayerNews news);
    void end();

    Answer answer_;
    audio::PlayerMaker maker_;
    std::function<void(bool)> heard_;
    std::function<bool()> listening_;
    audio::SkyMailbox mailbox_;
    // The running totals the player is handed with each tick's table.
    sound::SkySnapshot totals_;
    sim::Mass tickHeaviest_ = 0;
    std::uint64_t toldBefore_ = 0;
    // Which player a report comes from: each start makes a new one.
    std::uint64_t generation_ = 0;
    // Last: it goes first, its thread joined while all it reads is here.
    std::unique_ptr<audio::SoundPlayer> player_;
};
