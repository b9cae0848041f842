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
// without canBurnIn only a soft subtitle can be chosen. With dontShowAgain
// the question also offers "Don't show anymore", and *dontShowAgain tells
// whether it was ticked.
SubtitleAnswer AskSubtitleUse(const QString &question, bool canBurnIn, bool *dontShowAgain = nullptr);

// For the item just imported (the last of BatchItems). "Ignore" leaves the
// item's subtitles as they are; the import goes on either way. A ticked
// "Don't show anymore" sets the preference to "Ignore" and writes the
// preferences at once; the answer given with it still holds for this file.
void AddAssociatedSubtitle(batchObject &item);
