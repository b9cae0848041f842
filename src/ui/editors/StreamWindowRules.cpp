/*
 * Works out, without a widget, what the stream windows show and allow: list rows from stream texts
 * and probe reports, heights derived from widths, even sizes and the button for a stored mode. The
 * results follow from the arguments, except that StreamRowText also reads the preferences on each
 * call.
 */
#include "ui/editors/StreamWindowRules.h"

#include "model/TextRules.h"
#include "model/VideoMath.h"
#include "probe/ProbeParsers.h"
#include "probe/ShortenStreamDescription.h"
#include "settings_files/Preferences.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QRegularExpression &LineEnd()
{
    static const QRegularExpression re(QStringLiteral("\r?\n"));
    return re;
}

// The leading whole number of a size text; -1 when it has none.
int WholeNumber(const QString &text)
{
    bool ok = false;
    // toInt needs the whole trimmed text to be a number: "1280px" gives -1, and so does a number
    // too large for int.
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

QStringList StreamDescriptionRows(const QString &streams)
{
    // Splitting an empty text still gives one empty piece, so removeLast has something to remove
    // and the result is an empty list.
    QStringList pieces = streams.split(LineEnd());
    pieces.removeLast(); // the text after the last line end is no row
    for (QString &piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

QString StreamRowText(const QString &description)
{
    return Prefs().PrefShowExtendendInfo ? description : ShortenStreamDescription(description);
}

QStringList ProbeAudioStreams(const QString &probeReport)
{
    QStringList streams;
    for (const QString &line : probeReport.split(LineEnd()))
        if (ContainsText(line, QStringLiteral("audio:")))
            streams.append(GetStreamText(line));
    return streams;
}

std::optional<QString> DerivedHeight(const QString &widthText, int aspectRow)
{
    if (widthText == QLatin1String("0"))
        return std::nullopt;
    if (aspectRow == 2)
        return widthText;
    if (aspectRow < 3 || aspectRow > 11)
        return std::nullopt;
    const double w = Val(widthText);
    double h = 0;
    switch (aspectRow) {
    case 3: h = w * 2 / 3; break;
    case 4: h = w / 2.2; break;
    case 5: h = w / 1.37; break;
    case 6: h = w / 2.35; break;
    case 7: h = w / 2.4; break;
    case 8: h = w / 1.78; break;
    case 9: h = w / 1.85; break;
    case 10: h = w * 9 * 0.0625; break;
    // Row 11, the one value the range check lets through without a case of its own.
    default: h = w * 3 * 0.25; break;
    }
    // Halving, rounding and doubling gives the nearest even number. Width 1280 in row 8: 1280 /
    // 1.78 is about 719.1, half of it rounds to 360, and the result is "720".
    return QString::number(qint64(std::round(h * 0.5)) * 2);
}

bool NeedsEvenPictureSize(const QString &codec, const QString &pixelFormat)
{
    if (SameText(codec, QStringLiteral("PassThru")))
        return false;
    // The pixel format is asked before the codec and outranks it: "yuv420p" needs even sizes even
    // with a codec from the list below.
    if (ContainsText(pixelFormat, QStringLiteral("420")) || ContainsText(pixelFormat, QStringLiteral("411"))
        || ContainsText(pixelFormat, QStringLiteral("NV12")) || ContainsText(pixelFormat, QStringLiteral("NV21")))
        return true;
    // Another named format, such as "yuv444p", settles the answer here; only an empty or "Default"
    // format leaves it to the codec.
    if (!pixelFormat.isEmpty() && !SameText(pixelFormat, QStringLiteral("Default")))
        return false;
    // The codecs whose default picture is not 4:2:0.
    static const char *const fullChroma[] = {"PRORES", "DNxHD", "DNxHR", "FFV1", "HUFFYUV", "UTVIDEO", "PNG",
                                             "QTRLE", "RAWVIDEO", "GIF", "HAP", "CINEPAK", "DVVIDEO"};
    for (const char *c : fullChroma)
        if (ContainsText(codec, QLatin1String(c)))
            return false;
    return true;
}

QString EvenSizeText(const QString &sizeText)
{
    const int n = WholeNumber(sizeText);
    // The -1 for text that is no whole number leaves here too, so such text comes back unchanged.
    if (n < 0 || n % 2 == 0)
        return sizeText;
    // n is odd here: 1081 becomes 1080, and 1 would become 0 and is raised to 2.
    return QString::number(qMax(2, n - 1));
}

std::optional<int> ModeButtonFor(int videomode, int crf)
{
    if (videomode >= 1 && videomode <= 3)
        return videomode;
    // Mode 0 with a CRF of 1 or more selects button 2; with a CRF of 0 or -1 it selects none.
    if (videomode == 0 && crf >= 1)
        return 2;
    return std::nullopt;
}

bool AudioEncodingControlsEnabled(const QString &codecText)
{
    return !SameText(codecText, QStringLiteral("PassThru"));
}
