/*
 * Plain rules, without any widget, that turn selector rows into field texts, check typed
 * command-line values and keep the constant quality state. The source-size preset is the one row
 * that calculates: SizePresetText hands it to FilesizeToMegabytes. The checks answer with an empty
 * string for acceptable text and a message otherwise, so a caller tests the result for emptiness.
 */
#include "ui/editors/GeneralSettingsRules.h"

#include "model/TextRules.h"
#include "model/VideoObject.h"

#include <QRegularExpression>

#include <array>

namespace {

// Disc sizes of the preset rows 3 to 8, in MB.
constexpr std::array<const char *, 6> DiscSizes = {"700", "4700", "9400", "25000", "50000", "100000"};

// The brand rows after "Disable" and "Manual": "MP42 (MP4 v2 ISO 14496-14)", "MP43", "ISOM", "QT".
constexpr std::array<const char *, 4> BrandCodes = {"mp42", "mp43", "isom", "qt  "};

} // namespace

QString FilesizeToMegabytes(const QString &filesize)
{
    const QString text = filesize.trimmed();
    const double number = Val(text);
    // The unit is whatever follows the last space: "1.50 GB" gives "GB" and 1.5 * 1024 = 1536. An
    // unlisted unit, or a bare number such as "700", counts as megabytes.
    const QString unit = text.section(u' ', -1).toUpper();
    double megabytes = number;
    if (unit == QLatin1String("BYTES") || unit == QLatin1String("B"))
        megabytes = number / (1024.0 * 1024.0);
    else if (unit == QLatin1String("KB") || unit == QLatin1String("KIB"))
        megabytes = number / 1024.0;
    else if (unit == QLatin1String("GB") || unit == QLatin1String("GIB"))
        megabytes = number * 1024.0;
    else if (unit == QLatin1String("TB") || unit == QLatin1String("TIB"))
        megabytes = number * 1024.0 * 1024.0;
    return QString::number(CutToInt64(megabytes));
}

QString SizePresetText(int row, const QString &currentText, const QString &filesize)
{
    switch (row) {
    case 0: return QString();
    case 1: return currentText;
    case 2: return FilesizeToMegabytes(filesize);
    default:
        // Row 4 gives index 1, "4700"; rows from 9 up have no disc size and keep the current text.
        return row - 3 < int(DiscSizes.size()) ? QString::fromLatin1(DiscSizes[size_t(row - 3)]) : currentText;
    }
}

QString FourccSelectorText(int row, const QString &rowText)
{
    return row < 2 ? QString() : rowText;
}

QString BrandSelectorText(int row)
{
    // Row 5 gives index 3, "qt  ", whose two trailing spaces belong to the code.
    return row < 2 || row - 2 >= int(BrandCodes.size()) ? QString() : QString::fromLatin1(BrandCodes[size_t(row - 2)]);
}

QString CheckFourcc(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The loop can only clear this flag, so a wrong length stays refused whatever the characters
    // are.
    bool printable = text.size() == 4;
    for (const QChar c : text)
        printable = printable && c.unicode() > 32 && c.unicode() < 127;
    return printable ? QString() : QStringLiteral("A FOURCC is exactly four letters or digits.");
}

QString CheckMuxingQueueSize(const QString &text)
{
    // Nine digits at most, so an accepted value fits a 32-bit int.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return text.isEmpty() || digits.match(text).hasMatch() ? QString()
                                                           : QStringLiteral("The queue size is a whole number.");
}

QString CheckSubtitleOffset(const QString &text)
{
    // Seconds ("-1.5") or a time ("00:00:01.500", "1:30").
    static const QRegularExpression offset(
        QStringLiteral("^-?(([0-9]+:){0,2}[0-9]+(\\.[0-9]+)?)$"));
    // Blanks alone are not an empty text: they trim to nothing and fail the pattern, which needs a
    // digit.
    return text.isEmpty() || offset.match(text.trimmed()).hasMatch()
               ? QString()
               : QStringLiteral("The offset is a number of seconds or a time such as 00:00:01.500.");
}

void SwitchConstantQualityOff(VideoObject &video)
{
    // ConstantQualityOn reads CRF alone and takes 0 as on, so off has to be negative.
    video.CRF = -1;
    video.videoquality = -1;
}

bool ConstantQualityOn(const VideoObject &video)
{
    return video.CRF >= 0;
}
