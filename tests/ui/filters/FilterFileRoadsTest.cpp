// A file a filter reads is judged the same whichever road it takes: chosen
// in the filter's editor, or set by a preset and met when the job's line is
// built. Every file field, for every kind of file: a good one, one of the
// wrong content, a FIFO, a device, a folder, a link to nothing, a path to
// nothing. The editor's reason is the refusal's words.

#include "AudioFilterWindowTestSupport.h"
#include "FilterWindowTestSupport.h"
#include "probe/FilterFileChecks.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetFilterKeys.h"
#include "support/DialogRecorder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Each kind needs its own case in Make and its own row in kKinds. A kind without a row is not
// tried at all.
enum class Kind { Good, WrongContent, Fifo, Device, Folder, DanglingLink, Missing };

struct KindCase {
    Kind kind;
    const char *what;
    const char *reason; // part of the editor's reason; nullptr: the file is taken
};

const KindCase kKinds[] = {
    {Kind::Good, "a good file", nullptr},
    {Kind::WrongContent, "wrong content", ""}, // the field's own words
    {Kind::Fifo, "a FIFO", "is not a file"},
    {Kind::Device, "a device", "is not a file"},
    {Kind::Folder, "a folder", "is not a file"},
    {Kind::DanglingLink, "a link to nothing", "does not exist"},
    {Kind::Missing, "no file", "does not exist"},
};

enum class Window { Video, Audio };

struct FieldCase {
    const char *type;
    // A pointer to member, so one table row can set the field on the source filter and read it
    // back from another.
    QString FilterObject::*file;
    Window window;
    // Kept as int because the two windows number their controls with different enums. The test
    // casts it back to the enum that `window` selects.
    int button; // the control id of the field's choose button
    const char *suffix;
    QByteArray good;
    QByteArray wrong;
    qint64 goodSize; // -1: the good content's size
    const char *wrongReason;
};

// Size 2 needs 2 x 2 x 2 = 8 rows, with the first column changing fastest: i = 3 gives "1 1 0" and
// i = 4 gives "0 0 1".
QByteArray IdentityCube()
{
    QByteArray cube = "LUT_3D_SIZE 2\n";
    for (int i = 0; i < 8; ++i)
        cube += QByteArray::number(i & 1) + ' ' + QByteArray::number((i >> 1) & 1) + ' '
                + QByteArray::number(i >> 2) + '\n';
    return cube;
}

// Version 4, five curves of two points each.
QByteArray Curves()
{
    QByteArray data;
    // Writes the high byte first whatever the machine's byte order: 200 becomes 0x00 0xC8.
    const auto be16 = [&data](int v) {
        data += char(v >> 8);
        data += char(v & 0xff);
    };
    be16(4);
    be16(5);
    for (int i = 0; i < 5; ++i) {
        // A point count, then two numbers for each point. That makes 10 bytes a curve, and 4 + 5 x
        // 10 = 54 bytes in all.
        be16(2);
        be16(0), be16(0), be16(255), be16(200);
    }
    return data;
}

QByteArray Png()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class FilterFileRoads : public ::testing::Test
{
protected:
    // The windows below are fixture members, so they already exist when this reset runs, and they
    // still exist during the one in TearDown.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // Returns the path to hand to both roads. The field's suffix is added even for a folder, FIFO
    // or link, so those kinds differ from a good file in what is there and not in the name.
    QString Make(const FieldCase &field, Kind kind, const QString &name)
    {
        const QString path = folder.filePath(name + QLatin1String(field.suffix));
        switch (kind) {
        case Kind::Good:
        case Kind::WrongContent: {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kind == Kind::Good ? field.good : field.wrong);
            // Grows the short content to the size the field asks for: the weights file starts as
            // the one byte "w" and ends at 13574928. The wrong one keeps its 7 bytes.
            if (kind == Kind::Good && field.goodSize >= 0)
                file.resize(field.goodSize);
            return path;
        }
        // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the
        // test. The checks have to look at the kind of file first.
        case Kind::Fifo: EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); return path;
        case Kind::Device: return QStringLiteral("/dev/null");
        case Kind::Folder: EXPECT_TRUE(QDir().mkpath(path)); return path;
        // The link itself is created, but its ".gone" target never is.
        case Kind::DanglingLink: EXPECT_TRUE(QFile::link(path + QStringLiteral(".gone"), path)); return path;
        case Kind::Missing: return path;
        }
        return path;
    }

    // Members are destroyed in reverse order, so both windows go before the dialog recorder and
    // before the folder is deleted.
    QTemporaryDir folder;
    DialogRecorder dialogs;
    WindowFilters video;
    WindowAudioFilters audio;
};

// The refusal of the job's line for an item that got its filter from a
// preset written from an item with the file set.
QString RefusalThroughAPreset(const FieldCase &field, const QString &path, const QString &second)
{
    const auto source = field.window == Window::Audio ? NewAudioFilterItem() : NewFilterItem();
    AddFilter(*source, QLatin1String(field.type), [&](FilterObject &f) {
        f.*field.file = path;
        if (field.window == Window::Audio)
            f.AmergeMode = 1, f.AMergeExtFile1 = second;
    });
    // The preset stays in memory as text, put together here and parsed again below.
    const QString text = SettingsHeader(SettingsFileKind::Preset) + WritePresetFilterKeys(0)
                         + SettingsTrailer(SettingsFileKind::Preset);
    const auto target = field.window == Window::Audio ? NewAudioFilterItem() : NewFilterItem();
    EXPECT_TRUE(ReadPresetFilterKeys(SettingsElements(text)));
    EXPECT_EQ(target->EncodeFilterObjects.size(), 1);
    // Proves the path came through the preset unchanged. Without this, a lost path could pass for
    // a file that was accepted. value(0) keeps an empty list from crashing the test.
    EXPECT_EQ(target->EncodeFilterObjects.value(0) ? target->EncodeFilterObjects.first().get()->*field.file
                                                   : QString(),
              path);
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    if (field.window == Window::Audio)
        BuildAudioFilterChain(ctx);
    else
        BuildVideoFilterChain(ctx);
    // An empty string means the line was built without a refusal.
    return ctx.Refused ? ctx.Refused->text : QString();
}

} // namespace

TEST_F(FilterFileRoads, EveryFileFieldGivesTheSameVerdictOnBothRoads)
{
    ASSERT_TRUE(folder.isValid());
    using C = FilterControl;
    const FieldCase fields[] = {
        {"LUT 3D", &FilterObject::LUT3DFile, Window::Video, int(C::LUT3DFileButton), ".cube", IdentityCube(),
         "LUT_1D_SIZE 4\n0 0 0\n", -1, "no LUT_3D_SIZE"},
        {"Color Curves", &FilterObject::CurvesASVFile, Window::Video, int(C::CurvesFileButton), ".acv", Curves(),
         QByteArray(4096, 'x'), -1, "not a Photoshop curves file"},
        {"Deinterlace Neural Network", &FilterObject::NnediWeightsFile, Window::Video,
         int(C::NnediWeightsFileButton), ".bin", "w", "weights", 13574928, "13574928 bytes"},
        {"Overlay", &FilterObject::WatermarkFile, Window::Video, int(C::WatermarkFileButton), ".png", Png(), "",
         -1, "is empty"},
        {"FramePack (3D)", &FilterObject::FramePackExternalFile, Window::Video, int(C::FramePackFileButton),
         ".mp4", "clip", "", -1, "is empty"},
        {"Audio Merge", &FilterObject::AMergeExtFile0, Window::Audio, int(AudioFilterControl::AMergeExtAudio0),
         ".wav", "sound", "", -1, "is empty"},
    };
    // Runs on across all fields, so every path is new. mkfifo and link would fail on a name
    // already in use.
    int n = 0;
    for (const FieldCase &field : fields) {
        // The merge's second input, good throughout.
        const QString second = folder.filePath(QStringLiteral("second.wav"));
        QFile secondFile(second);
        ASSERT_TRUE(secondFile.open(QIODevice::WriteOnly));
        secondFile.write("sound");
        // Closing flushes the bytes. Before that the file could still be empty on disk, and the
        // merge could be refused for its second input instead of the one under test.
        secondFile.close();
        for (const KindCase &kind : kKinds) {
            SCOPED_TRACE(std::string(field.type) + ", " + kind.what);
            const QString path = Make(field, kind.kind, QStringLiteral("file %1").arg(++n));

            // Through the editor.
            const auto item = field.window == Window::Audio ? NewAudioFilterItem() : NewFilterItem();
            const auto filter = AddFilter(*item, QLatin1String(field.type), [&](FilterObject &f) {
                if (field.window == Window::Audio)
                    f.AmergeMode = 1;
            });
            QPushButton *button = nullptr;
            if (field.window == Window::Audio) {
                audio.Load(item, 0);
                button = audio.Get<QPushButton>(AudioFilterControl(field.button));
            } else {
                ASSERT_TRUE(video.Load(item, 0));
                button = video.Get<QPushButton>(C(field.button));
            }
            ASSERT_NE(button, nullptr);
            // Cleared after Load, so the counts below cover this click only. The answer has to be
            // queued before click(), which runs the button's handler at once.
            dialogs.Clear();
            dialogs.AnswerNext(path);
            button->click();
            const bool taken = (filter.get()->*field.file) == path;
            // Stays empty unless exactly one message was shown, so a missing or doubled message
            // fails the contains() check below.
            const QString editorReason =
                dialogs.Count(DialogKind::Message) == 1 ? dialogs.Last().texts.value(1) : QString();

            // Through a preset.
            const QString refusal = RefusalThroughAPreset(field, path, second);

            // A null reason and an empty one differ: null means the file must be taken without a
            // message, empty means it is refused in the field's own words.
            if (!kind.reason) {
                EXPECT_TRUE(taken);
                EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);
                EXPECT_EQ(refusal, QString());
                continue;
            }
            EXPECT_FALSE(taken);
            // For wrong content in "LUT 3D" the kind's reason is "", so "no LUT_3D_SIZE" is
            // expected. For a FIFO it is "is not a file", whatever the field.
            const QString expected = QLatin1String(*kind.reason ? kind.reason : field.wrongReason);
            EXPECT_TRUE(editorReason.contains(expected)) << editorReason.toStdString();
            EXPECT_EQ(refusal, editorReason);
        }
    }
}

// A reason names a long path cut, on both roads.
TEST_F(FilterFileRoads, AHugePathIsCutInTheReason)
{
    // 1 + 100000 + 5 = 100006 characters, so a reason under 300 cannot hold the whole path.
    const QString path = QStringLiteral("/") + QString(100000, u'p') + QStringLiteral(".cube");
    const QString reason = LutFileProblem(path);
    EXPECT_TRUE(reason.contains(QLatin1String("does not exist")));
    EXPECT_LT(reason.size(), 300);
    // Only type, file and window are read on the preset road, so the button, contents and reason
    // can stay blank.
    const FieldCase field{"LUT 3D", &FilterObject::LUT3DFile, Window::Video, 0, ".cube", {}, {}, -1, ""};
    EXPECT_EQ(RefusalThroughAPreset(field, path, QString()), reason);
}
