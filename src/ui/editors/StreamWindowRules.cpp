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
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

QStringList StreamDescriptionRows(const QString &streams)
{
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
    default: h = w * 3 * 0.25; break;
    }
    return QString::number(qint64(std::round(h * 0.5)) * 2);
}

ResolutionFields ResolutionRowFields(const QString &row)
{
    if (SameText(row, QStringLiteral("Original")) || SameText(row, QStringLiteral("Ignore")))
        return {false, QString(), QString()};
    if (SameText(row, QStringLiteral("Custom")))
        return {true, QStringLiteral("100"), QStringLiteral("100")};
    const int x = int(row.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive));
    if (x < 0)
        return {true, row, QString()};
    QString height = row.mid(x + 1);
    const int paren = int(height.indexOf(QLatin1Char('(')));
    if (paren >= 0)
        height = height.left(qMax(0, paren - 1));
    return {true, row.left(x), height};
}

bool NeedsEvenPictureSize(const QString &codec, const QString &pixelFormat)
{
    if (SameText(codec, QStringLiteral("PassThru")))
        return false;
    if (ContainsText(pixelFormat, QStringLiteral("420")) || ContainsText(pixelFormat, QStringLiteral("411"))
        || ContainsText(pixelFormat, QStringLiteral("NV12")) || ContainsText(pixelFormat, QStringLiteral("NV21")))
        return true;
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
    if (n < 0 || n % 2 == 0)
        return sizeText;
    return QString::number(qMax(2, n - 1));
}

std::optional<QString> PresetBitrateText(const BitrateInputs &in)
{
    for (const char *own : {"DNxHD", "DNxHR", "DVVIDEO"})
        if (SameText(in.codecText, QLatin1String(own)))
            return std::nullopt;
    auto estimate = [&](int level) -> double {
        return EstimateVideoBitrate(in.frameSize, in.frameRate, level, in.itemCodec);
    };
    double value = 0;
    if (in.presetRow >= 2) {
        value = estimate(in.presetRow);
    } else if (in.presetRow == 1) {
        value = Val(in.sourceVideoBitrate);
        if (value <= 0)
            value = Val(in.sourceTotalBitrate) - Val(in.sourceAudioBitrate);
        if (value <= 0)
            value = estimate(4);
    }
    if (!(value > 0))
        return std::nullopt;
    return FormatReal(value);
}

bool IsBitrateNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d*)?$"));
    return number.match(text).hasMatch();
}

std::optional<int> ModeButtonFor(int videomode, int crf)
{
    if (videomode >= 1 && videomode <= 3)
        return videomode;
    if (videomode == 0 && crf >= 1)
        return 2;
    return std::nullopt;
}

VideoCodecState VideoCodecControls(const QString &codecText)
{
    VideoCodecState s;
    s.encoding = !SameText(codecText, QStringLiteral("PassThru"));
    if (!s.encoding)
        s.hardware = HardwareState::Keep;
    else if (SameText(codecText, QStringLiteral("H264")) || SameText(codecText, QStringLiteral("H265"))
             || SameText(codecText, QStringLiteral("AV1")))
        s.hardware = HardwareState::Offer;
    return s;
}

QList<HardwareEncoder> HardwareEncodersFor(const QString &codec, const std::optional<QSet<QString>> &encoders)
{
    QList<HardwareEncoder> found;
    if (!encoders)
        return found;
    QString prefix;
    if (SameText(codec, QStringLiteral("H264")))
        prefix = QStringLiteral("h264");
    else if (SameText(codec, QStringLiteral("H265")))
        prefix = QStringLiteral("hevc");
    else if (SameText(codec, QStringLiteral("AV1")))
        prefix = QStringLiteral("av1");
    else
        return found;
    const struct {
        HardwareEncoder family;
        const char *suffix;
    } families[] = {{HardwareEncoder::QuickIntel, "_qsv"},
                    {HardwareEncoder::NVEnc, "_nvenc"},
                    {HardwareEncoder::AMF, "_amf"},
                    {HardwareEncoder::Vulkan, "_vulkan"}};
    for (const auto &f : families)
        if (encoders->contains(prefix + QLatin1String(f.suffix)))
            found.append(f.family);
    return found;
}

bool AudioEncodingControlsEnabled(const QString &codecText)
{
    return !SameText(codecText, QStringLiteral("PassThru"));
}
