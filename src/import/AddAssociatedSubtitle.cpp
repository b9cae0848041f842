/*
 * Looks for a subtitle file next to a source and adds it to the item as a soft or hard subtitle
 * record. The preference is read first and may end the work before the disk is touched. After a
 * file is found, the use comes either from the preference or from a question to the user, and both
 * ways lead to the same final step that adds the record.
 */
#include "import/AddAssociatedSubtitle.h"

#include "import/AddMatchedSubtitleRecord.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The stored preference is compared with these numbers, also by "less than", so values and order
// must stay.
enum AutoAddingRow { RowIgnore = 0, RowAsk = 1, RowSoft = 2, RowHard = 3 };

} // namespace

QString FindAssociatedSubtitle(const QString &sourcePath)
{
    const QFileInfo source(sourcePath);
    // Only the last extension is dropped: "clip.part1.mkv" looks for "clip.part1.srt".
    const QString base = source.absolutePath() + u'/' + source.completeBaseName();
    // The order decides when both files exist: ".srt" wins.
    for (const char *ext : {".srt", ".ass"}) {
        const QString candidate = base + QLatin1String(ext);
        const QFileInfo info(candidate);
        if (info.exists() && info.isFile())
            return candidate;
    }
    return QString();
}

SubtitleAnswer AskSubtitleUse(const QString &question, bool canBurnIn, bool *dontShowAgain)
{
    switch (AskSubtitleUseQuestion(question, canBurnIn, dontShowAgain)) {
    case DialogAnswer::Yes:
        return SubtitleAnswer::Hard;
    case DialogAnswer::No:
        return SubtitleAnswer::Soft;
    // Cancel ends as Ignore, so closing the question this way adds nothing.
    case DialogAnswer::Cancel:
        break;
    }
    return SubtitleAnswer::Ignore;
}

void AddAssociatedSubtitle(batchObject &item)
{
    if (Prefs().PrefSubsAutoAdding < RowAsk)
        return;
    const QString found = FindAssociatedSubtitle(item.sourcePath);
    if (found.isEmpty())
        return;
    SubtitleAnswer answer = SubtitleAnswer::Ignore;
    switch (Prefs().PrefSubsAutoAdding) {
    case RowAsk: {
        bool dontShowAgain = false;
        answer = AskSubtitleUse(QStringLiteral("Associated subtitle file found.\nDo you want to use this as "
                                               "Hardburning subtitles or Soft Subtitles?"),
                                true, &dontShowAgain);
        if (dontShowAgain) {
            Prefs().PrefSubsAutoAdding = RowIgnore;
            SavePreferences();
        }
        break;
    }
    case RowSoft:
        answer = SubtitleAnswer::Soft;
        break;
    case RowHard:
        answer = SubtitleAnswer::Hard;
        break;
    // A stored value above the known rows adds nothing.
    default:
        return;
    }
    // Ignore matches neither branch and leaves the item unchanged.
    if (answer == SubtitleAnswer::Hard)
        AddMatchedSubtitleRecord(item, SubtitleKind::Hard, found);
    else if (answer == SubtitleAnswer::Soft)
        AddMatchedSubtitleRecord(item, SubtitleKind::Soft, found);
}
