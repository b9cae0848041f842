#pragma once
// The option search: a fixed index of ffmpeg command-line options, each one
// text ("option, blanks, description, blanks, [category]"), searched as a
// whole for a typed part without regard to letter case; the category names
// the editor window and page where the option is set. No widgets here.

#include "model/BatchGlobals.h"

#include <QString>
#include <QStringList>

// The program-wide index is SearchDataBase (model/BatchGlobals.h).
// Empties the index and fills it with its entries, in their order.
void initialiseSearchDataBase();

// The entries of the index that hold text (letter case ignored), in index
// order; none for an empty or blank text.
QStringList SearchMatches(const QString &text);

// What choosing an entry opens.
struct SearchTarget {
    enum class Kind { Nothing, VideoSettings, AudioSettings, GeneralSettings, AdvancedSettings };
    Kind kind = Kind::Nothing;
    int advancedPage = -1; // the advanced window's page selector row
    QString title;         // the advanced window's title for that page
};
SearchTarget SearchTargetOf(const QString &entry);
