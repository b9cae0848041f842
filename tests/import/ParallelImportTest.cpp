// The import runs the probes and MediaInfo runs of its files side by side:
// what it makes of a mixed set must be what one run after another makes,
// item for item in the order of the files, field by field, with the same
// messages in the same order.
#include "ImportTestSupport.h"

#include "import/ImportFiles.h"
#include "import/ImportSettingsTemplate.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/ItemFieldsText.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct ImportOutcome {
    QList<QStringList> items; // each item field by field
    QStringList sources;
    QStringList messages;     // text and explanation of every dialog, in order
};

class ParallelImport : public ImportTest
{
protected:
    void TearDown() override
    {
        SetImportProbesAtOnce(0);
        ImportTest::TearDown();
    }

    // The files imported into a batch that holds only the template item,
    // selected, with at most width runs at once.
    ImportOutcome Import(const QStringList &files, const std::shared_ptr<batchObject> &templateItem, int width)
    {
        BatchItems = {templateItem};
        CurrentBatchIndex = 0;
        ResetCurrentPresetToDefault();
        dialogs->Clear();
        SetImportProbesAtOnce(width);
        ImportFiles(files);
        ImportOutcome outcome;
        for (qsizetype i = 1; i < BatchItems.size(); ++i) {
            outcome.items << ItemFieldsText(*BatchItems.at(i));
            outcome.sources << BatchItems.at(i)->sourcePath;
        }
        // ffmpeg names its reader by an address of its own ("[mov,mp4 @ 0x55d0...]").
        static const QRegularExpression address(QStringLiteral("@ 0x[0-9a-f]+"));
        for (const RecordedDialog &call : dialogs->Calls())
            outcome.messages << call.texts.join(QStringLiteral(" | ")).replace(address, QStringLiteral("@ 0x"));
        return outcome;
    }
};

TEST_F(ParallelImport, AMixedSetGivesTheItemsOfOneRunAfterAnother)
{
    if (!UseRealFFmpeg())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    MediaFixtures &media = MediaFixtures::instance();
    const QStringList hostile = media.hostileCopies();
    ASSERT_FALSE(hostile.isEmpty());
    const QString missing = Folder(QStringLiteral("gone")) + QStringLiteral("/not here.mp4");
    QStringList files{media.mp4(), media.wav(), media.corruptMp4(), media.mkv()};
    files << hostile << missing << media.surroundWav() << media.mp4();
    for (const QString &file : files)
        ASSERT_FALSE(file.isEmpty()) << media.lastError().toStdString();

    // The template: an imported clip whose settings were changed.
    OutputFolder = Folder(QStringLiteral("out"));
    ImportFiles({media.mp4()});
    ASSERT_EQ(BatchItems.size(), 1);
    const std::shared_ptr<batchObject> templateItem = BatchItems.first();
    templateItem->EncodeVideoStreamsObjects.first()->CRF = 31;
    templateItem->EncodeVideoStreamsObjects.first()->resolution = QStringLiteral("640x480");

    const ImportOutcome oneByOne = Import(files, templateItem, 1);
    const ImportOutcome sideBySide = Import(files, templateItem, 8);

    // Every file but the damaged and the missing one, in the order given.
    QStringList expected = files;
    expected.removeAll(media.corruptMp4());
    expected.removeAll(missing);
    EXPECT_EQ(oneByOne.sources, expected);
    EXPECT_EQ(sideBySide.sources, expected);
    ASSERT_EQ(sideBySide.items.size(), oneByOne.items.size());
    for (qsizetype i = 0; i < oneByOne.items.size(); ++i)
        EXPECT_EQ(sideBySide.items.at(i), oneByOne.items.at(i)) << oneByOne.sources.at(i).toStdString();
    // The template reached the new items.
    EXPECT_TRUE(oneByOne.items.first().contains(QStringLiteral("Video 0 CRF=31")));
    EXPECT_EQ(sideBySide.messages, oneByOne.messages);
    EXPECT_EQ(sideBySide.messages.size(), 2) << sideBySide.messages.join(u'\n').toStdString();
}

} // namespace
