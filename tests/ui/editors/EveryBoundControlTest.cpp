// Every bound control of the general, video and audio windows, found from
// the windows' own control tables: a user's edit stores the control's field
// (loading the window again shows the edit) and runs the control's change
// exactly once; loading runs no change as an edit and writes nothing.
#include "RecordDump.h"
#include "StreamWindowTestSupport.h"

#include "model/ChaptersObject.h"
#include "model/SubtitleObject.h"
#include "probe/ChapterMetadataFile.h"
#include "ui/controls/ColourSwatch.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/SettingsPageLoaders.h"
#include "ui/editors/WindowSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

namespace {

// What the control shows, as text.
QString Shown(QWidget *w)
{
    if (auto *field = qobject_cast<QLineEdit *>(w))
        return field->text();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->isEditable() ? box->currentText()
                                 : QString::number(box->currentIndex()) + u' ' + box->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return QString::number(button->isChecked());
    if (auto *area = qobject_cast<QPlainTextEdit *>(w))
        return area->toPlainText();
    if (auto *slider = qobject_cast<SliderHUD *>(w))
        return QString::number(slider->value());
    if (auto *swatch = qobject_cast<ColourSwatch *>(w))
        return swatch->colour().name();
    return QStringLiteral("?");
}

// Whether a user can edit the control as it stands.
bool Editable(QWidget *w)
{
    if (!w->isEnabled() || !w->isVisible())
        return false;
    if (auto *field = qobject_cast<QLineEdit *>(w))
        return !field->isReadOnly();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->isEditable() || box->count() > 1;
    if (auto *radio = qobject_cast<QRadioButton *>(w))
        return !radio->isChecked(); // a checked one is edited by choosing another
    return true;
}

// One edit as a user makes it: a key typed, the next row chosen, a click.
void UserEdit(QWidget *w)
{
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        field->end(false);
        QTest::keyClick(field, Qt::Key_7);
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        if (box->isEditable()) {
            box->lineEdit()->end(false);
            QTest::keyClick(box->lineEdit(), Qt::Key_7);
        } else {
            QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->click();
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(w)) {
        area->moveCursor(QTextCursor::End);
        QTest::keyClick(area, Qt::Key_X);
    } else if (auto *slider = qobject_cast<SliderHUD *>(w)) {
        // A click steps toward the pointer.
        const bool atTop = slider->value() >= slider->Maximum();
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(atTop ? 1 : slider->width() - 2, slider->height() / 2));
    } else if (auto *swatch = qobject_cast<ColourSwatch *>(w)) {
        QTest::mouseClick(swatch, Qt::LeftButton);
    }
}

class EveryBoundControl : public StreamWindowTest
{
protected:
    void SetUp() override
    {
        StreamWindowTest::SetUp();
        auto made = NewStreamItem();
        made->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
        auto soft = std::make_shared<SubtitleObject>();
        soft->Type = QStringLiteral("Soft");
        auto hard = std::make_shared<SubtitleObject>();
        hard->Type = QStringLiteral("Hard");
        made->EncodeSubtitleObjects << soft << hard;
        made->EncodeFileExtension = ".mp4";
        made->PlayTime = "00:02:30.25";
        made->Filesize = "1.50 GB";
        made->VideoStreams += "Stream #0:4: Video: mjpeg, yuvj420p, 320x240\r\n";
        made->SubtitlesStreams = "Stream #0:5(eng): Subtitle: subrip\r\nStream #0:6(ger): Subtitle: ass\r\n";
        BatchItems << made;
        CurrentBatchIndex = 0;
        item = made.get();
        FillLists();
        general = &WindowSettingsInstance();
        // The extensions the container's tables offer.
        general->Get<QComboBox>(ContainerControl::Convert_FileExtension)->addItems({".mp4", ".m4v", ".mov"});
        for (QWidget *w : {static_cast<QWidget *>(general), static_cast<QWidget *>(video),
                           static_cast<QWidget *>(audio)})
            w->show();
    }
    void TearDown() override
    {
        general->hide();
        StreamWindowTest::TearDown();
    }

    void LoadAll()
    {
        LoadGeneralSettingsPage(0);
        // The chapters page as the item's probed chapters and chapter file give it.
        LoadChaptersPage(0);
        ChapterPageData chapters;
        chapters.selectorRows = {"Chapter 1", "Chapter 2"};
        chapters.encodeSelectedEnabled = true;
        general->FillChaptersPage(chapters);
        LoadSubtitlePage(0, 0);
        LoadHardburnSubtitlePage(0, 1);
        LoadVideoSettingsWindow(0);
        LoadAudioSettingsWindow(0, 0);
    }

    // The general window shows the page that holds the control.
    void ShowPageOf(QWidget *control)
    {
        for (QWidget *w = control; w && w != general; w = w->parentWidget())
            if (w->parentWidget() == general->PagePanel1)
                general->PagePanel1->setCurrentWidget(w);
    }

    // Edits every bound control that the item state lets a user edit, each
    // from that state; the names of those edited are added to covered.
    void EditEveryControl(const std::function<void()> &state, QSet<QString> &covered)
    {
        for (QWidget *window :
             {static_cast<QWidget *>(general), static_cast<QWidget *>(video), static_cast<QWidget *>(audio)}) {
            for (ControlTableBase *table : window->findChildren<ControlTableBase *>()) {
                QList<QWidget *> edited;
                QObject listening;
                QObject::connect(table, &ControlTableBase::Edited, &listening, [&](QWidget *w) { edited << w; });
                for (const ControlTableBase::BoundControl &bound : table->BoundControls()) {
                    QWidget *control = bound.control;
                    const QString name = control->objectName();
                    SCOPED_TRACE(name.toStdString());
                    // Loading is no edit and writes nothing.
                    state();
                    const QString beforeLoad = DumpItem(*item);
                    edited.clear();
                    LoadAll();
                    EXPECT_TRUE(edited.isEmpty());
                    EXPECT_EQ(DumpItem(*item), beforeLoad);
                    ShowPageOf(control);
                    if (!Editable(control)) {
                        why[name] += QStringLiteral("(enabled %1 visible %2 shows %3) ")
                                         .arg(control->isEnabled())
                                         .arg(control->isVisible())
                                         .arg(Shown(control));
                        continue;
                    }
                    dialogs.reset();
                    dialogs = std::make_unique<DialogRecorder>();
                    // A swatch's chooser answers a colour other than the one shown.
                    if (auto *swatch = qobject_cast<ColourSwatch *>(control))
                        dialogs->AnswerNextColour(swatch->colour() == QColor(Qt::red) ? QColor(Qt::blue)
                                                                                      : QColor(Qt::red));
                    else
                        dialogs->AnswerNext(DialogAnswer::Yes);
                    const QString before = DumpItem(*item);
                    UserEdit(control);
                    EXPECT_EQ(edited.count(control), 1) << Shown(control);
                    if (bound.field) {
                        EXPECT_NE(DumpItem(*item), before) << "nothing stored";
                        const QString shown = Shown(control);
                        LoadAll();
                        EXPECT_EQ(Shown(control), shown) << "the record does not hold the edit";
                    }
                    covered << name;
                }
            }
        }
    }

    QStringList BoundNames() const
    {
        QStringList names;
        for (QWidget *window : {static_cast<QWidget *>(general), static_cast<QWidget *>(video),
                                static_cast<QWidget *>(audio)})
            for (ControlTableBase *table : window->findChildren<ControlTableBase *>())
                for (const ControlTableBase::BoundControl &bound : table->BoundControls())
                    names << bound.control->objectName();
        return names;
    }

    batchObject *item = nullptr;
    WindowSettings *general = nullptr;
    QMap<QString, QString> why; // the states in which a control could not be edited
};

TEST_F(EveryBoundControl, StoresItsFieldAndRunsItsChangeOncePerUserEditAndNeverWhileLoading)
{
    VideoObject &v = *item->EncodeVideoStreamsObjects[0];
    // The states that enable every control of the rate modes and the size fields.
    const std::function<void()> states[] = {
        [&] {
            v.videomode = 3;
            v.bitratePreset = 0;
            v.resolution = "Custom";
            v.resolutionX = "640";
            v.resolutionY = "360";
        },
        [&] { v.videomode = 1; },
        [&] { v.videomode = 2; },
    };
    // The first load notes the source's channel layout in the item (what
    // the source holds, not a setting); from then on loads write nothing.
    LoadAll();
    QSet<QString> covered;
    for (const auto &state : states)
        EditEveryControl(state, covered);
    // The shown-only fields are no user's to edit.
    const QSet<QString> shownOnly{"Convert_SubtitleExternalFile", "Convert_HardburningSubtitleExternalFile",
                                  "Convert_AudioExternalFileDisplay"};
    QStringList missed;
    for (const QString &name : BoundNames())
        if (!covered.contains(name) && !shownOnly.contains(name))
            missed << name + u' ' + why.value(name);
    EXPECT_TRUE(missed.isEmpty()) << missed.join(u'\n').toStdString();
    EXPECT_GT(covered.size(), 70);
}

} // namespace
