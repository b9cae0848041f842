#pragma once
// The settings template of the import: a copy of the settings of the item
// that was current when an import began, which every new item of that import
// takes over; an import that begins with no current item has none.
//
// The copies here move what the import needs: the item-level settings (the
// fields of batchObject that a settings copy carries) and new copies of the
// general, advanced, video, audio, subtitle, filter and metadata records, each
// field by field. Chapter records are not copied.

#include <memory>

class batchObject;

// None while the last import began with no current item.
extern std::shared_ptr<batchObject> ImportSettingsTemplate;

// Gives to the item-level settings of from and new copies of all of its
// general, advanced, video, audio, subtitle, filter and metadata records,
// in place of to's own. Nothing happens when both are the same item.
void CopyItemSettings(const batchObject &from, batchObject &to);

// Replaces ImportSettingsTemplate by a new item holding copies of the
// item's settings and records (CopyItemSettings). Always true.
bool CopyBatchItem(const batchObject &item);

// Copies ImportSettingsTemplate's settings into the item: the item-level
// settings; the first video record replaced by a copy of the template's
// when both have one, and every video record removed when the template is
// audio-only (no video record, an audio-only container); the general and
// advanced records replaced; a metadata record when the template has one;
// then every audio, filter and subtitle
// record of the template, by index, replacing the item's record of that
// index or appended. The item's records beyond the template's count stay.
// The item keeps its own trimming fields (its preset's). External files and
// stream rows that the item's source does not have are reset
// (ResetForeignSourceSettings), and its row's status text says what was.
// False (and nothing changed) while there is no template.
bool CloneBatchItem(batchObject &item);
