/*
 * Supplies the lists of choices that belong to the preferences options, one function per list.
 * Lists with fixed wording are built once, on the first call, and handed out by reference to the
 * same object from then on. The two lists that depend on the machine, processor cores and preview
 * players, are built anew on each call and returned by value. One lookup works on top of the
 * charset list and turns a name in any letter case into the list's own spelling.
 */
#include "settings_files/PreferencesRows.h"

#include <QStandardPaths>
#include <QThread>

const QStringList &PrefMaxBatchThreadsRows()
{
    // Row numbers start at 0, so the row number is one less than the thread count shown: row 3
    // reads "4".
    static const QStringList rows{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                  QStringLiteral("7"), QStringLiteral("8")};
    return rows;
}

QStringList PrefCoreSelectingRows()
{
    QStringList rows{QStringLiteral("FFmpeg default use of CPU Cores"), QStringLiteral("Use all available CPU Cores")};
    // At least one core row is offered, whatever the thread count reported.
    const int processors = qMax(1, QThread::idealThreadCount());
    // Two general rows come first, so "Use n Cores" stands at row n + 1. With 4 processors the
    // list has 6 rows and "Use 4 Cores" is row 5; the same row may not exist on a smaller machine.
    for (int n = 1; n <= processors; ++n)
        rows.append(QStringLiteral("Use %1 Cores").arg(n));
    return rows;
}

const QStringList &PrefUpdateFrequencyRows()
{
    static const QStringList rows{QStringLiteral("Normally (1 sec)"), QStringLiteral("Often (0.5 sec)"),
                                  QStringLiteral("Very often (0.25 sec)")};
    return rows;
}

QStringList PrefPreviewPlayerRows()
{
    QStringList rows{QStringLiteral("FFmpeg-Pipe"), QStringLiteral("WM Player")};
    // Looked up on the PATH at each call. The optional row goes last so that the two before it
    // keep their row numbers whether or not it is there.
    if (!QStandardPaths::findExecutable(QStringLiteral("vlc")).isEmpty())
        rows.append(QStringLiteral("VLC Player"));
    return rows;
}

const QStringList &PrefAfterFinishedRows()
{
    static const QStringList rows{QStringLiteral("Do Nothing"),       QStringLiteral("Show Converted File"),
                                  QStringLiteral("Show All Converted Files"), QStringLiteral("Quit Quorvane"),
                                  QStringLiteral("Shutdown System"),  QStringLiteral("Shutdown System Ones")};
    return rows;
}

const QStringList &PrefSubsCharsetEncodingRows()
{
    // The text is cut at single blanks, so each piece but the last must end in one: without it,
    // the names on both sides of the break would merge into one row.
    static const QStringList rows = QStringLiteral(
        "Auto UTF-8 UTF-16 UCS-2 UCS-2BE UCS-2LE UCS-4 UCS-4BE UCS-4LE UTF-16BE UTF-16LE UTF-32 UTF-32BE "
        "UTF-32LE UTF-7 C99 JAVA UCS-2-INTERNAL UCS-4-INTERNAL ASCII ISO-8859-1 ISO-8859-2 ISO-8859-3 "
        "ISO-8859-4 ISO-8859-5 ISO-8859-6 ISO-8859-7 ISO-8859-9 ISO-8859-10 ISO-8859-13 ISO-8859-14 "
        "ISO-8859-15 ISO-8859-16 KOI8-R KOI8-U KOI8-RU CP437 CP737 CP775 CP852 CP853 CP855 CP857 CP858 "
        "CP860 CP861 CP863 CP864 CP865 CP869 CP1125 CP1250 CP1251 CP1252 CP1253 CP1254 CP1257 CP850 CP866 "
        "CP1131 EUC-JP SHIFT-JIS CP932 ISO-2022-JP ISO-2022-JP-2 ISO-2022-JP-1 EUC-CN HZ GBK CP936 GB18030 "
        "EUC-TW EUC-JISX0213 BIG5 CP950 BIG5-HKSCS BIG5-HKSCS:2004 BIG5-HKSCS:2001 BIG5-HKSCS:1999 "
        "ISO-2022-CN ISO-2022-CN-EXT EUC-KR CP949 ISO-2022-KR JOHAB ARMSCII-8 KOI8-T PT154 RK1048 "
        "ISO-8859-11 TIS-620 CP874 MacThai MuleLao-1 CP1258 HP-ROMAN8 NEXTSTEP TDS565")
                                          .split(u' ');
    return rows;
}

// Goes through the charset rows in order and returns the listed spelling, so "utf-8" gives
// "UTF-8". A name that is not listed, or an empty one, gives an empty string.
QString ListedSubtitleCharset(const QString &name)
{
    for (const QString &row : PrefSubsCharsetEncodingRows()) {
        if (row.compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return QString();
}

const QStringList &PrefSubsAutoAddingRows()
{
    static const QStringList rows{QStringLiteral("Ignore"), QStringLiteral("Ask to Add as Soft or Hard burning subtitles"),
                                  QStringLiteral("Add as Soft Subtitles"), QStringLiteral("Add as Hard burning Subtitles")};
    return rows;
}

const QStringList &PrefNamingTemplateRows()
{
    static const QStringList rows{QStringLiteral("<video codec>"), QStringLiteral("<encoding date>"),
                                  QStringLiteral("<preset name>")};
    return rows;
}

const QStringList &SubsExtractToFormatRows()
{
    static const QStringList rows{QStringLiteral("ASS"), QStringLiteral("SRT"),
                                  QStringLiteral("SRT Without Styling Info"), QStringLiteral("DVD_SUBTITLE")};
    return rows;
}

const QStringList &ThumbnailModeRows()
{
    static const QStringList rows{QStringLiteral("Fit according Columns and Rows"),
                                  QStringLiteral("Fit according Thumbnail Size")};
    return rows;
}

const QStringList &ThumbnailCanvasSizeRows()
{
    static const QStringList rows{QStringLiteral("800x600"), QStringLiteral("1920x1080"), QStringLiteral("3840x2160")};
    return rows;
}

const QStringList &ThumbnailImageFormatRows()
{
    static const QStringList rows{QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP")};
    return rows;
}
