#pragma once
// The source's streams that a conversion of the item leaves out: the job
// maps only the streams its records name (the video record's stream, each
// audio record's stream, the subtitle records' streams), so a second audio
// track or a subtitle stream of the source that no record names is not in
// the output. They are named so that nothing is dropped without a word.

#include <QStringList>

class batchObject;

// "Audio 2", "Subtitle 1", ... (numbered within their kind from 1, in the
// source's order); empty when every stream is converted or the item converts
// nothing.
QStringList StreamsLeftOut(const batchObject &item);
