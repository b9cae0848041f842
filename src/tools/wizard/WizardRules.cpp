#include "tools/wizard/WizardRules.h"

#include "model/TextRules.h"
#include "model/batchObject.h"
#include "probe/ShortenStreamDescription.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QStringList StreamRows(const QString &text, bool shorten)
{
    QStringList rows;
    for (const QString &line : SplitLines(text)) {
        const QString trimmed = line.trimmed();
        rows << (shorten ? ShortenStreamDescription(trimmed).trimmed() : trimmed);
    }
    return rows;
}

int LineCount(const QString &text)
{
    return int(SplitLines(text).size());
}

// The place p among n streams, the first when there are fewer; none when n is 0.
QList<int> SamePlace(int p, int n, int first)
{
    if (n <= 0)
        return {};
    return {p - first < n ? p : first};
}

} // namespace

QString NoneRow()
{
    return QStringLiteral("None");
}

QString AllAudioRow()
{
    return QStringLiteral("All Audio Streams");
}

QString AllSubtitlesRow()
{
    return QStringLiteral("All Subtitles");
}

WizardPopupRows PopupRowsFor(const batchObject &item, bool extendedInfo)
{
    WizardPopupRows rows;
    const QStringList video = StreamRows(item.VideoStreams, !extendedInfo);
    const QStringList audio = StreamRows(item.AudioStreams, !extendedInfo);
    const QStringList subtitles = StreamRows(item.SubtitlesStreams, false);
    rows.video = QStringList{NoneRow()} + video;
    rows.videoRow = !video.isEmpty() && !IsAudioOnlyOutput(item) ? 1 : 0;
    rows.audio = QStringList{NoneRow()};
    if (audio.size() >= 2)
        rows.audio << AllAudioRow();
    rows.audio << audio;
    rows.audioRow = audio.size() >= 2 ? 2 : int(audio.size());
    rows.subtitles = QStringList{NoneRow()};
    if (subtitles.size() >= 2)
        rows.subtitles << AllSubtitlesRow();
    rows.subtitles << subtitles;
    rows.subtitleRow = 0;
    return rows;
}

QList<int> VideoStreamsOfRow(int row, int rowCount)
{
    if (row < 1 || row >= rowCount)
        return {};
    return {row - 1};
}

QList<int> AudioStreamsOfRow(int row, int rowCount)
{
    if (row < 1 || row >= rowCount)
        return {};
    const bool hasAll = rowCount >= 3;
    if (hasAll && row == 1) {
        QList<int> all;
        for (int i = 0; i < rowCount - 2; ++i)
            all << i;
        return all;
    }
    return {hasAll ? row - 2 : row - 1};
}

QList<int> SubtitleStreamsOfRow(int row, int rowCount)
{
    if (row < 1 || row >= rowCount)
        return {};
    const bool hasAll = rowCount >= 4;
    if (hasAll && row == 1) {
        QList<int> all;
        for (int k = 1; k <= rowCount - 2; ++k)
            all << k;
        return all;
    }
    return {hasAll ? row - 1 : row};
}

QString WizardTitle(const batchObject &item)
{
    return QStringLiteral("Wizard for ") + QFileInfo(item.sourcePath).fileName() + QStringLiteral("  to  ")
           + item.EncodePresetName;
}

QPoint WizardPlacement(const QRect &mainWindow, int batchListWidth, QSize wizard, const QRect &available)
{
    int top = int(mainWindow.top() + mainWindow.height() * 0.5 - wizard.height());
    int left = int(mainWindow.left() + batchListWidth * 0.5 - wizard.width() * 0.5);
    if (available.isValid()) {
        left = std::clamp(left, available.left(), std::max(available.left(), available.right() + 1 - wizard.width()));
        top = std::clamp(top, available.top(), std::max(available.top(), available.bottom() + 1 - wizard.height()));
    }
    return {left, top};
}

WizardChoice ReusedChoice(const WizardAnswer &answer, const batchObject &next)
{
    const WizardChoice &was = answer.choice;
    WizardChoice choice;
    const int videos = LineCount(next.VideoStreams);
    const int audios = LineCount(next.AudioStreams);
    const int subtitles = LineCount(next.SubtitlesStreams);
    if (!was.videoStreams.isEmpty() && !IsAudioOnlyOutput(next))
        choice.videoStreams = SamePlace(was.videoStreams.first(), videos, 0);
    if (answer.allAudio) {
        for (int i = 0; i < audios; ++i)
            choice.audioStreams << i;
    } else if (!was.audioStreams.isEmpty()) {
        choice.audioStreams = SamePlace(was.audioStreams.first(), audios, 0);
    }
    if (answer.allSubtitles) {
        for (int k = 1; k <= subtitles; ++k)
            choice.subtitleStreams << k;
    } else if (!was.subtitleStreams.isEmpty()) {
        choice.subtitleStreams = SamePlace(was.subtitleStreams.first(), subtitles, 1);
    }
    choice.subtitleSoft = was.subtitleSoft;
    choice.subtitleHard = was.subtitleHard && choice.subtitleStreams.size() == 1;
    checkPassThru(next, choice);
    choice.videoPassthru = was.videoPassthru && !choice.subtitleHard;
    choice.audioPassthru = was.audioPassthru;
    return choice;
}
