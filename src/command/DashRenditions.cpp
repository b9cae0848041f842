/*
 * Reads, writes and checks the text that holds an item's renditions. Reading keeps malformed
 * entries as they stand, so they can still be shown and corrected. DashFrameSize and DashBitrate
 * judge one value each and answer with the accepted text or an empty one, and CheckDashRenditions
 * turns the first refusal into a message for the user.
 */
#include "command/DashRenditions.h"

#include "model/AdvancedObject.h"

#include <QRegularExpression>

namespace {

constexpr int LargestSide = 16384;

} // namespace

QList<DashRepresentation> DefaultDashRepresentations()
{
    return {
        {QStringLiteral("1280x720"), QStringLiteral("1500k")},
        {QStringLiteral("640x360"), QStringLiteral("750k")},
        {QStringLiteral("320x180"), QStringLiteral("500k")},
        {QStringLiteral("160x90"), QStringLiteral("250k")},
    };
}

DashRepresentation AddedDashRepresentation()
{
    return {QStringLiteral("1024x700"), QStringLiteral("512k")};
}

QString DashFrameSize(const QString &text)
{
    // At most five digits a side keeps toInt from overflowing; "99999x100" still matches and is
    // refused by the LargestSide test below.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = form.match(trimmed);
    if (!match.hasMatch())
        return {};
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        return {};
    // Rebuilt from the numbers, so leading zeros vanish: "0640x0360" gives "640x360".
    return QString::number(width) + u'x' + QString::number(height);
}

QString DashBitrate(const QString &text)
{
    // The unit is case-sensitive: "1500k" and "2.5M" match, "1500K" does not.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9}(\\.\\d{1,3})?)([kM]?)$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = form.match(trimmed);
    // The form alone would let "0k" or "0.000M" through, so the number has to be above 0 as well.
    if (!match.hasMatch() || !(match.captured(1).toDouble() > 0))
        return {};
    return trimmed;
}

QList<DashRepresentation> DashRenditionsFromText(const QString &text)
{
    QList<DashRepresentation> renditions;
    for (const QString &entry : text.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = entry.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The last blank divides size from bitrate, so "1280 x 720 1500k" gives the size "1280 x
        // 720", which the check refuses later. An entry without a blank is kept as a size with an
        // empty bitrate.
        const qsizetype blank = trimmed.lastIndexOf(u' ');
        if (blank < 0)
            renditions.append({trimmed, QString()});
        else
            renditions.append({trimmed.left(blank).trimmed(), trimmed.mid(blank + 1)});
    }
    return renditions;
}

QString DashRenditionsText(const QList<DashRepresentation> &renditions)
{
    QStringList entries;
    // A missing bitrate leaves "640x360 " here, which reads back as the same size with an empty
    // bitrate.
    for (const DashRepresentation &r : renditions)
        entries << r.size.trimmed() + u' ' + r.bitrate.trimmed();
    return entries.join(u';');
}

QList<DashRepresentation> DashRenditionsOf(const AdvancedObject &advanced)
{
    return DashRenditionsFromText(advanced.EncodeOption_DashRenditions);
}

std::optional<DashRenditionProblem> CheckDashRenditions(const QList<DashRepresentation> &renditions)
{
    // An empty list has a message of its own, since the loop below would find nothing wrong with
    // it.
    if (renditions.isEmpty())
        return DashRenditionProblem{
            QStringLiteral("This item makes DASH files but has no rendition to encode."),
            QStringLiteral("Add at least one rendition (a frame size and a bitrate) on the DASH page of the "
                           "advanced settings, or turn \"Create DASH files\" off.")};
    for (qsizetype i = 0; i < renditions.size(); ++i) {
        const DashRepresentation &r = renditions[i];
        if (DashFrameSize(r.size).isEmpty() || DashBitrate(r.bitrate).isEmpty())
            return DashRenditionProblem{
                // The number counts from 1. Size and bitrate go in through one arg call, so a "%2"
                // typed into the size is not taken for a placeholder; cutting them to 40
                // characters keeps the message short.
                QStringLiteral("DASH rendition %1 of this item is not valid (\"%2\" at \"%3\").")
                    .arg(i + 1)
                    .arg(r.size.left(40), r.bitrate.left(40)),
                QStringLiteral("A rendition is a frame size such as 1280x720 and a video bitrate such as 1500k. "
                               "Correct it on the DASH page of the advanced settings.")};
    }
    return std::nullopt;
}
