#pragma once
// The preferences file "Quorvane1.ini" in the application-data folder: loaded
// once at start-up into Prefs() and a few globals, written back when a caller
// asks (quitting, adding an ffmpeg executable, choosing a preset, ...).
//
// The keys stand in a fixed order and the loader reads them in that order:
// a value key is found only after the value keys read before it.

#include <QSize>
#include <QString>

// The main window's layout size, which is also its minimum size.
inline constexpr QSize kMainWindowMinimumSize{1000, 580};
// Files larger than this are not read (a real one is a few kilobytes).
inline constexpr qint64 kMaxPreferencesFileSize = 4 * 1024 * 1024;

enum class PreferencesLoadResult {
    FirstRun,   // no file: first-run defaults
    Read,       // the file was read
    Damaged,    // read as far as it could be; the file was kept aside and the user told
    Unreadable, // could not be read at all: first-run defaults; kept aside and the user told
};

QString PreferencesFilePath();

// Fills Prefs() and the globals from the file. screen is the size of the
// main screen (the whole screen), against which window places are checked;
// an empty size counts as 1920 by 1080.
PreferencesLoadResult LoadPreferences(QSize screen);

// Writes the preferences file atomically. Nothing happens (false) while a
// settings file is being written, after the reset command or after an
// unhandled exception. A failed write keeps the old file and tells the user.
// A write of either kind replaces a background text not yet written.
bool SavePreferences();
// The same, with the file written on a worker thread: the text is made now
// (user-interface thread), the write and its wait for the disk happen in the
// background, and a failure is told on the user-interface thread later.
void SavePreferencesInBackground();
// Waits until no background write is pending or running.
void WaitForPreferencesWrites();

// The parts of the two operations, for the window shell and tests.
// The whole file text from the current state.
QString BuildPreferencesText();
// Applies the keys of a preferences text to the current state.
void ReadPreferencesText(const QString &text, QSize screen);
// The first run: window size and place from the screen, and an ffmpeg of the
// application-data folder (else one on the PATH) registered and in use.
void ApplyFirstRunPreferences(QSize screen);
