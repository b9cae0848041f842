#pragma once
// A click on a row of the settings list: remove the row's setting with the
// cross at its top right, pop up the codec menu of a video or audio row,
// open the advanced options of its codec, or open the row's editor filled
// from the current item. What is hit is found from the click position and
// the row's kind, by the same zones that give the rows their hover look
// (SettingsListHover). User-interface thread only.

#include "ui/main/settingslist/SettingsListHover.h"

#include <QPoint>
#include <QString>

// A settings row as the list holds it: its display text (with its leading
// blank), its kind code ("G", "D", "T", "M0", "C0", "V0", "A1", "S0", "F12")
// and, on audio rows, the stream's codec.
struct SettingsRowRef {
    QString text;
    QString kind;
    QString codec;
};

// The kind letter (upper case; a blank for an empty code) and the index
// after it (0 when there is none).
QChar SettingsRowKind(const QString &kindCode);
int SettingsRowIndex(const QString &kindCode);
// The advanced page of a video codec (-1: none of its own) and of an audio
// codec (16 or -1).
int AdvancedPageOfVideoCodec(const QString &codec);
int AdvancedPageOfAudioCodec(const QString &codec);

// The click on row at point (x from the list's left edge, y from the row's
// top). menuAt: where a codec menu opens, in screen coordinates. True when
// the click is handled (the list then leaves its selection alone).
bool SettingsListCellClick(int row, const SettingsRowRef &ref, QPoint point, QPoint menuAt);

// Runs what a click on control of the row does (the dispatch above, once
// the control is known).
bool RunSettingsRowControl(SettingsRowControl control, const SettingsRowRef &ref, QPoint menuAt);

// Removes the setting of the row from the current item; false (nothing
// changed) without a current item or while it converts.
bool RemoveSettingsRow(const SettingsRowRef &ref);
