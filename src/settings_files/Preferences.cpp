/*
 * Holds the one in-memory preferences record and answers questions derived from it. Switching
 * watching on parks three user values in a second static and overwrites them in the record;
 * switching it off, or taking a copy to save, puts them back through the same restore step. The
 * functions that add or select an executable keep the selected row and the FFmpegExecutable global
 * in step.
 */
#include "settings_files/Preferences.h"

#include <QRegularExpression>

#include "model/BatchGlobals.h"
#include "model/TextRules.h"

QV_DEFINE_FIELD_TABLE(Preferences)

Preferences &Prefs()
{
    static Preferences prefs;
    return prefs;
}

namespace {

// The saved values count only while on is set; each switch-on writes them anew before Restore can
// read them.
struct WatchOverrides {
    bool on = false;
    // The user's own values, while the overrides hold.
    bool sameAsSource = false;
    bool editCommandLine = false;
    bool startAfterAdding = false;
};

WatchOverrides &Overrides()
{
    static WatchOverrides overrides;
    return overrides;
}

// The values watching holds; a field that differs from them was changed by
// the user meanwhile and keeps that value.
void Restore(Preferences &prefs, const WatchOverrides &saved)
{
    if (!prefs.PrefOutputFolderSameAsSource)
        prefs.PrefOutputFolderSameAsSource = saved.sameAsSource;
    if (!prefs.PrefEditCommandLine)
        prefs.PrefEditCommandLine = saved.editCommandLine;
    // This one is held at true, so the test runs the other way from the two above: false is the
    // user's own change.
    if (prefs.PrefStartEncodingAfterAddingFiles)
        prefs.PrefStartEncodingAfterAddingFiles = saved.startAfterAdding;
}

} // namespace

void SetWatchFolderOverrides(bool on)
{
    WatchOverrides &overrides = Overrides();
    Preferences &prefs = Prefs();
    // A repeated switch-on would save the held values as if they were the user's, and a repeated
    // switch-off would bring back outdated ones, so both end here.
    if (on == overrides.on)
        return;
    if (on) {
        overrides.sameAsSource = prefs.PrefOutputFolderSameAsSource;
        overrides.editCommandLine = prefs.PrefEditCommandLine;
        overrides.startAfterAdding = prefs.PrefStartEncodingAfterAddingFiles;
        prefs.PrefOutputFolderSameAsSource = false;
        prefs.PrefEditCommandLine = false;
        prefs.PrefStartEncodingAfterAddingFiles = true;
    } else {
        Restore(prefs, overrides);
    }
    overrides.on = on;
}

bool WatchFolderOverridesOn()
{
    return Overrides().on;
}

Preferences PreferencesToSave()
{
    // Restoring into a copy leaves the live record with its held values, so saving does not
    // disturb watching.
    Preferences prefs = Prefs();
    if (Overrides().on)
        Restore(prefs, Overrides());
    return prefs;
}

int MaxBatchThreads(const Preferences &prefs)
{
    // Row 0 means one conversion and row 7 eight; a stray row is pulled into range, as 9 gives 10
    // and then 8.
    return qBound(1, prefs.PrefMaxBatchThreads + 1, 8);
}

int ProgressUpdatePeriodMs(const Preferences &prefs)
{
    switch (prefs.PrefUpdateFrequency) {
    case 0: return 1000;
    case 2: return 250;
    default: return 500;
    }
}

QString SelectedFFmpegPath(const Preferences &prefs)
{
    const int row = prefs.FFmpegSelectedRow;
    // Row -1, the default, means nothing is selected; at() needs a valid index.
    if (row < 0 || row >= prefs.FFmpegBinaryPaths.size())
        return {};
    return prefs.FFmpegBinaryPaths.at(row);
}

void AddFFmpegExecutable(const QString &name, const QString &path)
{
    Preferences &prefs = Prefs();
    // Names and paths are kept as two lists of the same length.
    prefs.FFmpegBinaryNames.resize(prefs.FFmpegBinaryPaths.size());
    prefs.FFmpegBinaryNames.append(name);
    prefs.FFmpegBinaryPaths.append(path);
    prefs.FFmpegSelectedRow = int(prefs.FFmpegBinaryPaths.size() - 1);
    FFmpegExecutable = path;
}

bool SelectFFmpegRow(int row)
{
    Preferences &prefs = Prefs();
    if (row < 0 || row >= prefs.FFmpegBinaryPaths.size())
        return false;
    prefs.FFmpegSelectedRow = row;
    FFmpegExecutable = prefs.FFmpegBinaryPaths.at(row);
    return true;
}

QString SubFolderNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QString shown = CutForMessage(name, 60);
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("The sub-folder name \"%1\" holds a control character.").arg(shown);
    }
    // Catches "C:out" as well, which has no separator at either end and would otherwise pass as a
    // relative name.
    const bool drive = name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter();
    if (name.startsWith(u'/') || name.startsWith(u'\\') || name.endsWith(u'/') || name.endsWith(u'\\') || drive)
        return QStringLiteral("The sub-folder name \"%1\" starts or ends with a separator: it must be a folder "
                              "inside the output folder.")
            .arg(shown);
    // The split keeps empty parts, so "a//b" yields "a", "" and "b" and is refused for the middle
    // one. Both kinds of slash divide the name, whatever the platform.
    for (const QString &part : name.split(QRegularExpression(QStringLiteral("[/\\\\]")))) {
        if (part.trimmed().isEmpty() || part == u"." || part == u"..")
            return QStringLiteral("The sub-folder name \"%1\" leads out of the output folder or names no folder "
                                  "(\"..\", \".\" or an empty part).")
                .arg(shown);
    }
    return QString();
}
