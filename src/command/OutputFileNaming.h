#pragma once
// The output file of a batch item's command line: folder, base name, the
// user's suffix and prefix templates and a name that no existing file has.
//
// A chosen name is reserved on disk by an empty file before the line exists,
// so two jobs never write the same file, and the line's -y only ever writes
// over that empty file of its own. An existing file of the name is kept and
// the output gets a unique name, unless "Always overwrite files" is on: then
// the existing file is the output and is written over, except when it is a
// batch item's source or a name another item of this run was given. The
// program remembers each reservation: rebuilding the line of the same item
// starts again from the name the item was first given (no "clip-0-0"), and
// takes back its own reservation while it is still empty.
#include "settings_files/Preferences.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class batchObject;

enum class OutputReservation {
    Reserve,  // create the chosen file (empty) before returning
    NameOnly, // choose a free name, create nothing (jobs that never write it)
};

// Folder and base name of the item, with the templates applied and
// made unique. source gives the base name while the item has no output file
// yet. Throws std::runtime_error (with a text for the user) when no name can
// be found or reserved.
QString BuildOutputFile(const QString &source, const std::shared_ptr<batchObject> &item,
                        OutputReservation reservation = OutputReservation::Reserve,
                        const Preferences &prefs = Prefs());

// The user's suffix and then prefix templates applied to name, each a fixed
// text or one of "<video codec>", "<encoding date>", "<preset name>". Writes
// the item's Suffix (the last tag value used).
QString ExpandOutputNameTemplate(const QString &name, batchObject &item,
                                 const Preferences &prefs = Prefs());

// The candidate file when it is free, else name + "-" + n + extension in its
// folder for the first free n from 0. A segmented output (numbered files that
// ffmpeg makes) is returned unchanged.
QString MakeUniqueOutputFile(const QString &candidate, const std::shared_ptr<batchObject> &item,
                             const QString &name,
                             OutputReservation reservation = OutputReservation::Reserve);

// An extension an output file can have: empty, or a point and 1 to 10
// letters or digits. Anything else (a blank, a folder separator) would
// change where or how the output is written.
bool IsOutputExtension(const QString &extension);

// The extension that ends up on disk for the item's output extension: the
// three-letter forms ".web", ".m2t" and ".mpe" are completed (".webM").
QString CompletedOutputExtension(const QString &extension);

// Removes a reservation that no job has written: the file goes when it is one
// this program reserved and it is still empty. True when it was removed.
bool ReleaseOutputReservation(const QString &path);

// Every reservation the items hold that no job has written is released as
// above: their rows were stopped before their turn, failed, or left the
// batch. The names stay known to the items, so a later start of the same row
// takes the same name again. One walk over the reservations for all items.
void ReleaseOutputReservationsOf(const QList<const batchObject *> &items);

// Every reservation of this program run that no job has written (the way
// out of the program).
void ReleaseEveryOutputReservation();

// A job of the item has ended well: the names its lines write are its
// output now and no release ever removes them (not even an empty file); the
// item's other reservations (names of an earlier line) are released.
void SettleOutputReservationsOf(const batchObject &item, const QStringList &lines);

// True when path is an output reservation of this program run.
bool IsOutputReservation(const QString &path);
