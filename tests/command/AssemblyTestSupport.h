#pragma once
// Shared set-up of the command-assembly tests: a clean batch, preferences and
// hooks, items with their option records, and stand-in builders that return
// marker texts so that a test can read how the assembler fits them together.
#include "command/AssemblyBuilders.h"
#include "command/AssemblyRequest.h"
#include "support/TempHome.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

class batchObject;

// A player row that names no player of this system: the preview is written
// to its work file, as for the players that show a file (VLC).
inline constexpr int kFilePreviewRow = 7;

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Appends an item with one general, advanced, video (H264) and audio (AAC) record, the
// given source and output folder, extension ".mp4" and container "MP4".
// Returns it; its row is BatchItems.size() - 1.
std::shared_ptr<batchObject> AddTestItem(const QString &source, const QString &destination,
                                         const QString &extension = QStringLiteral(".mp4"));

// Builders that return " <VC>", " <MAP>", " <AC>", " <GEN>", " <ADV>",
// " <META>", " <CONT>", " <SUB>", " <AF>", " <VF>" and nothing for the
// chapter, trim and split groups.
AssemblyBuilderSet MarkerBuilders();

// Fixture: a temporary home, empty batch, default preferences and hooks,
// marker builders; everything is put back afterwards.
class AssemblyTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A folder for sources and one for outputs, inside the temporary home.
    QString SourceFolder() const;
    QString OutputFolderPath() const;
    // The work folder a job's starter gives the assembly, and a request naming it.
    QString JobWorkFolder() const;
    AssemblyRequest JobRequest() const;
    // Creates a small file (a stand-in source) and returns its path.
    QString MakeSourceFile(const QString &name) const;

    std::unique_ptr<TempHome> home;
};

// The same fixture with the real builders and the ffmpeg found on PATH as
// the executable in use; a test is skipped when ffmpeg is not installed.
class RealAssemblyTest : public AssemblyTest
{
protected:
    void SetUp() override;
};
