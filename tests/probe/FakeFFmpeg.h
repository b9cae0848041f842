#pragma once
// Drives the stand-in ffmpeg built with these tests: sets its environment
// for the lifetime of the object and puts the old values back afterwards.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class FakeFFmpeg
{
public:
    FakeFFmpeg() = default;
    ~FakeFFmpeg();
    FakeFFmpeg(const FakeFFmpeg &) = delete;
    FakeFFmpeg &operator=(const FakeFFmpeg &) = delete;

    static QString path() { return QStringLiteral(QV_FAKE_FFMPEG); }

    FakeFFmpeg &mode(const char *mode) { return set("QV_FAKE_MODE", mode); }
    FakeFFmpeg &text(const QString &text) { return set("QV_FAKE_TEXT", text.toUtf8()); }
    FakeFFmpeg &filtersText(const QString &text) { return set("QV_FAKE_TEXT_FILTERS", text.toUtf8()); }
    FakeFFmpeg &mapChannelText(const QString &text) { return set("QV_FAKE_TEXT_MAP_CHANNEL", text.toUtf8()); }
    FakeFFmpeg &recordArgumentsTo(const QString &file) { return set("QV_FAKE_ARGS", file.toUtf8()); }

    // The arguments recorded in the file of recordArgumentsTo, in order.
    static QStringList recordedArguments(const QString &file);

private:
    FakeFFmpeg &set(const char *name, const QByteArray &value);
    std::vector<std::pair<QByteArray, std::pair<bool, QByteArray>>> m_saved;
};
