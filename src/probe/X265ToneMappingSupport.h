#pragma once
// Whether the libx265 of an ffmpeg build reads HDR10+ tone-mapping files
// ("dhdr10-info"). x265 built without HDR10+ support only warns that the
// option is disabled and encodes without the metadata, so the job would
// look successful; the x265 option panel asks this when a file is chosen.
//
// One short encode of a generated frame answers it, run once per executable
// (again when its file changes). User-interface thread, or any one thread.

#include <QString>

#include <optional>

// True or false once the check ran; none when the executable is missing or
// its libx265 could not encode at all.
std::optional<bool> X265ReadsToneMappingFiles(const QString &ffmpeg);
// The answer a check's console text gives (the same rule, for tests).
std::optional<bool> ToneMappingSupportFromOutput(const QString &output, int exitCode);
