#pragma once
// Metadata tags and the creation time. The builder itself is declared in
// command/ArgumentBuilders.h.

#include <QString>

class batchObject;

// The creation-time argument by the item's "Set Encode and Taged Date" row:
// 1 " -metadata creation_time=now", 2 the source's own creation date between
// double quotes (nothing when the source reported none), otherwise nothing.
// Written by the metadata arguments, or by the container arguments for items
// without a metadata record, so that a line carries it at most once.
QString CreationTimeArgument(const batchObject &item);

// A value between double quotes that stays one argument whatever it holds.
QString QuotedValue(const QString &value);
