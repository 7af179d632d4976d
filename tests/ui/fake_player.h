#pragma once

#include <memory>
#include <utility>

#include "audio/sound_player.h"

// Players that open no stream, for the window tests: each reads the
// mailbox it was given, and the test says what its thread would report.
class FakePlayers {
public:
    audio::PlayerMaker maker()
    {
        return [this](audio::SkyMailbox& mailbox, audio::PlayerReport report) {
            ++made_;
            mailbox_ = &mailbox;
            report_ = std::move(report);
            return std::make_unique<Player>(*this);
        };
    }

    // As the live player's thread reports: the window hears it once its
    // event loop runs. Nothing while no player lives.
    void report(audio::PlayerNews news)
    {
        if (alive_ > 0)
            report_(news);
    }

    int made() const { return made_; }
    int alive() const { return alive_; }
    audio::SkyMailbox* mailbox() const { return mailbox_; }

private:
    class Player : public audio::SoundPlayer {
    public:
        explicit Player(FakePlayers& owner) : owner_(owner) { ++owner_.alive_; }
        ~Player() override { --owner_.alive_; }

    private:
        FakePlayers& owner_;
    };

    int made_ = 0;
    int alive_ = 0;
    audio::SkyMailbox* mailbox_ = nullptr;
    audio::PlayerReport report_;
};
