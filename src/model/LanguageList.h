#pragma once
// The fixed list of stream languages: "Default", then "Name [code]" entries.

#include <QString>
#include <QStringList>

// The 109 entries in their fixed order ("Default" first).
const QStringList &LanguageList();
// The first entry containing text (ignoring case), "Default" when none does or
// text is empty: "[eng]" "English [eng]", "eng" "Bengali [ben]".
QString LanguageEntryForCode(const QString &text);
