#pragma once
// The probe of an external audio file: ffmpeg started directly with an
// argument list (no shell), stopped after a time-out, its report delivered
// to a callback when it ends; no event loop of its own. A stop or the
// time-out ends the probe's whole process group. A file that is no
// regular file (a pipe, a device) is refused before anything starts.
// User-interface thread only.

#include <QObject>
#include <QString>

#include <functional>

class OwnGroupProcess;
class QTimer;

class ExternalAudioProbe : public QObject
{
    Q_OBJECT

public:
    // done gets the report, or an empty text when the file could not be probed.
    using Done = std::function<void(const QString &report)>;

    explicit ExternalAudioProbe(QObject *parent = nullptr);
    ~ExternalAudioProbe() override;

    // False (done not called) while another probe runs.
    bool Start(const QString &ffmpeg, const QString &file, Done done, int timeoutMs);
    bool Running() const;

    // The arguments: probe size and analysis time from the preferences, "-i", the file.
    static QStringList Arguments(const QString &file);

private:
    void Finish(const QString &report);

    OwnGroupProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    Done m_done;
};
