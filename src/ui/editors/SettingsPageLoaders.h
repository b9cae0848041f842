#pragma once
// The loaders of the general settings window's pages and of the metadata
// page: each fills its page from one batch item with LoadingControls set (by
// one scoped guard that keeps the value it found), writes nothing into the
// item, and returns at once when the index names no item. A page whose
// record is missing is emptied and disabled, so that no edit lands in
// another item's record. They show nothing; the openers do.

#include <QStringList>

class MetadataPage;

void LoadGeneralSettingsPage(int itemIndex);
// The chapters page from the item's chapter record and chapter file.
void LoadChaptersPage(int itemIndex);
// Sets CurrentSubtitleIndex to the subtitle loaded.
void LoadSubtitlePage(int itemIndex, int subtitleIndex);
// Loads the item's burned-in subtitle: the one at subtitleIndex when it is
// burned in, else the item's burned-in subtitle.
void LoadHardburnSubtitlePage(int itemIndex, int subtitleIndex);
// The metadata controls of the page.
void LoadMetadataPage(int itemIndex, MetadataPage &page);
// The page of the metadata editor, set by that editor when it is made (not
// owned; null again when it goes), and the loader its callers use: it fills
// that page, and does nothing while the editor does not exist.
void SetMetadataPage(MetadataPage *page);
void LoadMetadataPage(int itemIndex);

// The rows of a stream list text: every line (ended by CR LF or LF) trimmed;
// text after the last line end is no row.
QStringList StreamListRows(const QString &streams);
