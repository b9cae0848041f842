// A one-line label with a text longer than its place: cut with an ellipsis
// when painted, the whole text in the tooltip, its own text kept whole.
#include "ui/controls/ElidedLabelText.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QImage Picture(QLabel &label)
{
    label.resize(126, 19);
    return label.grab().toImage();
}

TEST(ElidedLabelText, ALongTextIsCutWhenPaintedAndWholeInTheTooltip)
{
    const QString note =
        QStringLiteral("The video codec \"H264\" is not offered by MPEG; the video stream now has \"MPEG2VIDEO\".");
    QLabel label;
    ElideLabelText(&label);
    ElideLabelText(&label); // twice is once
    label.setText(note);
    const QImage painted = Picture(label);
    EXPECT_EQ(label.text(), note);
    EXPECT_EQ(label.toolTip(), note);

    // What a plain label shows for the cut text.
    QLabel cut;
    cut.setText(QFontMetrics(cut.font()).elidedText(note, Qt::ElideRight, 126));
    ASSERT_NE(cut.text(), note);
    EXPECT_EQ(painted, Picture(cut));

    // A text that fits is painted as it stands, without a tooltip.
    label.setText(QStringLiteral("1 Files 0 Queues"));
    const QImage fitting = Picture(label);
    EXPECT_TRUE(label.toolTip().isEmpty());
    QLabel plain;
    plain.setText(QStringLiteral("1 Files 0 Queues"));
    EXPECT_EQ(fitting, Picture(plain));
}

} // namespace
