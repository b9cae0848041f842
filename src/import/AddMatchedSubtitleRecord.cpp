/*
 * Builds subtitle records for external files and puts them on a batch item.
 * NewExternalSubtitleRecord fills a fresh record for the burned-in or the soft case, taking the
 * character set from the preferences and, for soft subtitles, the language from the file name.
 * AddMatchedSubtitleRecord clears the item's earlier records before it appends such a record.
 */
#include "import/AddMatchedSubtitleRecord.h"

#include "model/LanguageList.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesRows.h"

#include <QFileInfo>

QString SubtitleLanguageOfFile(const QString &file)
{
    const QString english = QStringLiteral("English [eng]");
    const QStringList parts = QFileInfo(file).fileName().split(u'.');
    // "clip.fre.srt" gives three parts and the code is the last but one, "fre". "clip.srt" gives
    // two, so its name can't be mistaken for a code.
    if (parts.size() < 3)
        return english;
    const QString code = parts.at(parts.size() - 2);
    if (code.size() != 3)
        return english;
    for (const QChar c : code)
        if (!c.isLetter())
            return english;
    const QString entry = LanguageEntryForCode(u'[' + code + u']');
    // A "Default" answer from the lookup is not used as a language; it becomes English, as for a
    // name with no code.
    return SameText(entry, QStringLiteral("Default")) ? english : entry;
}

QString PreferredSubtitleCharset()
{
    const QStringList &rows = PrefSubsCharsetEncodingRows();
    const int row = Prefs().PrefSubsCharsetEncoding;
    // The stored row is checked against the list before use, so a negative or too large preference
    // can't index outside it.
    return row >= 0 && row < rows.size() ? rows.at(row) : QStringLiteral("Auto");
}

std::shared_ptr<SubtitleObject> NewExternalSubtitleRecord(SubtitleKind kind, const QString &file)
{
    auto record = std::make_shared<SubtitleObject>();
    if (kind == SubtitleKind::Hard) {
        record->Type = QStringLiteral("Hard");
        record->ExternalHardburningSubtitleFile = file;
        record->CharsetEncoding = PreferredSubtitleCharset();
        record->HardburningUseExternalFile = true;
    } else {
        record->Type = QStringLiteral("Soft");
        record->ExternalSoftSubtitleFile = file;
        record->SoftUseExternalFile = true;
        record->ExternalSubtitleCharEncoding = PreferredSubtitleCharset();
        record->SoftCopyEmbededSubtitleStream = false;
        record->StreamLangauge = SubtitleLanguageOfFile(file);
    }
    return record;
}

void AddMatchedSubtitleRecord(batchObject &item, SubtitleKind kind, const QString &file)
{
    // Walks from the end because removeAt shifts the later records down; going forward would skip
    // the one after each removal.
    for (qsizetype i = item.EncodeSubtitleObjects.size() - 1; i >= 0; --i) {
        const auto &record = item.EncodeSubtitleObjects.at(i);
        // Null records go as well, while a record with any other Type stays on the item.
        if (!record || SameText(record->Type, QStringLiteral("Hard")) || SameText(record->Type, QStringLiteral("Soft")))
            item.EncodeSubtitleObjects.removeAt(i);
    }
    item.EncodeSubtitleObjects.append(NewExternalSubtitleRecord(kind, file));
}
