#pragma once
// The stream wizard's rules that need no window: the rows of its three
// stream popups and what a chosen row means, its title and place, and the
// choice carried over to the next item of an import ("Apply to all").

#include "import/WizardStreamSteps.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class batchObject;

// The rows of the popups and the rows selected when the wizard opens.
struct WizardPopupRows {
    QStringList video, audio, subtitles;
    int videoRow = 0, audioRow = 0, subtitleRow = 0;
};
// "None" first; one row per stream line (the video and audio lines
// shortened unless extended stream info is on); "All Audio Streams" and
// "All Subtitles" as row 1 with two streams or more. Video row 1 is
// selected unless the item has no video or its output is audio-only; audio
// row 2 with two streams, row 1 with one, else 0; subtitles "None".
WizardPopupRows PopupRowsFor(const batchObject &item, bool extendedInfo);

QString NoneRow();
QString AllAudioRow();
QString AllSubtitlesRow();

// The streams a selected row chooses (rowCount: the popup's rows): video
// and audio positions from 0, subtitle stream numbers from 1; "None" chooses
// none, the "All" rows every stream in order.
QList<int> VideoStreamsOfRow(int row, int rowCount);
QList<int> AudioStreamsOfRow(int row, int rowCount);
QList<int> SubtitleStreamsOfRow(int row, int rowCount);

// "Wizard for <source's file name>  to  <preset name>".
QString WizardTitle(const batchObject &item);
// Its lower edge at the main window's vertical middle, centred on the
// batch list's width, and kept inside the screen's available area.
QPoint WizardPlacement(const QRect &mainWindow, int batchListWidth, QSize wizard, const QRect &available);

// What a user answered for one item, for the items after it.
struct WizardAnswer {
    bool skipped = false;
    WizardChoice choice;
    bool allAudio = false;     // "All Audio Streams" was chosen
    bool allSubtitles = false; // "All Subtitles" was chosen
};
// The same answer for another item: the same kinds of streams (none, all,
// or the stream at the same place, the first when the item has fewer), the
// same copy wishes and subtitle treatment; the codecs of the item's own
// container (checkPassThru), each copy made only where its container takes
// the stream.
WizardChoice ReusedChoice(const WizardAnswer &answer, const batchObject &next);
