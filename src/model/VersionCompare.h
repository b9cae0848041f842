#pragma once
// The order of two dotted versions ("1.0.20", "7.1"), for the update check
// and the FFmpeg version check: field by field, so that "1.0.20" comes
// before "1.1.1" and "1.10" after "1.9". The first three fields count
// (later ones are ignored); a missing field, or one without a leading
// number, counts 0.

#include <QString>

// Below 0 when a is older than b, 0 when they are the same version, above 0
// when a is newer.
int CompareVersions(const QString &a, const QString &b);
