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

struct Layout {
    const char *searched;
    const char *first;
    const char *channels; // separated by '|'
    const char *name;
};

// In the order they are looked for.
const Layout Layouts[] = {
    {"Mono,", "Default (Mono)", "Front Center", "Mono"},
    {"Stereo,", "Default (Stereo)", "Front Left|Front Right", "Stereo"},
    {"2.1,", "Default (FL+FR+LFE)", "Front Left|Front Right|Center Sub", "2.1"},
    {"3.0,", "Default (FL+FR+FC)", "Front Left|Front Right|Front Center", "3.0"},
    {"3.0(back),", "Default (FL+FR+BC)", "Front Left|Front Right|Back Center", "3.0(back)"},
    {"4.0,", "Default (FL+FR+FC+BC)", "Front Left|Front Right|Front Center|Back Center", "4.0"},
    {"3.1,", "Default (FL+FR+FC+LFE)", "Front Left|Front Right|Front Center|Sub Center", "3.1"},
    {"quad,", "Default (FL+FR+BL+BR)", "Front Left|Front Right|Back Left|Back Right", "Quad"},
    {"quad(side),", "Default (FL+FR+SL+SR)", "Front Left|Front Right|Side Left|Side Right", "quad(side)"},
    {"5.0,", "Default (FL+FR+FC+BL+BR)", "Front Left|Front Right|Front Center|Back Left|Back Right", "5.0"},
    {"5.0(side),", "Default (FL+FR+FC+SL+SR)", "Front Left|Front Right|Front Center|Side Left|Side Right",
     "5.0(side)"},
    {"4.1,", "Default (FL+FR+FC+LFE+BC)", "Front Left|Front Right|Front Center|Center Sub|Back Center", "4.1"},
    {"5.1,", "Default (FL+FR+FC+LFE+BL+BR)",
     "Front Left|Front Right|Front Center|Center Sub|Back Left|Back Right", "5.1"},
    {"5.1(side),", "Default (FL+FR+FC+LFE+SL+SR)",
     "Front Left|Front Right|Front Center|Center Sub|Side Left|Side Right", "5.1(side)"},
    {"6.0,", "Default (FL+FR+FC+BC+SL+SR)",
     "Front Left|Front Right|Front Center|Back Center|Side Left|Side Right", "6.0"},
    // The sixteen-channel layout lists its sixteen channels (ffmpeg names
    // every 16-channel stream so).
    {"hexadecagonal,", "Default (FL+FR+FC+BL+BR+BC+SL+SR+TFL+TFC+TFR+TBL+TBC+TBR+WL+WR)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Back Center|Side Left|Side Right|Top Front Left|"
     "Top Front Center|Top Front Right|Top Back Left|Top Back Center|Top Back Right|Wide Left|Wide Right",
     "hexadecagonal"},
    {"hexagonal,", "Default (FL+FR+FC+BL+BR+BC)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Back Center", "hexagonal"},
    {"6.0(front),", "Default (FL+FR+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Left Center|Front Right Center|Side Left|Side Right", "6.0(front)"},
    {"6.1,", "Default (FL+FR+FC+LFE+BC+SL+SR)",
     "Front Left|Front Right|Front Center|Center Sub|Back Center|Side Left|Side Right", "6.1"},
    {"6.1(front),", "Default (FL+FR+LFE+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Sub Center|Front Center Left|Front Center Right|Side Left|Side Right", "6.1(front)"},
    {"7.0,", "Default (FL+FR+FC+BL+BR+SL+SR)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Side Left|Side Right", "7.0"},
    {"7.0(front),", "Default (FL+FR+FC+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Center|Front Center Left|Front Center Right|Side Left|Side Right", "7.0(front)"},
    {"7.1,", "Default (FL+FR+FC+LFE+BL+BR+SL+SR)",
     "Front Left|Front Right|Front Center|Sub Center|Back Left|Back Right|Side Left|Side Right", "7.1"},
    {"7.1(wide),", "Default (FL+FR+FC+LFE+BL+BR+FLC+FRC)",
     "Front Left|Front Right|Front Center|Sub Center|Back Left|Back Right|Front Left Center|Front Right Center",
     "7.1(wide)"},
    {"7.1(wide-side),", "Default (FL+FR+FC+LFE+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Center|Sub Center|Front Left Center|Front Right Center|Side Left|Side Right",
     "7.1(wide-side)"},
};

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

ChannelMenu ChannelMappingRows(const QString &description)
{
    ChannelMenu menu;
    for (const Layout &layout : Layouts) {
        if (!ContainsText(description, QLatin1String(layout.searched)))
            continue;
        menu.rows.append(QString::fromLatin1(layout.first));
        menu.rows.append(QString::fromLatin1(layout.channels).split(QLatin1Char('|')));
        menu.layoutName = QString::fromLatin1(layout.name);
        menu.selectFirst = true;
        return menu;
    }
    menu.rows.append(QStringLiteral("Default"));
    static const QRegularExpression count(QStringLiteral("(\\d+)\\s+channels\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = count.match(description);
    if (!m.hasMatch())
        return menu;
    const int channels = qMin(m.captured(1).toInt(), 64); // ffmpeg's own limit is 64
    for (int k = 1; k <= channels; ++k)
        menu.rows.append(QStringLiteral("Channel %1").arg(k));
    menu.selectFirst = true;
    return menu;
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
