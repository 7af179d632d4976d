/*
 * Points this process's environment, which child programs inherit, at the private sound server,
 * and restores the old values on destruction.
 */
#include "scene_sound.h"

SceneSound::SceneSound(bool wanted)
{
    if (!wanted)
        return;
    server_.emplace();
    for (const QString& entry : server_->clientEntries()) {
        const QByteArray name = entry.section('=', 0, 0).toLocal8Bit();
        // Saved before the overwrite; nullopt marks a variable that was unset rather than empty.
        before_.emplace_back(name, qEnvironmentVariableIsSet(name.constData())
                                       ? std::optional<QByteArray>(qgetenv(name.constData()))
                                       : std::nullopt);
        // Everything after the first '=' is kept: A=b=c sets A to b=c.
        qputenv(name.constData(), entry.section('=', 1).toLocal8Bit());
    }
}

SceneSound::~SceneSound()
{
    for (const auto& [name, value] : before_) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QStringList SceneSound::programArguments(const char* scene, bool sound)
{
    // The scene goes first, as the measured program reads it from argv[1].
    QStringList arguments{QString::fromLatin1(scene)};
    if (sound)
        arguments << QStringLiteral("--sound");
    return arguments;
}
