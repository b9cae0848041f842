#pragma once
// What the audio filters window's tests share: an item with a 5.1 source
// stream, the audio chain the builders make of its filters, and a user's
// edit of a control.

#include "FilterWindowTestSupport.h"

#include "model/AudioObject.h"
#include "ui/controls/SliderHUDBase.h"
#include "ui/filters/WindowAudioFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

inline const char *const kSurroundStream =
    "Stream #0:1[0x2](und): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, 5.1, fltp, 384 kb/s (default)";
inline const char *const kStereoStream =
    "Stream #0:2[0x3](eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 128 kb/s";

// NewFilterItem with a 5.1 and a stereo source stream, the 5.1 one the
// output's audio stream.
inline std::shared_ptr<batchObject> NewAudioFilterItem()
{
    const auto item = NewFilterItem();
    item->AudioStreams = QLatin1String(kSurroundStream) + QStringLiteral("\r\n") + QLatin1String(kStereoStream)
        + QStringLiteral("\r\n");
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    return item;
}

// The fixtures' clip with a stereo and a 5.1 audio stream imported as the
// user imports it, alone in the batch and current; null when the import
// failed.
inline std::shared_ptr<batchObject> ImportedSurroundClip()
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    ImportFiles({MediaFixtures::instance().mkv()});
    if (BatchItems.size() != 1)
        return nullptr;
    CurrentBatchIndex = 0;
    return BatchItems.first();
}

// The audio chain of the item at row 0.
inline QString AudioChainOf()
{
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    return BuildAudioFilterChain(ctx);
}

// The window's row of a control.
inline const AudioFilterPageRow *RowOf(const WindowAudioFilters &window, AudioFilterControl id)
{
    for (const AudioFilterPageRow &row : window.Rows())
        if (row.id == id)
            return &row;
    return nullptr;
}

// What the user does to a control: a row chosen (by number or text), a
// field's text replaced by typing, a check box clicked, a slider moved.
struct AudioEdit {
    enum Kind { Row, Type, Toggle, Value } kind = Row;
    int number = 0;
    const char *text = nullptr;
};
inline AudioEdit Choose(int row) { return {AudioEdit::Row, row}; }
inline AudioEdit Choose(const char *text) { return {AudioEdit::Row, -1, text}; }
inline AudioEdit Type(const char *text) { return {AudioEdit::Type, 0, text}; }
inline AudioEdit Tick() { return {AudioEdit::Toggle}; }
inline AudioEdit MoveTo(int value) { return {AudioEdit::Value, value}; }

inline void PerformAudioEdit(WindowAudioFilters &window, AudioFilterControl id, const AudioEdit &edit)
{
    QWidget *control = window.Control(id);
    ASSERT_TRUE(control) << ControlIdName(id).toStdString();
    if (edit.kind == AudioEdit::Row) {
        auto *popup = qobject_cast<QComboBox *>(control);
        const int index = edit.text ? popup->findText(QLatin1String(edit.text)) : edit.number;
        ASSERT_TRUE(index >= 0 && index < popup->count()) << ControlIdName(id).toStdString();
        popup->setCurrentIndex(index);
    } else if (edit.kind == AudioEdit::Type) {
        QLineEdit *field = qobject_cast<QLineEdit *>(control);
        if (auto *combo = qobject_cast<QComboBox *>(control))
            field = combo->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(edit.text));
    } else if (edit.kind == AudioEdit::Toggle) {
        qobject_cast<QCheckBox *>(control)->click();
    } else {
        qobject_cast<SliderHUDBase *>(control)->setValue(edit.number);
    }
}
