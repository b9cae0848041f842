// The rules of the later pages of the video filters window: the options
// that follow a mode or a preset, the slider that takes odd sizes only, the
// box that cannot serve, the files checked when they are chosen, and the
// rows of the lists, each of which gives a line the real ffmpeg runs.
#include "FilterWindowTestSupport.h"

#include "platform/Folders.h"
#include "platform/ShellRunner.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "ui/controls/SliderHUDBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <initializer_list>

namespace {

using C = FilterControl;

// Works one filters window as a user would and compares three things: the state of the controls,
// the fields of the FilterObject behind the loaded page, and the command line built from the item.
// A test makes an item, adds filters to it, loads one by its row and then moves the controls; the
// load has to come first, since it ties the controls to that filter. The window is a member of the
// fixture, so it is built before SetUp resets the process state and destroyed after TearDown
// resets it again. Two tests go on to run their chains in ffmpeg.
class FilterLaterPages : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // The states come back in the order of the ids, so a failed comparison shows by position which
    // control is wrong. In Qt a widget inside a disabled parent also counts as disabled.
    QList<bool> EnabledStates(std::initializer_list<C> ids) const
    {
        QList<bool> states;
        for (const C id : ids)
            states << window.Control(id)->isEnabled();
        return states;
    }

    WindowFilters window;
};

TEST_F(FilterLaterPages, MotionOptionsAndColourBandsFollowTheirModeAndPreset)
{
    const auto item = NewFilterItem();
    // Mode 0 goes into the record before any page is loaded, so the disabled options expected
    // below must come from the load and not from a change of the popup. The order of adding gives
    // the rows: motion is row 0, colours row 1.
    const auto motion = AddFilter(*item, QStringLiteral("Frame Rate Motion Interpolation"),
                                  [](FilterObject &f) { f.minterpolatemimode = 0; });
    // The two presets differ on purpose: 0 leaves the input band open while 3 closes the output
    // band, so a rule that mixed up the bands would show at the first load.
    const auto colours = AddFilter(*item, QStringLiteral("Color Space"),
                                   [](FilterObject &f) { f.ColorSpaceInAll = 0, f.ColorSpaceOutAll = 3; });
    // With auto, the braces give an initializer_list whose values live as long as the variable,
    // which is why it can be passed to EnabledStates again and again.
    const auto motionOptions = {C::MInterpolatemcmode, C::MInterpolatememode, C::MInterpolateme,
                                C::MInterpolatembsize, C::MInterpolatesearchparam, C::MInterpolatevsmbc};
    const auto inputBand = {C::ColorspaceInputColorSpace, C::ColorSpaceInputtransfer, C::ColorSpaceInPrimaries,
                            C::ColorSpaceInRange};
    const auto outputBand = {C::ColorspaceOuputColorSpace, C::ColorSpaceOutputtransfer,
                             C::ColorSpaceOutputPrimaries, C::ColorSpaceOutputRange, C::ColorSpaceOutputFormat};
    // Two lists are equal only if their lengths are, so the count must match the controls named
    // above: 6 motion options, 4 for the input, 5 for the output. Adding a control to a list means
    // changing its count too.
    const auto all = [](bool on, int n) { return QList<bool>(n, on); };

    // A loaded page shows the states of its values at once, though the
    // popups already showed those rows, and stores nothing.
    const FilterObject motionBefore = *motion, coloursBefore = *colours;
    ASSERT_TRUE(window.Load(item, 0));
    EXPECT_EQ(EnabledStates(motionOptions), all(false, 6));
    ASSERT_TRUE(window.Load(item, 1));
    EXPECT_EQ(EnabledStates(inputBand), all(true, 4));
    EXPECT_EQ(EnabledStates(outputBand), all(false, 5));
    EXPECT_EQ(ChangedFields(motionBefore, *motion), QStringList());
    EXPECT_EQ(ChangedFields(coloursBefore, *colours), QStringList());

    // The user's choices: motion compensation enables the options it uses
    // (the variable-size blocks among them), the others disable them and
    // leave their values; a preset disables its own band only.
    ASSERT_TRUE(window.Load(item, 0));
    // A combo box signals only when its index changes. The page is loaded at mode 0, so the order
    // 2, 1, 2, 0 makes every step a real change and reaches both disabling modes from the enabled
    // state.
    const struct {
        int mode;
        bool enabled;
    } modes[] = {{2, true}, {1, false}, {2, true}, {0, false}};
    // Set behind the page's back, after the load; it must still be 1 after each change of mode,
    // which shows that disabling an option does not reset it.
    motion->minterpolatembsize = 1;
    for (const auto &m : modes) {
        window.Get<QComboBox>(C::MInterpolateMiMode)->setCurrentIndex(m.mode);
        EXPECT_EQ(EnabledStates(motionOptions), all(m.enabled, 6)) << m.mode;
        EXPECT_EQ(motion->minterpolatemimode, m.mode);
        EXPECT_EQ(motion->minterpolatembsize, 1);
    }
    ASSERT_TRUE(window.Load(item, 1));
    // The output band stays closed here because its preset is still the 3 given at the start, not
    // because of the input's new preset.
    window.Get<QComboBox>(C::ColorSpaceInAll)->setCurrentIndex(5);
    EXPECT_EQ(EnabledStates(inputBand), all(false, 4));
    EXPECT_EQ(EnabledStates(outputBand), all(false, 5));
    // Now the reverse: the output opens with preset 0 while the input, still on 5, must stay
    // closed.
    window.Get<QComboBox>(C::ColorSpaceOutAll)->setCurrentIndex(0);
    EXPECT_EQ(EnabledStates(outputBand), all(true, 5));
    EXPECT_EQ(EnabledStates(inputBand), all(false, 4));
    EXPECT_EQ(colours->ColorSpaceInAll, 5);
    EXPECT_EQ(colours->ColorSpaceOutAll, 0);
    // The options that no preset stands for stay at hand.
    EXPECT_EQ(EnabledStates({C::ColorSpaceFast, C::ColorSpaceDither, C::ColorSpaceWPadapt}), all(true, 3));
}

TEST_F(FilterLaterPages, MatrixSizesAreOddAndTheReferenceStreamCannotBeAsked)
{
    const auto item = NewFilterItem();
    const auto sharpen = AddFilter(*item, QStringLiteral("(Un)Sharpen"));
    const auto denoise = AddFilter(*item, QStringLiteral("Block-Matching Denoiser"));
    ASSERT_TRUE(window.Load(item, 0));
    auto *size = window.Get<SliderHUDBase>(C::Unsharpenlumamsizex);
    // An even size goes up to the next odd one, so 8 gives 9 and 12 gives 13, while odd sizes stay
    // as they are. The second 13 sets the value the slider already has, and 3 comes last because
    // the line is checked with it below.
    const struct {
        int set, stored;
    } sizes[] = {{8, 9}, {7, 7}, {12, 13}, {13, 13}, {3, 3}};
    for (const auto &s : sizes) {
        size->setValue(s.set);
        EXPECT_EQ(sharpen->Unsharpenlumamsizex, s.stored) << s.set;
        // The slider must move to the stored size as well, or it would show 8 while the filter got
        // 9.
        EXPECT_EQ(size->value(), s.stored) << s.set;
    }
    EXPECT_TRUE(VideoChainOf().contains(QStringLiteral("luma_msize_x=3:"))) << VideoChainOf().toStdString();

    ASSERT_TRUE(window.Load(item, 1));
    auto *reference = window.Get<QCheckBox>(C::bm3dRef);
    // Three separate things: the box takes no click, shows no tick, and the record of a newly
    // added filter does not hold the option either.
    EXPECT_FALSE(reference->isEnabled());
    EXPECT_FALSE(reference->isChecked());
    EXPECT_FALSE(denoise->bm3dRef);
}

// A 3D LUT of two levels that leaves every colour as it is.
QByteArray IdentityCube()
{
    QByteArray cube = "TITLE \"identity\"\nLUT_3D_SIZE 2\n";
    // Red runs fastest, as the cube format wants, so the eight rows begin 0 0 0, 1 0 0, 0 1 0.
    // Each row equals its own place in the grid, which is what leaves the colours alone; another
    // order of the loops would swap channels.
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r)
                cube += QByteArray::number(r) + ' ' + QByteArray::number(g) + ' ' + QByteArray::number(b) + '\n';
    return cube;
}

TEST_F(FilterLaterPages, ChosenFilesAreCheckedBeforeTheyAreTaken)
{
    DialogRecorder dialogs;
    QTemporaryDir folder;
    // Without a size the file is as long as its data; with one it is stretched or cut to that
    // length, which makes a big file without holding its bytes in memory. The file closes when the
    // lambda returns, so the data is on disk before the path is used.
    const auto write = [&](const QString &name, const QByteArray &data, qint64 size = -1) {
        const QString path = folder.path() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        if (size >= 0)
            file.resize(size);
        return path;
    };
    // The space in the name is carried into the ffmpeg run at the end, so the quoting of the path
    // is tried as well.
    const QString identity = write(QStringLiteral("Identity look.cube"), IdentityCube());
    // Has the length that the refusal of short.bin names and no weights written to it, so its
    // acceptance rests on the length.
    const QString weights = write(QStringLiteral("nnedi3_weights.bin"), {}, 13574928);
    // The files are written while the table is built, except gone.cube, whose path is left without
    // a file. The picture's bytes need their length of 6 given, since a plain C string would end
    // at the first zero byte. A taken file has no message, and that branch does not read it.
    const struct {
        const char *type;
        C button, shown;
        QString file;
        bool taken;
        const char *message; // what the refusal says
    } cases[] = {
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, write("oned.cube", "LUT_1D_SIZE 4\n0 0 0\n"), false,
         "no LUT_3D_SIZE"},
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, write("huge.cube", "LUT_3D_SIZE 300\n"), false, "2 to 256"},
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, write("empty.3dl", ""), false, "is empty"},
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, write("picture.cube", QByteArray("\x89PNG\0\0", 6)), false,
         "not a text file"},
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, folder.path() + QStringLiteral("/gone.cube"), false,
         "does not exist"},
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, write("grade.3dl", "0 512 1023\n"), true, nullptr},
        {"LUT 3D", C::LUT3DFileButton, C::LUT3DFile, identity, true, nullptr},
        {"Deinterlace Neural Network", C::NnediWeightsFileButton, C::NnediWeightsFileText,
         write("short.bin", "weights"), false, "13574928 bytes"},
        {"Deinterlace Neural Network", C::NnediWeightsFileButton, C::NnediWeightsFileText, weights, true, nullptr},
        {"Color Curves", C::CurvesFileButton, C::CurvesASVFile, write("notes.acv", "curves"), false,
         "not a Photoshop curves file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const auto item = NewFilterItem();
        const auto filter = AddFilter(*item, QLatin1String(c.type));
        ASSERT_TRUE(window.Load(item, 0));
        // Copied after the load, so that the comparison sees what the click did and nothing the
        // load might do.
        const FilterObject before = *filter;
        dialogs.Clear();
        // The answer has to be waiting before the click, because click() runs the button's handler
        // before it returns.
        dialogs.AnswerNext(c.file);
        window.Get<QPushButton>(c.button)->click();
        if (c.taken) {
            EXPECT_EQ(ChangedFields(before, *filter).size(), 1);
            EXPECT_EQ(window.Get<QLineEdit>(c.shown)->text(), c.file);
            EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);
        } else {
            EXPECT_EQ(ChangedFields(before, *filter), QStringList());
            EXPECT_TRUE(window.Get<QLineEdit>(c.shown)->text().isEmpty());
            // The lines below read the last dialog, so a missing message must stop the test here.
            ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
            EXPECT_TRUE(dialogs.Last().texts.join(u' ').contains(QLatin1String(c.message)))
                << dialogs.Last().texts.join(u' ').toStdString();
        }
    }
    // The weights chooser starts on the desktop and offers the .bin files.
    dialogs.Clear();
    // No answer is queued this time: what counts is how the dialog was opened, recorded as title,
    // file types and starting folder in texts 0, 1 and 2. A missing text reads as empty through
    // value() and fails the comparison without a crash.
    window.Get<QPushButton>(C::NnediWeightsFileButton)->click();
    ASSERT_EQ(dialogs.Count(DialogKind::OpenFile), 1);
    EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("Select a Weights Binary File"));
    EXPECT_TRUE(dialogs.Last().texts.value(1).contains(QStringLiteral("*.bin")));
    EXPECT_EQ(dialogs.Last().texts.value(2), DesktopFolder());

    // The LUT that was taken gives a line the real ffmpeg runs.
    QV_REQUIRE_FFMPEG();
    const auto item = NewFilterItem();
    AddFilter(*item, QStringLiteral("LUT 3D"));
    ASSERT_TRUE(window.Load(item, 0));
    dialogs.AnswerNext(identity);
    window.Get<QPushButton>(C::LUT3DFileButton)->click();
    const QString chain = VideoChainOf();
    ASSERT_TRUE(chain.contains(QStringLiteral("lut3d="))) << chain.toStdString();
    // The chain brings its own leading space and option name, so it is simply joined to the input.
    // Three frames are enough to make ffmpeg open the LUT and use it, and the null output writes
    // no file.
    const ShellResult run = ShellRunner::RunCommandLine(
        MediaFixtures::ffmpeg(),
        QStringLiteral("-nostdin -hide_banner -f lavfi -i testsrc2=size=160x120:rate=10:duration=1") + chain
            + QStringLiteral(" -frames:v 3 -f null -"),
        60000);
    EXPECT_EQ(run.exitCode, 0) << run.output.right(1000).toStdString();
}

// Every page a catalogue record opens on shows each popup on one of its own
// rows: no value the add-filter menu gives lies outside its list.
TEST_F(FilterLaterPages, EveryAddedFilterShowsRowsItsListsHave)
{
    for (const FilterTypeInfo &type : FilterTypes()) {
        if (type.editor.fromList != FilterEditorWindow::VideoFilters || type.editor.page < 44)
            continue;
        SCOPED_TRACE(type.filterType);
        const auto item = NewFilterItem();
        // No setter is passed, so the page shows the values that adding the filter gives.
        AddFilter(*item, QLatin1String(type.filterType));
        ASSERT_TRUE(window.Load(item, 0));
        for (const FilterPageRow &row : window.Rows()) {
            // Rows() spans the pages of the window, and popups of other pages say nothing about
            // the filter just loaded.
            if (row.panel != type.editor.page || row.kind != ControlKind::PopupMenu)
                continue;
            const auto *popup = window.Get<QComboBox>(row.id);
            // An index of -1 is Qt's sign for no row chosen, which is how a value outside the list
            // would appear.
            EXPECT_GE(popup->currentIndex(), 0) << row.name;
            EXPECT_LT(popup->currentIndex(), popup->count()) << row.name;
            for (int i = 0; i < popup->count(); ++i)
                EXPECT_EQ(popup->itemText(i), popup->itemText(i).trimmed()) << row.name;
        }
    }
}

// Each row of the lists whose text the line takes: the pixel formats, the
// frame rates and the steps. Each gives a filter the real ffmpeg runs.
TEST_F(FilterLaterPages, EveryRowOfTheTextListsRunsInFFmpeg)
{
    QV_REQUIRE_FFMPEG();
    const struct {
        const char *type;
        C list;
    } lists[] = {
        {"Pixel Format", C::PixelFormat},
        {"Frame Rate (by Interpolating)", C::FramerateFPS},
        {"Frame Rate Motion Interpolation", C::MInterpolateFPS},
        {"Framestep", C::FramestepStep},
    };
    QStringList chains;
    for (const auto &l : lists) {
        // The popup is read before any page is loaded, so its rows must be there from the building
        // of the window.
        const auto *popup = window.Get<QComboBox>(l.list);
        for (int i = 0; i < popup->count(); ++i) {
            const auto item = NewFilterItem();
            AddFilter(*item, QLatin1String(l.type));
            ASSERT_TRUE(window.Load(item, 0));
            window.Get<QComboBox>(l.list)->setCurrentIndex(i);
            EXPECT_EQ(VideoChainRefusal(), QString()) << popup->itemText(i).toStdString();
            chains << VideoChainOf();
        }
    }
    // Guards against a list that has come out empty: its loop would not run, and the checks below
    // would pass with nothing tried.
    EXPECT_GE(chains.size(), 90);
    // The chains were gathered first because widgets may be used on the main thread only; the
    // pool's threads get plain strings. Each gives back an empty string for success or the chain
    // with the end of ffmpeg's output, and the checks are made afterwards on the main thread.
    const QStringList failures = QtConcurrent::blockingMapped(chains, [](const QString &chain) {
        const ShellResult run = ShellRunner::RunCommandLine(
            MediaFixtures::ffmpeg(),
            QStringLiteral("-nostdin -hide_banner -f lavfi -i testsrc2=size=160x120:rate=10:duration=1") + chain
                + QStringLiteral(" -frames:v 3 -f null -"),
            60000);
        return run.exitCode == 0 ? QString() : chain + u'\n' + run.output.right(600);
    });
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// A start frame past the pattern is refused before ffmpeg is asked.
TEST_F(FilterLaterPages, ADetelecineStartOutsideItsPatternIsRefused)
{
    const auto item = NewFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Detelecine"));
    ASSERT_TRUE(window.Load(item, 0));
    // The pattern 2 + 3 makes five fields, counted from 0, so 4 is the last start that fits and 5
    // the first that does not.
    window.Get<SliderHUDBase>(C::DetelecineStartField)->setValue(4);
    EXPECT_EQ(VideoChainRefusal(), QString()); // "23": five fields
    window.Get<SliderHUDBase>(C::DetelecineStartField)->setValue(5);
    EXPECT_TRUE(VideoChainRefusal().contains(QStringLiteral("start frame 5"))) << VideoChainRefusal().toStdString();
    // The record keeps the 5: the slider does not correct it, and the refusal comes when the line
    // is asked for.
    EXPECT_EQ(filter->DeTelecineStartFrame, 5);
}

} // namespace
