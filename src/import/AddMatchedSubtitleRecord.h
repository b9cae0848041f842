#pragma once
// The subtitle record the import makes for an external subtitle file: found
// beside a source (which replaces the item's subtitle records) or dropped on
// a batch row (which is added to them).

#include <QString>

#include <memory>

class batchObject;
struct SubtitleObject;

enum class SubtitleKind { Hard, Soft };

// The language of a soft subtitle file: the entry of the language list for a
// three-letter code between the name and the extension ("clip.fre.srt"),
// else "English [eng]".
QString SubtitleLanguageOfFile(const QString &file);

// The character set of the preference "Default Subs Charset Encoding" (its
// row's text; "Auto" when the row is out of range).
QString PreferredSubtitleCharset();

// A new record for the file: Hard: Type "Hard", the file as the burned-in
// file, CharsetEncoding from the preference. Soft: Type "Soft", the file as
// the soft file, ExternalSubtitleCharEncoding from the preference, no
// embedded stream, the file's language. Every other field keeps its default.
std::shared_ptr<SubtitleObject> NewExternalSubtitleRecord(SubtitleKind kind, const QString &file);

// Removes every "Hard" and "Soft" record of the item, then appends the new
// record for the file (the item's only subtitle record afterwards).
void AddMatchedSubtitleRecord(batchObject &item, SubtitleKind kind, const QString &file);
