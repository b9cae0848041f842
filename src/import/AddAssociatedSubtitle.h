#pragma once
// A subtitle file beside an imported source (clip.srt or clip.ass beside
// clip.mkv) becomes the item's subtitle, as the preference "Auto adding
// subtitles" says: not looked for, asked, added as a soft subtitle or
// burned in.

#include <QString>

class batchObject;

enum class SubtitleAnswer { Hard, Soft, Ignore };

// The file <base>.srt, else <base>.ass, in the source's folder (base: the
// source's name without its extension); empty when neither exists. Only
// these two exact names are tried.
QString FindAssociatedSubtitle(const QString &sourcePath);

// Asks the user how to use a subtitle file: question is the first line;
// without canBurnIn only a soft subtitle can be chosen.
SubtitleAnswer AskSubtitleUse(const QString &question, bool canBurnIn);

// For the item just imported (the last of BatchItems). "Ignore" leaves the
// item's subtitles as they are; the import goes on either way.
void AddAssociatedSubtitle(batchObject &item);
