#pragma once
// Small media files made by the real ffmpeg from its test sources, once per
// test program, in a temporary folder that lives until the program ends.

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QTemporaryDir;

class MediaFixtures
{
public:
    static MediaFixtures &instance();

    // The ffmpeg and ffprobe found on PATH; empty when missing.
    static QString ffmpeg();
    static QString ffprobe();
    // A stand-in for ffmpeg in folder that runs the real one reading each
    // input at four times its rate: a run over a 40-second clip lasts ten
    // seconds however fast the machine is. Empty when it cannot be written.
    static QString pacedFFmpeg(const QString &folder);

    // Each returns the path of its file, made on first use; empty when ffmpeg is
    // missing or failed (the failure text is in lastError()).
    QString mp4();              // 2 s, 320x240 25 fps H.264 + 48 kHz stereo AAC
    QString mkv();              // 2 s H.264, stereo AAC "eng", 5.1 AAC "ger", SRT "eng", 3 chapters
    QString wav();              // 2 s, 48 kHz stereo PCM
    QString surroundWav();      // 2 s, 48 kHz 5.1 PCM; channel k (FL FR FC LFE BL BR) a tone of 200 + 100 k Hz
    QString pngSequenceFolder(); // folder with img_001.png ... img_010.png (1 s at 10 fps)
    QString corruptMp4();       // the first third of mp4(): no index, unreadable
    QStringList hostileCopies(); // copies of mp4() under hostile names

    // Names that command lines, shells and file systems find hard (all valid on Linux).
    static QStringList hostileNames();

    // A fresh folder under the fixture folder for a test's outputs.
    QString newOutputFolder();

    QString folder() const;
    QString lastError() const { return m_lastError; }

    // Runs ffmpeg with the arguments; true on exit code 0.
    bool runFFmpeg(const QStringList &args, QString *output = nullptr);
    // ffmpeg's arguments (the output last) with one thread for each encoder
    // given before the output: for tests that run many lines side by side,
    // where a thread a core for each costs more than their few frames.
    static QStringList OneEncoderThread(QStringList args);
    // ffprobe -show_streams/-show_format as "key=value" lines; empty on failure.
    QString probe(const QString &file);
    // The value of key in the first [STREAM] of the codec type section
    // ("video", "audio", "subtitle") of a probe() text, or of [FORMAT] for
    // "format"; empty when absent.
    static QString ProbeValue(const QString &probe, const QString &section, const QString &key);
    // One value of key ("Zero crossings rate") per channel of an astats run
    // over the file's first audio stream, in the stream's channel order.
    QStringList astatsPerChannel(const QString &file, const QString &key);

private:
    MediaFixtures();
    ~MediaFixtures();
    QString make(const QString &name, const QStringList &args);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_lastError;
    std::atomic<int> m_outputCount{0}; // folders are asked for from worker threads too
};

// Skips the current test when ffmpeg is not installed.
#define QV_REQUIRE_FFMPEG()                                                   \
    do {                                                                      \
        if (MediaFixtures::ffmpeg().isEmpty())                                \
            GTEST_SKIP() << "ffmpeg is not installed on this machine";        \
    } while (0)
