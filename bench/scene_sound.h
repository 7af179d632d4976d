#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QStringList>

#include "pulse_server.h"

// The sound of a scene that plays it: a PulseAudio server of the measuring
// tool's own with a null sink, as a desktop's sound server would be but
// silent and private, found by every program started while this object
// lives through its environment; and the program's option that turns its
// sound on. A scene without sound gets neither.
class SceneSound {
public:
    explicit SceneSound(bool wanted);
    ~SceneSound();

    SceneSound(const SceneSound&) = delete;
    SceneSound& operator=(const SceneSound&) = delete;

    // The measured program's command line for a scene, with the option
    // where the scene plays.
    static QStringList programArguments(const char* scene, bool sound);

private:
    std::optional<PulseServer> server_;
    // The measuring tool's own environment as it was, put back at the end.
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> before_;
};
