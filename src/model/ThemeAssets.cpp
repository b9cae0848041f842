/*
 * Fills the shared theme colours and pictures for the dark or light appearance. LoadThemeAssets
 * walks the tables and assigns through their pointers. A picture comes from the run's cache, else
 * an embedded resource, else a Breeze icon, else a drawn square. Breeze icons pass through one
 * RenderedPictureFile per appearance, which reads its file on first use and writes it again when
 * Save is called after new rendering. The theme can only be rendered once a QGuiApplication
 * exists, and Save must follow the rendering for the next run to profit.
 */
#include "model/ThemeAssets.h"

#include "platform/Folders.h"
#include "platform/ReplacingFile.h"

#include <QCryptographicHash>
#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

#include <array>

// These are invalid colours until LoadThemeColours has run, because a default QColor holds no
// colour. The tables below store just their addresses, so a later load changes the values in place
// for whoever reads them next.
QColor ThemeColorBackground, ThemeColorText, ThemeColorBlack, ThemeColorLeftPane,
    ThemeColorRowHeader, ThemeColorRowHeaderHighlight, ThemeColorRowBody,
    ThemeColorRowBodyHighlight, ThemeColorAccent, ThemeColorGreyA, ThemeColorGreyB,
    ThemeColorGreyC, ThemeColorGreyD, ThemeColorGreyE, ThemeColorSlider,
    ThemeColorListBackground, ThemeColorBanner;

// The pictures start as null images and are assigned by LoadThemeAssets. Each assignment shares
// its pixel data with the run's cache, as QImage copies are implicitly shared, so reloading an
// appearance copies no pixels.
QImage IconEdit26, IconConfig26, IconVideo26, IconVolume26, IconScissors26, IconComment26,
    IconPlugin26, IconTicket26, IconNotebook26;
QImage IconVideo22, IconVolume22, IconComment22, IconPlugin22, IconTicket22, IconNotebook22,
    IconScissors22, IconCropping22, IconColorEdit22, IconOverlay22;
QImage IconAdd, IconClose, IconStop, IconPlay, IconLink, IconDisk, IconToImages, IconToMovie,
    IconExtractSubs;
QImage IconConfig32, IconHelp32, IconFFmpegLogo32, IconVMAF32;
QImage IconInfo16, IconSearch16, IconVMAF16, IconEdit16, IconPreview16, IconWizard16,
    IconMonitor16, IconSaveAs16, IconUpDownArrow;
QImage IconTimePlay, IconTimeStop, IconTimeCue;
QImage IconAudioFile, IconVideoFile;

namespace {

// qRgb sets the alpha to 255, so Rgb(17, 17, 17) gives the opaque value 0xff111111.
constexpr QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// The first colour of a row is the dark value and the second the light one: ThemeColorBackground
// is 17, 17, 17 in the dark appearance and white in the light one. Swapping the two columns would
// compile without complaint.
const ThemeColorEntry kColors[] = {
    {"ThemeColorBackground", &ThemeColorBackground, Rgb(17, 17, 17), Rgb(255, 255, 255)},
    {"ThemeColorText", &ThemeColorText, Rgb(195, 195, 195), Rgb(0, 0, 0)},
    {"ThemeColorBlack", &ThemeColorBlack, Rgb(0, 0, 0), Rgb(0, 0, 0)},
    {"ThemeColorLeftPane", &ThemeColorLeftPane, Rgb(51, 51, 51), Rgb(204, 204, 204)},
    {"ThemeColorRowHeader", &ThemeColorRowHeader, Rgb(54, 54, 54), Rgb(227, 227, 227)},
    {"ThemeColorRowHeaderHighlight", &ThemeColorRowHeaderHighlight, Rgb(90, 90, 90), Rgb(203, 227, 242)},
    {"ThemeColorRowBody", &ThemeColorRowBody, Rgb(36, 36, 36), Rgb(246, 246, 246)},
    {"ThemeColorRowBodyHighlight", &ThemeColorRowBodyHighlight, Rgb(50, 50, 50), Rgb(234, 246, 255)},
    {"ThemeColorAccent", &ThemeColorAccent, Rgb(63, 182, 255), Rgb(6, 1, 204)},
    {"ThemeColorGreyA", &ThemeColorGreyA, Rgb(66, 66, 66), Rgb(242, 242, 242)},
    {"ThemeColorGreyB", &ThemeColorGreyB, Rgb(82, 82, 82), Rgb(226, 226, 226)},
    {"ThemeColorGreyC", &ThemeColorGreyC, Rgb(120, 120, 120), Rgb(215, 215, 215)},
    {"ThemeColorGreyD", &ThemeColorGreyD, Rgb(112, 112, 112), Rgb(224, 224, 224)},
    {"ThemeColorGreyE", &ThemeColorGreyE, Rgb(128, 128, 128), Rgb(192, 192, 192)},
    {"ThemeColorSlider", &ThemeColorSlider, Rgb(204, 204, 204), Rgb(221, 221, 221)},
    {"ThemeColorListBackground", &ThemeColorListBackground, Rgb(24, 24, 24), Rgb(242, 242, 242)},
    {"ThemeColorBanner", &ThemeColorBanner, Rgb(96, 96, 96), Rgb(176, 176, 176)},
};

// The dark asset comes before the light one, both being base names under ":/icons/". Names,
// assets, sizes and icon names all enter RenderedPictureFile::Key, so editing one of them makes
// the kept files of both appearances invalid, and their icons are rendered anew.
const ThemePictureEntry kPictures[] = {
    {"IconEdit26", &IconEdit26, "edit_26_wt", "edit26x1", 26, true, "document-edit"},
    {"IconConfig26", &IconConfig26, "config_26_wt", "config_26", 26, true, "configure"},
    {"IconVideo26", &IconVideo26, "video_26_wt", "video261", 26, true, "video-x-generic"},
    {"IconVolume26", &IconVolume26, "volume26x1_wt", "volume26x11", 26, true, "audio-volume-high"},
    {"IconScissors26", &IconScissors26, "scissors_26_wt", "scissors261", 26, true, "edit-cut"},
    {"IconComment26", &IconComment26, "comment_26_wt", "comment261", 26, true, "media-view-subtitles-symbolic"},
    {"IconPlugin26", &IconPlugin26, "plugin_26_wt", "plugin261", 26, true, "plugins"},
    {"IconTicket26", &IconTicket26, "ticket_26_wt", "ticket261", 26, true, "tag"},
    {"IconNotebook26", &IconNotebook26, "notebook_26_wt", "notebook261", 26, true, "bookmarks"},
    {"IconVideo22", &IconVideo22, "video_221", "video_22_bl", 22, true, "video-x-generic"},
    {"IconVolume22", &IconVolume22, "volume_221", "volume_22_bl", 22, true, "audio-volume-high"},
    {"IconComment22", &IconComment22, "comment_221", "comment_22_bl", 22, true, "media-view-subtitles-symbolic"},
    {"IconPlugin22", &IconPlugin22, "plugin_221", "plugin_22_bl", 22, true, "plugins"},
    {"IconTicket22", &IconTicket22, "ticket_221", "ticket_22_bl", 22, true, "tag"},
    {"IconNotebook22", &IconNotebook22, "notebook_221", "notebook_22_bl", 22, true, "bookmarks"},
    {"IconScissors22", &IconScissors22, "scissors_221", "scissors_22_bl", 22, true, "edit-cut"},
    {"IconCropping22", &IconCropping22, "cropping22xwhite", "cropping22x1bl", 22, true, "transform-crop"},
    {"IconColorEdit22", &IconColorEdit22, "colorEdit22x1white", "colorEdit22x1bl", 22, true, "color-management"},
    {"IconOverlay22", &IconOverlay22, "Overlay22xwhite", "Overlay22x1bl", 22, true, "insert-image"},
    {"IconAdd", &IconAdd, "add_21white", "add_21", 21, true, "list-add"},
    {"IconClose", &IconClose, "close_21white", "close_21", 21, true, "window-close"},
    {"IconStop", &IconStop, "stop_21white", "stop_21", 21, true, "media-playback-stop"},
    {"IconPlay", &IconPlay, "play_21white", "play_21", 21, true, "media-playback-start"},
    {"IconLink", &IconLink, "link_21white", "link_21", 21, true, "insert-link"},
    {"IconDisk", &IconDisk, "disk_21white", "disk_21", 21, true, "media-optical-dvd"},
    {"IconToImages", &IconToImages, "toImages_21white", "toImages_21", 21, true, "image-x-generic"},
    {"IconToMovie", &IconToMovie, "toMovie_21white", "toMovie_21", 21, true, "camera-video"},
    {"IconExtractSubs", &IconExtractSubs, "extractsubs_21white", "extractsubs_21", 21, true, "document-export"},
    {"IconConfig32", &IconConfig32, "config_32white", "config_32", 32, true, "configure"},
    {"IconHelp32", &IconHelp32, "help_32white", "help_32", 32, true, "help-contents"},
    {"IconFFmpegLogo32", &IconFFmpegLogo32, "FFmpeglogo32white", "FFmpeglogo32", 32, true, "applications-multimedia"},
    {"IconVMAF32", &IconVMAF32, "VMAF32white", "VMAF32bl", 32, true, "view-statistics"},
    {"IconInfo16", &IconInfo16, "info16white", "info16", 16, true, "documentinfo"},
    {"IconSearch16", &IconSearch16, "search16white", "search16", 16, true, "document-open-folder"},
    {"IconVMAF16", &IconVMAF16, "VMAF16white", "VMAF16", 16, true, "view-statistics"},
    {"IconEdit16", &IconEdit16, "edit16white", "edit16", 16, true, "document-edit"},
    {"IconPreview16", &IconPreview16, "preview16white", "preview16", 16, true, "view-preview"},
    {"IconWizard16", &IconWizard16, "wizard16white", "wizard16", 16, true, "tools-wizard"},
    {"IconMonitor16", &IconMonitor16, "monitor16white", "monitor16", 16, true, "utilities-terminal"},
    {"IconSaveAs16", &IconSaveAs16, "SaveAs16_white", "SaveAs16", 16, true, "document-save-as"},
    {"IconUpDownArrow", &IconUpDownArrow, "updownarrowx1_white", "updownarrowx1", 16, true, "arrow-down"},
    {"IconTimePlay", &IconTimePlay, "time_play_44", "time_play_44", 44, false, "media-playback-start"},
    {"IconTimeStop", &IconTimeStop, "time_stop_22", "time_stop_22", 22, false, "media-playback-stop"},
    {"IconTimeCue", &IconTimeCue, "time_cue_22", "time_cue_22", 22, false, "flag"},
};

// Pictures of the program's own beyond the shared set: the watch-folder
// button's (the main window loads it by name) and the batch row's pictures
// of a source without a thumbnail.
const ThemePictureEntry kOwnPictures[] = {
    {"RightToolBarWatchFolder", nullptr, "watchFolderIconx1white", "watchFolderIconx1", 32, true, "folder-sync"},
    {"IconAudioFile", &IconAudioFile, "audiofile_white", "audiofile", 48, true, "audio-x-generic"},
    {"IconVideoFile", &IconVideoFile, "videofile_white", "videofile", 48, true, "video-x-generic"},
};

// Both tables, for what covers every picture (the kept rendered pictures).
const std::span<const ThemePictureEntry> kPictureTables[] = {kPictures, kOwnPictures};

// A plain stand-in until real artwork is supplied: a rounded square in a
// colour of the asset's own, drawn at double resolution.
QImage DrawnPicture(const QString &asset, int size)
{
    // Size 26 gives an edge of 52 pixels, a margin of about 8.7 and a square about 34.7 wide. The
    // minimum of 1 keeps a zero or negative size from producing a null image that cannot be
    // painted on.
    const int edge = qMax(1, size) * 2;
    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The hue comes from the asset's name, so the same asset gets the same colour on each call
    // within a run. A hash of 725, for example, gives hue 5.
    const QColor colour = QColor::fromHsv(int(qHash(asset) % 360u), 150, 210);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.0));
    painter.setBrush(colour.lighter(130));
    const qreal margin = edge / 6.0;
    painter.drawRoundedRect(QRectF(margin, margin, edge - 2 * margin, edge - 2 * margin),
                            edge / 8.0, edge / 8.0);
    // Painting ends before the ratio is set, so the coordinates above are plain device pixels.
    // With the ratio of 2 the 52 pixel image is then shown at 26.
    painter.end();
    image.setDevicePixelRatio(2.0);
    return image;
}

// The table entry that names the asset, and whether it is the dark one.
const ThemePictureEntry *EntryOf(const QString &asset, bool &dark)
{
    for (const auto &p : kOwnPictures) {
        if (asset == QLatin1String(p.lightAsset) || asset == QLatin1String(p.darkAsset)) {
            dark = asset == QLatin1String(p.darkAsset);
            return &p;
        }
    }
    for (const auto &p : kPictures) {
        // The light name is tested first, so an asset named in both columns, such as
        // "time_play_44", is reported as light.
        if (asset == QLatin1String(p.lightAsset)) {
            dark = false;
            return &p;
        }
        if (asset == QLatin1String(p.darkAsset)) {
            dark = true;
            return &p;
        }
    }
    return nullptr;
}

// The icon rendered from the light or dark Breeze theme; null when the
// theme or the icon is missing.
QImage RenderThemeIcon(const QString &iconName, bool dark, int size, qreal dpr)
{
    PrepareIconThemes();
    // The theme name is global to the application, so it is put back below, on the path without an
    // icon too. The pixmap has to be taken in between, because a theme icon follows whichever
    // theme is current when it is drawn.
    const QString previous = QIcon::themeName();
    QIcon::setThemeName(dark ? QStringLiteral("breeze-dark") : QStringLiteral("breeze"));
    QImage image;
    const QIcon icon = QIcon::fromTheme(iconName);
    if (!icon.isNull())
        image = icon.pixmap(QSize(size, size), dpr).toImage();
    QIcon::setThemeName(previous);
    if (image.isNull())
        return {};
    // The ratio is set explicitly, so that an icon of size 26 at ratio 2, rendered as 52 pixels,
    // is laid out at 26.
    image.setDevicePixelRatio(dpr);
    return image;
}

// Rendering the icons of the theme (loading and parsing their drawings)
// would be most of the start-up's work: what was rendered is kept between
// runs in one file per appearance in the cache folder, valid while the
// program's picture table, the Qt build and the icon themes' files are the
// ones it was rendered from.
class RenderedPictureFile
{
public:
    // Reads nothing yet: the file is opened by the first Picture or Holds, so making the object
    // costs no disk access.
    explicit RenderedPictureFile(bool dark)
        : m_dark(dark)
    {
    }

    // Looks in the kept pictures first and renders only on a miss. A null result is kept as well,
    // so an icon that the theme lacks is not looked up again while the kept pictures stay valid;
    // the caller has to handle the null image.
    QImage Picture(const QString &iconName, int size, qreal dpr)
    {
        if (!m_loaded)
            Load();
        const QString name = NameOf(iconName, size, dpr);
        const auto found = m_pictures.constFind(name);
        if (found != m_pictures.constEnd())
            return *found;
        QImage image = RenderThemeIcon(iconName, m_dark, size, dpr);
        m_pictures.insert(name, image);
        m_changed = true;
        return image;
    }

    // Whether every picture named is kept (none needs rendering).
    bool Holds(const QStringList &iconNames, const QList<int> &sizes, qreal dpr)
    {
        if (!m_loaded)
            Load();
        // Both lists must have the same length, as they are read in step. A null picture kept for
        // a missing icon counts as held, since rendering it again would give nothing new.
        for (qsizetype i = 0; i < iconNames.size(); ++i)
            if (!m_pictures.contains(NameOf(iconNames.at(i), sizes.at(i), dpr)))
                return false;
        return true;
    }

    void Forget()
    {
        // Clearing both flags makes the next request read the file again and keeps Save from
        // writing an emptied set over it. Pictures rendered but not yet saved are lost from
        // memory.
        m_loaded = m_changed = false;
        m_pictures.clear();
    }

    // Writes the file when pictures were rendered since it was read.
    void Save()
    {
        if (!m_changed)
            return;
        m_changed = false;
        // The cache is the program's own: a link in its place is replaced, never written through.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // Load reads the fields in exactly this order: magic, key, count, then for each picture
        // its name, ratio, width, height and rows. The whole file is built in memory first, so a
        // stream error leaves the existing file untouched.
        out << kMagic << Key() << qint32(m_pictures.size());
        for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
            // Converting to one 32-bit format fixes a row at width * 4 bytes without padding,
            // which is what Load expects: a 52 pixel wide picture has 208 bytes per row. A null
            // picture is written as 0 by 0 with no rows.
            const QImage image = it->isNull() ? QImage() : it->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            out << it.key() << image.devicePixelRatio() << qint32(image.width()) << qint32(image.height());
            for (int y = 0; y < image.height(); ++y)
                out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        }
        if (out.status() == QDataStream::Ok)
            WriteReplacingFile(Path(), bytes);
    }

private:
    // The key does not cover the layout of the file, so a change to the order or type of the
    // stored fields needs a new value here.
    static constexpr quint32 kMagic = 0x51565031; // "QVP1"

    // Size and ratio belong to the name because one icon is kept in several renderings:
    // "document-edit" at 26 and ratio 2 becomes "document-edit@26x2", separate from its 16 pixel
    // form "document-edit@16x2".
    static QString NameOf(const QString &iconName, int size, qreal dpr)
    {
        return iconName + u'@' + QString::number(size) + u'x' + QString::number(dpr);
    }

    QString Path() const { return ThemePicturesFile(m_dark); }

    // What the pictures depend on.
    QString Key() const;

    // A file that does not match, or is damaged, is ignored (and replaced by
    // the next Save).
    void Load()
    {
        // Set before anything can fail, so a missing or rejected file is tried once and not on
        // each request.
        m_loaded = true;
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
            return;
        // Read in place (mapped) where the system allows it: no copy of the
        // whole file before its pictures are copied out.
        const qint64 size = file.size();
        // An empty file cannot be mapped, hence the test; it falls through to readAll and is
        // rejected by the stream check below.
        uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
        // fromRawData does not copy, so the bytes are valid only while the file object keeps its
        // mapping. That holds here because the file outlives them in this function and the rows
        // are copied into images of their own.
        const QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size)
                                        : file.readAll();
        QDataStream in(bytes);
        quint32 magic = 0;
        QString key;
        qint32 count = 0;
        in >> magic >> key >> count;
        // The stream status is tested first, so the costlier Key is computed only for a file whose
        // header was read and whose magic matches. The bound on the count limits the loop below
        // when the number is damaged.
        if (in.status() != QDataStream::Ok || magic != kMagic || key != Key() || count < 0 || count > 10000)
            return;
        // Pictures are collected in a local table and moved over only at the end. A file that
        // breaks off halfway therefore leaves the kept set empty instead of partly filled.
        QHash<QString, QImage> pictures;
        for (qint32 i = 0; i < count; ++i) {
            QString name;
            qreal dpr = 1;
            qint32 width = 0, height = 0;
            in >> name >> dpr >> width >> height;
            // The sizes are checked before the image is allocated, which limits one picture to
            // 1024 * 1024 * 4 bytes, or 4 MiB. The ratio test is written as a negated range so
            // that NaN, which fails both comparisons, is rejected too.
            if (in.status() != QDataStream::Ok || width < 0 || height < 0 || width > 1024 || height > 1024
                || !(dpr >= 1 && dpr <= 8))
                return;
            // Stays null for a stored size of 0 by 0, which brings back the record that the theme
            // has no such icon.
            QImage image;
            if (width > 0 && height > 0) {
                image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < height; ++y)
                    if (in.readRawData(reinterpret_cast<char *>(image.scanLine(y)), width * 4) != width * 4)
                        return;
                image.setDevicePixelRatio(dpr);
            }
            pictures.insert(name, image);
        }
        if (in.status() == QDataStream::Ok)
            m_pictures = std::move(pictures);
    }

    bool m_dark;
    // Means that reading was attempted, not that it succeeded.
    bool m_loaded = false;
    // Set by rendering alone, not by reading, so a run that finds its pictures kept does not
    // rewrite the file.
    bool m_changed = false;
    // Keyed by NameOf; a null image records an icon that could not be rendered.
    QHash<QString, QImage> m_pictures;
};

QString RenderedPictureFile::Key() const
{
    // The hash covers both tables, so changing an icon size from 26 to 28 in one row already gives
    // another key. The key is the same for both appearances, whose pictures are told apart by
    // their file.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const auto table : kPictureTables)
        for (const auto &p : table)
            hash.addData(QByteArray(p.name) + p.darkAsset + p.lightAsset + QByteArray::number(p.size)
                         + (p.iconName ? p.iconName : ""));
    QString key = QString::fromLatin1(hash.result().toHex()) + QStringLiteral("|" QT_VERSION_STR);
    // The search paths must be complete before they are walked. Otherwise the key computed on
    // loading could differ from the one written on saving, and a good file would be rejected.
    PrepareIconThemes();
    for (const QString &folder : QIcon::themeSearchPaths())
        for (const char *theme : {"breeze", "breeze-dark"}) {
            // A theme is represented by the path, size and modification time of its index.theme; a
            // folder without one adds nothing to the key.
            const QFileInfo index(folder + u'/' + QLatin1String(theme) + QStringLiteral("/index.theme"));
            if (index.exists())
                key += u'|' + index.absoluteFilePath() + u' ' + QString::number(index.size()) + u' '
                       + QString::number(index.lastModified().toMSecsSinceEpoch());
        }
    return key;
}

RenderedPictureFile &RenderedPictures(bool dark)
{
    // Both objects are made on the first call and last until the program ends. Sharing one per
    // appearance is what lets a later Save write the pictures that earlier calls rendered.
    static RenderedPictureFile light(false), darkFile(true);
    return dark ? darkFile : light;
}

// The icon from the light or dark Breeze theme at double resolution; null
// when the theme or the icon is missing, or pictures cannot be rendered yet.
QImage ThemeIconPicture(const char *iconName, bool dark, int size)
{
    // Pixmaps need a QGuiApplication, so without one the answer is null and nothing is recorded in
    // the kept set.
    if (!iconName || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    return RenderedPictures(dark).Picture(QString::fromLatin1(iconName), size, 2.0);
}

} // namespace

bool ThemePicturesKept(bool dark)
{
    // Without a GUI application nothing can be rendered from the theme, so there is nothing to
    // wait for.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    QStringList names;
    QList<int> sizes;
    for (const auto table : kPictureTables)
        for (const auto &p : table) {
            const QString asset = QString::fromLatin1(dark ? p.darkAsset : p.lightAsset);
            const QString base = QStringLiteral(":/icons/") + asset;
            // Entries with a resource picture are left out, because ThemePicture tries the
            // resources before the icon theme. Names and sizes are appended together, as Holds
            // reads them in step.
            if (p.iconName && !QFile::exists(base + QStringLiteral("@2x.png"))
                && !QFile::exists(base + QStringLiteral(".png"))) {
                names << QString::fromLatin1(p.iconName);
                sizes << p.size;
            }
        }
    return RenderedPictures(dark).Holds(names, sizes, 2.0);
}

void PrepareIconThemes()
{
    QStringList paths = QIcon::themeSearchPaths();
    QStringList wanted = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                   QStandardPaths::LocateDirectory);
    wanted << QStringLiteral("/usr/share/icons");
    bool changed = false;
    for (const QString &folder : wanted) {
        // Paths are compared as text, so each folder is first brought to one form:
        // "/usr/share//icons" becomes "/usr/share/icons". The fixed folder added above is thus not
        // listed twice when the platform has already named it.
        const QString clean = QDir::cleanPath(folder);
        if (!paths.contains(clean) && QDir(clean).exists()) {
            paths << clean;
            changed = true;
        }
    }
    // New folders go after the existing ones, which keep their precedence, and the paths are set
    // only if one was added, so repeated calls change nothing.
    if (changed)
        QIcon::setThemeSearchPaths(paths);
}

QIcon ApplicationIcon()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Rendered now: the icon must not follow a later change of theme.
        QIcon icon;
        // The light appearance's set is used whatever the current appearance is. These pictures
        // have ratio 1, so "applications-multimedia@32x1" does not collide with the "@32x2"
        // rendering made for IconFFmpegLogo32.
        RenderedPictureFile &pictures = RenderedPictures(false);
        for (int edge : {16, 22, 32, 48, 64, 128}) {
            const QImage image = pictures.Picture(QStringLiteral("applications-multimedia"), edge, 1.0);
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        // Saved here because LoadThemeAssets saves only the appearance it loads, which may be the
        // dark one.
        pictures.Save();
        if (!icon.isNull())
            return icon;
        return QIcon(QPixmap::fromImage(DrawnPicture(QStringLiteral("application"), 32)));
    }
    // A pixmap cannot be made without a GUI application, so the result is then a null icon.
    return {};
}

namespace {

// Every picture made in this run, by asset.
QHash<QString, QImage> &PictureCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

} // namespace

QString ThemePicturesFile(bool dark)
{
    return CacheFolder() + (dark ? QStringLiteral("/ThemePictures-dark.bin") : QStringLiteral("/ThemePictures-light.bin"));
}

void ForgetThemePictures()
{
    // Only memory is cleared: the files stay and are read again on the next request, and the
    // global pictures keep their present images until the next LoadThemeAssets.
    PictureCache().clear();
    RenderedPictures(false).Forget();
    RenderedPictures(true).Forget();
}

QImage ThemePicture(const QString &asset, int size)
{
    // The cache is keyed by the asset alone, so the size given on the first request decides the
    // picture that later requests get.
    QHash<QString, QImage> &cache = PictureCache();
    const auto found = cache.constFind(asset);
    if (found != cache.constEnd())
        return *found;

    QImage image;
    const QString base = QStringLiteral(":/icons/") + asset;
    // QImage does not take the ratio from "@2x" in a file name, so it is set by hand. A resource
    // that exists but cannot be loaded falls through to the next source.
    if (QFile::exists(base + QStringLiteral("@2x.png")) && image.load(base + QStringLiteral("@2x.png")))
        image.setDevicePixelRatio(2.0);
    else if (!(QFile::exists(base + QStringLiteral(".png")) && image.load(base + QStringLiteral(".png")))) {
        bool dark = false;
        const ThemePictureEntry *entry = EntryOf(asset, dark);
        image = ThemeIconPicture(entry ? entry->iconName : nullptr, dark, size);
        if (image.isNull())
            image = DrawnPicture(asset, size);
    }
    cache.insert(asset, image);
    return image;
}

namespace {

// The picture of the entry now: made as ThemePicture makes it when that
// costs no rendering of the icon theme, else a transparent picture of its
// size (not kept: the later full load makes the real one).
QImage PictureWithoutRendering(const ThemePictureEntry &p, bool dark)
{
    const QString asset = QString::fromLatin1(dark ? p.darkAsset : p.lightAsset);
    const QString base = QStringLiteral(":/icons/") + asset;
    // The tests run from cheap to costly and stop at the first that holds; the last one may have
    // to read the kept file from disk.
    const bool cheap = PictureCache().contains(asset) || !p.iconName
                       || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                       || QFile::exists(base + QStringLiteral("@2x.png")) || QFile::exists(base + QStringLiteral(".png"))
                       || RenderedPictures(dark).Holds({QString::fromLatin1(p.iconName)}, {p.size}, 2.0);
    if (cheap)
        return ThemePicture(asset, p.size);
    // Has the same pixel size and ratio as a rendered icon, 52 pixels at ratio 2 for size 26, so a
    // layout does not shift when the real picture arrives.
    QImage blank(qMax(1, p.size) * 2, qMax(1, p.size) * 2, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    blank.setDevicePixelRatio(2.0);
    return blank;
}

} // namespace

QImage ThemePicture(const QString &asset, int size, ThemePictureDrawing drawing)
{
    bool dark = false;
    const ThemePictureEntry *entry = EntryOf(asset, dark);
    // An asset outside the tables has no icon name, so making it at once costs no theme rendering
    // even when Later was asked for.
    if (drawing == ThemePictureDrawing::Now || !entry)
        return ThemePicture(asset, size);
    // The table is constant, so a copy carries the requested size in place of the table's own.
    ThemePictureEntry sized = *entry;
    sized.size = size;
    return PictureWithoutRendering(sized, dark);
}

void LoadThemeColours(bool dark)
{
    // fromRgb ignores the alpha of the value, so the colours come out opaque.
    for (const auto &c : kColors)
        *c.global = QColor::fromRgb(dark ? c.dark : c.light);
}

void LoadThemeAssets(bool dark, ThemePictureDrawing drawing)
{
    const bool now = drawing == ThemePictureDrawing::Now;
    const auto pictureOf = [&](const ThemePictureEntry &p) {
        return now ? ThemePicture(QString::fromLatin1(dark ? p.darkAsset : p.lightAsset), p.size)
                   : PictureWithoutRendering(p, dark);
    };
    LoadThemeColours(dark);
    for (const auto &p : kPictures)
        *p.global = pictureOf(p);
    // Those loaded by name later are drawn now too, so that they are kept
    // with the others.
    for (const auto &p : kOwnPictures) {
        const QImage picture = pictureOf(p);
        // An entry without a global is still made, which puts its picture into the cache for the
        // later request by name.
        if (p.global)
            *p.global = picture;
    }
    // Written once after both loops instead of after each picture; Save returns at once when
    // nothing new was rendered for this appearance.
    if (now && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        RenderedPictures(dark).Save();
}

std::span<const ThemeColorEntry> ThemeColorTable()
{
    // The span refers to a constant array that lasts as long as the program, so callers may keep
    // it. The same holds for the two functions below.
    return kColors;
}

std::span<const ThemePictureEntry> ThemePictureTable()
{
    return kPictures;
}

std::span<const ThemePictureEntry> OwnPictureTable()
{
    return kOwnPictures;
}
