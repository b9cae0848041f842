#include "settings_files/PreferencesFile.h"

#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "settings_files/KeyedRecord.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesRows.h"
#include "settings_files/SheetSettings.h"
#include "settings_files/PresetFile.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/SettingsFileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <mutex>
#include <optional>
#include <utility>

#include <variant>

namespace {

const QString kPreferencesFileName = QStringLiteral("Quorvane1.ini");
// More entries than anyone registers; a larger count in a file is damage.
constexpr int kMaxFFmpegEntries = 1000;

// The reading position of the loader: value keys move it past the element
// they read; tests and lookups search from it without moving it.
class PrefsCursor final : public KeySource
{
public:
    explicit PrefsCursor(const QString &text) : m_elements(text)
    {
        if (!m_elements.damaged() && m_elements.complete())
            return;
        // The element names of a whole file in the order they are written,
        // made (from the state before the file is read) for a damaged file only.
        QStringList written;
        for (const QString &name : SettingsElementNames(BuildPreferencesText()))
            written.append(OrderName(name));
        // A damaged file is taken as cut after its last element that a whole
        // file has: the keys a whole file writes after it are missing from
        // the cut, and their options keep their defaults.
        qsizetype cut = -1;
        for (auto e = m_elements.elements().rbegin(); e != m_elements.elements().rend() && cut < 0; ++e)
            cut = written.indexOf(OrderName(e->name));
        for (qsizetype i = cut + 1; i < written.size(); ++i)
            m_missing.insert(written.at(i));
    }

    // The name a key has in the write order: every member key of the ffmpeg
    // list stands where the list stands.
    static QString OrderName(const QString &name)
    {
        const QString folded = name.toCaseFolded();
        return folded.startsWith(QStringLiteral("ffmpegbinary")) ? QStringLiteral("ffmpegbinarycount") : folded;
    }
    bool endsBefore(const QString &key) override { return m_missing.contains(OrderName(key)); }

    // A value key: found at or after the position, which then moves past it.
    bool read(const QString &name, QString *value)
    {
        const qsizetype at = m_elements.find(name, m_pos);
        if (at < 0)
            return false;
        m_pos = at + 1;
        *value = m_elements.elements()[size_t(at)].value;
        return true;
    }
    // A flag of the record codec: exactly the digit.
    bool test(const QString &name, const QString &digit) override
    {
        return SettingsFlagIs(m_elements, name, digit, m_pos);
    }
    // The tool pane's element, which this program writes with a blank after the digit.
    bool toolbarOn() const { return m_elements.hasValue(QStringLiteral("Window_Toolbar"), QStringLiteral("1"), m_pos); }
    bool has(const QString &name) const { return m_elements.find(name, m_pos) >= 0; }
    QString value(const QString &name) const
    {
        const qsizetype at = m_elements.find(name, m_pos);
        return at < 0 ? QString() : m_elements.elements()[size_t(at)].value;
    }
    qsizetype remaining() const { return m_elements.size() - m_pos; }

    // A Cursor read moves the position; a Value read only looks from it.
    const SettingsElements::Element *find(const QString &name, KeyRead how) override
    {
        const qsizetype at = m_elements.find(name, m_pos);
        if (at < 0)
            return nullptr;
        if (how == KeyRead::Cursor)
            m_pos = at + 1;
        return &m_elements.elements()[size_t(at)];
    }

private:
    SettingsElements m_elements;
    qsizetype m_pos = 0;
    QSet<QString> m_missing; // case-folded keys beyond the cut of a damaged file
};

// ---- the option keys (job, naming and contact-sheet groups); the value
// rules (rows of popups, slider bounds, fallbacks) are the fields' own.

using P = Preferences;
using Row = KeyRow<Preferences>;
constexpr KeyLine Split = KeyLine::Split;
constexpr KeyLine LineCR = KeyLine::LineCR;
constexpr KeyLine LineCRLF = KeyLine::LineCRLF;
constexpr KeyLine Doubled = KeyLine::Doubled;
constexpr KeyRead Cursor = KeyRead::Cursor;

// Job and output options, after the ffmpeg list. outputPath stands between
// PrefSubsCharsetEncoding and SubsExtractToFormat (written by its own rule).
const Row kJobRows[] = {
    {&P::PrefEditCommandLine, Split},
    {&P::PrefMaxBatchThreads, Split, Cursor},
    {&P::PrefCoreSelecting, Split, Cursor},
    {&P::PrefUpdateFrequency, Split, Cursor},
    {&P::PrefPreviewPlayer, Split, Cursor},
    {&P::PrefSCloseSettingsWindowWhenConverting, Split},
    {&P::PrefEditMessageMetadataRotate, Split},
    {&P::PrefStartEncodingAfterAddingFiles, Split},
    {&P::PrefOutputFolderSameAsSource, Split},
    {&P::PrefOverwriteFiles, Split},
    {&P::PrefDeleteTargetFile, Split},
    {&P::PrefDeleteTargetFileafterError, Split},
    {&P::PrefKeepDate, Split},
    {&P::PrefAfterFinished, Split, Cursor},
    {&P::PrefShowNotification, Split},
    {&P::PrefSubsCharsetEncoding, Split, Cursor},
};
const Row kJobRowsAfterOutput[] = {
    {&P::SubsExtractToFormat, LineCRLF, Cursor},
    {&P::PrefSubsAutoAdding, LineCRLF, Cursor},
    {&P::PrefProbeSize, LineCRLF, Cursor},
    {&P::PrefAnalyzeduration, LineCRLF, Cursor},
};

// Naming, trash, thumbnail and wizard options.
const Row kNamingRows[] = {
    {&P::PrefHideVideoThumbnail, Split},
    {&P::PrefPrefix, LineCR},
    {&P::PrefPrefixText, LineCR},
    {&P::PrefSuffix, LineCR},
    {&P::PrefSuffixText, LineCR},
    {&P::PrefAskForFileName, Split},
    {&P::PrefSendtoTrash, Split},
    {&P::PrefCreateThumbnail, Split},
    {&P::PrefCreateThumbnailSheet, Split},
    {&P::PrefCreateThumbnailWidth, Doubled},
    {&P::PrefCreateThumbnailHeight, Doubled},
    {&P::PrefShowPassthruWizard, Split},
    {&P::PrefOpenOptionWindow, Split},
    {&P::PrefUseSubFolder, Split},
    {&P::PrefSubFolderName, Doubled},
};

// Contact-sheet options; applied only when the canvas size is not empty.
const Row kSheetRows[] = {
    {&P::ThumbnailMode, LineCR},
    {&P::ThumbnailCanvasSize, LineCR},
    {&P::SheetThumbnailWidth, LineCR},
    {&P::SheetThumbnailHeight, LineCR},
    {&P::ShowThumbnailTime, LineCR},
    {&P::CheckBoxFileName, LineCR},
    {&P::CheckBoxFileSize, LineCR},
    {&P::CheckBoxDuration, LineCR},
    {&P::CheckBoxResolution, LineCR},
    {&P::CheckBoxVideoCodec, LineCR},
    {&P::CheckBoxAudioCodec, LineCR},
    {&P::ThumbnailSliderRows, LineCR},
    {&P::ThumbnailSliderColumns, LineCR},
    {&P::ThumbnailImageFormat, LineCR},
};

// ---- window places and current presets

void WriteWindowGroup(QString &text, const Preferences &prefs)
{
    text += SplitElement(QStringLiteral("Window_Height"), QString::number(prefs.Window_Height));
    text += SplitElement(QStringLiteral("Window_Width"), QString::number(prefs.Window_Width));
    text += SplitElement(QStringLiteral("Window_Pos_Top"), QString::number(prefs.Window_Pos_Top));
    text += SplitElement(QStringLiteral("Window_Pos_Left"), QString::number(prefs.Window_Pos_Left));
    text += prefs.Window_Toolbar ? QStringLiteral("<key>Window_Toolbar 1 </key>\r\n <false/>\r\n")
                                 : QStringLiteral("<key>Window_Toolbar 0 </key>\r\n <false/>\r\n");
    text += SplitElement(QStringLiteral("Settings_Pos_Top"), QString::number(prefs.SettingsWindowClosedTop));
    text += SplitElement(QStringLiteral("Settings_Pos_Left"), QString::number(prefs.SettingsWindowClosedLeft));
    text += SplitElement(QStringLiteral("Advanced_Pos_Top"), QString::number(AdvancedWindowTop));
    text += SplitElement(QStringLiteral("Advanced_Pos_Left"), QString::number(AdvancedWindowLeft));
    text += SplitElement(QStringLiteral("Preview_Pos_Top"), QString::number(prefs.PreviewWindowTop));
    text += SplitElement(QStringLiteral("Preview_Pos_Left"), QString::number(prefs.PreviewWindowLeft));
    text += SplitElement(QStringLiteral("currentEncodeContainer"), currentEncodeContainer);
    text += SplitElement(QStringLiteral("currentEncodepreset"), currentEncodepreset);
    text += SplitElement(QStringLiteral("currentEncodepresetName"), currentEncodepresetName);
    text += SplitElement(QStringLiteral("currentEncodeLoadMethode"), QString::number(currentEncodeLoadMethode));
    text += SplitElement(QStringLiteral("WatchFolderEncodeContainer"), WatchFolderEncodeContainer);
    text += SplitElement(QStringLiteral("WatchFolderEncodepreset"), WatchFolderEncodepreset);
    text += SplitElement(QStringLiteral("WatchFolderEncodepresetName"), WatchFolderEncodepresetName);
    text += SplitElement(QStringLiteral("WatchFolderEncodeLoadMethode"), QString::number(WatchFolderEncodeLoadMethode));
}

// A screen that reports no size is taken for a common one.
QSize UsableScreen(QSize screen)
{
    return screen.width() > 0 && screen.height() > 0 ? screen : QSize(1920, 1080);
}

// The size the main window takes: never below its minimum.
int TakenHeight(int height) { return qMax(height, kMainWindowMinimumSize.height()); }
int TakenWidth(int width) { return qMax(width, kMainWindowMinimumSize.width()); }

void ReadWindowGroup(PrefsCursor &cursor, Preferences &prefs, QSize screen)
{
    screen = UsableScreen(screen);
    const int H = screen.height();
    const int W = screen.width();
    QString v;
    if (cursor.read(QStringLiteral("Window_Height"), &v)) {
        const double n = Val(v);
        if (n > 100)
            prefs.Window_Height = TakenHeight(n < H - 50 ? CutToInt(n) : CutToInt(H * 0.25 * 3));
    }
    if (cursor.read(QStringLiteral("Window_Width"), &v)) {
        const double n = Val(v);
        if (n > 200)
            prefs.Window_Width = TakenWidth(n < W - 50 ? CutToInt(n) : CutToInt(W / 5.0 * 4.5));
    }
    if (cursor.read(QStringLiteral("Window_Pos_Top"), &v) && Val(v) > 0 && Val(v) < H - 200)
        prefs.Window_Pos_Top = CutToInt(Val(v));
    if (cursor.read(QStringLiteral("Window_Pos_Left"), &v) && Val(v) > 0 && Val(v) < W - 200)
        prefs.Window_Pos_Left = CutToInt(Val(v));
    if (cursor.has(QStringLiteral("Window_Toolbar")))
        prefs.Window_Toolbar = cursor.toolbarOn();

    // kept: where the stored place is held until the window gives a new one,
    // so that a session that never shows the window writes the place back.
    auto place = [&](const char *key, int limit, int fallback, int &target, int *kept = nullptr) {
        QString value;
        if (!cursor.read(QString::fromLatin1(key), &value))
            return;
        const double n = Val(value);
        target = n > 0 && n < limit ? CutToInt(n) : fallback;
        if (kept)
            *kept = CutToInt(n);
    };
    place("Settings_Pos_Top", H - 700, prefs.Window_Pos_Top + 20, prefs.SettingsWindowTop,
          &prefs.SettingsWindowClosedTop);
    place("Settings_Pos_Left", W - 100, prefs.Window_Pos_Left + 50, prefs.SettingsWindowLeft,
          &prefs.SettingsWindowClosedLeft);
    place("Advanced_Pos_Top", H - 200, prefs.Window_Pos_Top + 20, AdvancedWindowTop);
    place("Advanced_Pos_Left", W - 100, prefs.Window_Pos_Left + 50, AdvancedWindowLeft);
    if (cursor.read(QStringLiteral("Preview_Pos_Top"), &v)) {
        // 0 is a place like any other (the top edge); a negative value or
        // no number at all puts the window at 50.
        const double n = Val(v);
        prefs.PreviewWindowTop = n > 0 || (n == 0 && v.trimmed().startsWith(u'0')) ? CutToInt(n) : 50;
        prefs.PreviewWindowPlaced = true;
    }
    if (cursor.read(QStringLiteral("Preview_Pos_Left"), &v)) {
        prefs.PreviewWindowLeft = CutToInt(Val(v));
        prefs.PreviewWindowPlaced = true;
    }

    if (cursor.read(QStringLiteral("currentEncodeContainer"), &v))
        currentEncodeContainer = v;
    if (cursor.read(QStringLiteral("currentEncodepreset"), &v))
        currentEncodepreset = v;
    if (cursor.read(QStringLiteral("currentEncodepresetName"), &v))
        currentEncodepresetName = v;
    if (cursor.read(QStringLiteral("currentEncodeLoadMethode"), &v))
        currentEncodeLoadMethode = SettingsInt(v);
    // A user preset whose file has gone, an unknown load method and an
    // incomplete preset all fall back to the MOV built-in.
    if (currentEncodeLoadMethode != PresetFromUserFolder && currentEncodeLoadMethode != PresetBuiltIn)
        ResetCurrentPresetToDefault();
    if (currentEncodeContainer.isEmpty() || currentEncodepreset.isEmpty() || currentEncodepresetName.isEmpty())
        ResetCurrentPresetToDefault();
    // Every file added later gets the current preset: one that is gone or
    // damaged (a user preset or a built-in) gives way to the default, once, here.
    const bool isDefault = currentEncodeLoadMethode == PresetBuiltIn && currentEncodepresetName == kDefaultPreset;
    if (!isDefault) {
        const QString problem = PresetProblem(currentEncodepresetName, currentEncodeLoadMethode);
        if (!problem.isEmpty()) {
            const QString name = currentEncodepresetName;
            ResetCurrentPresetToDefault();
            ShowMessage(QStringLiteral("The preset \"%1\" cannot be used.").arg(CutForMessage(name)),
                        problem + QStringLiteral(" Files you add get the preset \"%1\" instead.").arg(kDefaultPreset));
        }
    }

    if (cursor.read(QStringLiteral("WatchFolderEncodeContainer"), &v))
        WatchFolderEncodeContainer = v;
    if (cursor.read(QStringLiteral("WatchFolderEncodepreset"), &v))
        WatchFolderEncodepreset = v;
    if (cursor.read(QStringLiteral("WatchFolderEncodepresetName"), &v))
        WatchFolderEncodepresetName = v;
    if (cursor.read(QStringLiteral("WatchFolderEncodeLoadMethode"), &v))
        WatchFolderEncodeLoadMethode = SettingsInt(v);
    if (WatchFolderEncodeContainer.isEmpty() || WatchFolderEncodepreset.isEmpty()
        || WatchFolderEncodepresetName.isEmpty()
        || (WatchFolderEncodeLoadMethode != PresetFromUserFolder && WatchFolderEncodeLoadMethode != PresetBuiltIn))
        CopyCurrentPresetToWatchFolder();
}

// ---- the ffmpeg executable list

bool UsableExecutable(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A relative path would name a different file depending on where the
    // program was started.
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

void WriteFFmpegGroup(QString &text, const Preferences &prefs)
{
    const qsizetype rows = prefs.FFmpegBinaryPaths.size();
    text += QStringLiteral("<key>FFmpegBinaryCount %1 </key>\r\n <false/>\r\n").arg(rows);
    QString lastWritten;
    for (qsizetype row = 0; row < rows; ++row) {
        const QString path = prefs.FFmpegBinaryPaths.at(row);
        if (SameText(path, lastWritten))
            continue; // the same executable twice in a row is kept once
        const QString index = QString::number(row);
        text += SplitElement(QStringLiteral("FFmpegBinaryName") + index, prefs.FFmpegBinaryNames.value(row));
        text += SplitElement(QStringLiteral("FFmpegBinaryPath") + index, path);
        text += SplitBoolElement(QStringLiteral("FFmpegBinaryDefault") + index, row == prefs.FFmpegSelectedRow);
        lastWritten = path;
    }
}

// An ffmpeg of the application-data folder, else one on the PATH.
QString FallbackFFmpeg()
{
    const QString own = ApplicationDataFolder() + QStringLiteral("/ffmpeg");
    if (UsableExecutable(own))
        return own;
    return FindFFmpeg();
}

void ReadFFmpegGroup(PrefsCursor &cursor, Preferences &prefs)
{
    prefs.FFmpegBinaryNames.clear();
    prefs.FFmpegBinaryPaths.clear();
    prefs.FFmpegSelectedRow = -1;
    QString v;
    qint64 count = 0;
    if (cursor.read(QStringLiteral("FFmpegBinaryCount"), &v))
        count = CutToInt64(Val(v));
    // Every entry needs elements of its own: a count beyond them is damage.
    count = qMin<qint64>(qMin<qint64>(count, cursor.remaining()), kMaxFFmpegEntries);
    for (qint64 i = 0; i < count; ++i) {
        const QString index = QString::number(i);
        QString name;
        cursor.read(QStringLiteral("FFmpegBinaryName") + index, &name);
        QString path;
        if (!cursor.read(QStringLiteral("FFmpegBinaryPath") + index, &path))
            continue;
        if (!UsableExecutable(path))
            continue;
        prefs.FFmpegBinaryNames.append(name);
        prefs.FFmpegBinaryPaths.append(QFileInfo(path).absoluteFilePath());
        QString flag;
        if (cursor.read(QStringLiteral("FFmpegBinaryDefault") + index, &flag) && flag == QStringLiteral("1")) {
            prefs.FFmpegSelectedRow = int(prefs.FFmpegBinaryPaths.size() - 1);
            FFmpegExecutable = prefs.FFmpegBinaryPaths.last();
        }
    }
    if (!prefs.FFmpegBinaryPaths.isEmpty() && prefs.FFmpegSelectedRow < 0) {
        prefs.FFmpegSelectedRow = 0;
        if (UsableExecutable(prefs.FFmpegBinaryPaths.first()))
            FFmpegExecutable = prefs.FFmpegBinaryPaths.first();
    }
    if (prefs.FFmpegBinaryPaths.isEmpty()) {
        const QString fallback = FallbackFFmpeg();
        if (!fallback.isEmpty()) {
            prefs.FFmpegBinaryNames.append(QStringLiteral("FFmpeg"));
            prefs.FFmpegBinaryPaths.append(fallback);
            // Registered and selected, as at the first run: the executable
            // in use is always the selected row's.
            prefs.FFmpegSelectedRow = 0;
            FFmpegExecutable = fallback;
        }
    }
}

// ---- the output folder

QString DesktopOrHome()
{
    const QString desktop = DesktopFolder();
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

void ReadOutputFolder(PrefsCursor &cursor, Preferences &prefs)
{
    QString v;
    if (!cursor.read(QStringLiteral("outputPath"), &v))
        return;
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(v));
    OutputFolder = !v.isEmpty() && QFileInfo(path).isDir() ? path : DesktopOrHome();
    prefs.PrefOutputFolder = QDir::toNativeSeparators(OutputFolder);
}

void Tell(const QString &path, const QString &problem, const QString &aside)
{
    ShowMessage(QStringLiteral("The preferences could not be read."),
                QStringLiteral("The preferences file \"%1\" %2. %3 The default preferences are used where the "
                               "file gave none.")
                    .arg(QDir::toNativeSeparators(path), problem, KeptAsideSentence(aside)));
}

} // namespace

QString PreferencesFilePath()
{
    return ApplicationDataFolder() + u'/' + kPreferencesFileName;
}

QString BuildPreferencesText()
{
    const Preferences prefs = PreferencesToSave();
    QString text = SettingsHeader(SettingsFileKind::Preferences);
    WriteWindowGroup(text, prefs);
    WriteFFmpegGroup(text, prefs);
    text += WriteKeyedRows<P>(kJobRows, prefs);
    if (!OutputFolder.isEmpty())
        text += SplitElement(QStringLiteral("outputPath"), QDir::toNativeSeparators(OutputFolder));
    text += WriteKeyedRows<P>(kJobRowsAfterOutput, prefs);
    text += WriteKeyedRows<P>(kNamingRows, prefs);
    text += WriteKeyedRows<P>(kSheetRows, prefs);
    text += SettingsTrailer(SettingsFileKind::Preferences);
    return text;
}

void ReadPreferencesText(const QString &text, QSize screen)
{
    Preferences &prefs = Prefs();
    PrefsCursor cursor(text);
    ReadWindowGroup(cursor, prefs, screen);
    ReadFFmpegGroup(cursor, prefs);
    ReadKeyedRows<P>(kJobRows, cursor, prefs);
    ReadOutputFolder(cursor, prefs);
    ReadKeyedRows<P>(kJobRowsAfterOutput, cursor, prefs);
    ReadKeyedRows<P>(kNamingRows, cursor, prefs);
    if (!cursor.value(QStringLiteral("ThumbnailCanvasSize")).isEmpty())
        ReadKeyedRows<P>(kSheetRows, cursor, prefs);
    // The contact sheet divides by its sizes: unusable ones go back to defaults.
    ClampSheetPreferences(prefs);
    // Outputs never go outside the output folder.
    const QString subFolderProblem = SubFolderNameProblem(prefs.PrefSubFolderName);
    if (!subFolderProblem.isEmpty()) {
        prefs.PrefSubFolderName.clear();
        ShowMessage(subFolderProblem, QStringLiteral("Outputs go into the output folder itself until another "
                                                     "sub-folder name is set in the preferences."));
    }
}

void ApplyFirstRunPreferences(QSize screen)
{
    Preferences &prefs = Prefs();
    screen = UsableScreen(screen);
    const int H = screen.height();
    const int W = screen.width();
    prefs.Window_Height = TakenHeight(CutToInt(H * 0.25 * 3));
    prefs.Window_Width = TakenWidth(CutToInt(W / 5.0 * 4.5));
    prefs.Window_Pos_Left = CutToInt((W - prefs.Window_Width) * 0.5);
    prefs.Window_Pos_Top = CutToInt((H - prefs.Window_Height) * 0.5);
    const QString ffmpeg = FallbackFFmpeg();
    if (!ffmpeg.isEmpty()) {
        prefs.FFmpegBinaryNames = QStringList{QStringLiteral("FFmpeg")};
        prefs.FFmpegBinaryPaths = QStringList{ffmpeg};
        prefs.FFmpegSelectedRow = 0;
        FFmpegExecutable = ffmpeg;
    }
}

PreferencesLoadResult LoadPreferences(QSize screen)
{
    QScopedValueRollback<bool> loading(LoadingControls, true);
    Preferences &prefs = Prefs();
    prefs.SettingsWindowTop = prefs.Window_Pos_Top + 20;

    const QString path = PreferencesFilePath();
    const SettingsFileRead file = ReadSettingsFile(path, kMaxPreferencesFileSize);
    switch (file.status) {
    case SettingsFileRead::Status::Missing:
        ApplyFirstRunPreferences(screen);
        return PreferencesLoadResult::FirstRun;
    case SettingsFileRead::Status::Unreadable:
    case SettingsFileRead::Status::TooLarge: {
        ApplyFirstRunPreferences(screen);
        const QString aside = KeepFileAside(path, SetAsideReasonOf(file.status));
        Tell(path, QStringLiteral("could not be read (%1)").arg(file.error), aside);
        return PreferencesLoadResult::Unreadable;
    }
    case SettingsFileRead::Status::Read: break;
    }

    ReadPreferencesText(file.text, screen);

    // What the file lacks is noticed after reading: the values it did hold
    // are kept, and the file itself is moved aside untouched for the user.
    QString problem;
    const SettingsElements elements(file.text);
    if (file.text.trimmed().isEmpty())
        problem = QStringLiteral("is empty");
    else if (file.invalidUtf8)
        problem = QStringLiteral("holds text that is not UTF-8");
    else if (elements.size() == 0)
        problem = QStringLiteral("holds no settings");
    else if (elements.damaged() || !elements.complete())
        problem = QStringLiteral("is incomplete");
    if (problem.isEmpty())
        return PreferencesLoadResult::Read;
    Tell(path, problem, KeepFileAside(path, SetAsideReason::Damaged));
    return PreferencesLoadResult::Damaged;
}

namespace {

void TellNotSaved(const QString &path, const QString &error)
{
    ShowMessage(QStringLiteral("Could not write plist file!"),
                QStringLiteral("The preferences could not be saved to \"%1\" (%2). The file as it was before is kept.")
                    .arg(QDir::toNativeSeparators(path), error));
}

// The writes of SavePreferencesInBackground: the newest text waits in
// pending; one worker at a time writes, holding writing while it does, so
// that a direct write never runs beside it.
struct BackgroundWrites {
    std::mutex writing;
    std::mutex mutex; // pending and active
    std::optional<std::pair<QString, QString>> pending; // path, text
    bool active = false;
};

BackgroundWrites &Writes()
{
    static BackgroundWrites writes;
    return writes;
}

void WritePending()
{
    BackgroundWrites &w = Writes();
    for (;;) {
        const std::lock_guard writing(w.writing);
        std::optional<std::pair<QString, QString>> job;
        {
            const std::lock_guard lock(w.mutex);
            job = std::exchange(w.pending, std::nullopt);
            if (!job) {
                w.active = false;
                return;
            }
        }
        QString error;
        if (!WriteSettingsFile(job->first, job->second, &error) && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [path = job->first, error] { TellNotSaved(path, error); },
                Qt::QueuedConnection);
    }
}

// The text of a write; false when nothing is to be written now.
bool PreferencesToWrite(QString *path, QString *text)
{
    if (UnhandledExceptionOccurred || SavingSettingsFile || PreferencesReset)
        return false;
    QScopedValueRollback<bool> saving(SavingSettingsFile, true);
    QScopedValueRollback<bool> loading(LoadingControls, true);
    *path = PreferencesFilePath();
    // A file refused at start that could not be moved aside stays the user's
    // (told when it was read).
    if (IsHeldUnread(*path))
        return false;
    *text = BuildPreferencesText();
    return true;
}

} // namespace

bool SavePreferences()
{
    QString path, text;
    if (!PreferencesToWrite(&path, &text))
        return false;
    QScopedValueRollback<bool> saving(SavingSettingsFile, true);
    BackgroundWrites &w = Writes();
    const std::lock_guard writing(w.writing);
    {
        // This text is newer than any still waiting.
        const std::lock_guard lock(w.mutex);
        w.pending.reset();
    }
    QString error;
    if (WriteSettingsFile(path, text, &error))
        return true;
    TellNotSaved(path, error);
    return false;
}

void SavePreferencesInBackground()
{
    QString path, text;
    if (!PreferencesToWrite(&path, &text))
        return;
    BackgroundWrites &w = Writes();
    const std::lock_guard lock(w.mutex);
    w.pending = std::make_pair(path, text);
    if (std::exchange(w.active, true))
        return;
    QThreadPool::globalInstance()->start(&WritePending);
}

void WaitForPreferencesWrites()
{
    for (;;) {
        {
            const std::lock_guard lock(Writes().mutex);
            if (!Writes().active)
                return;
        }
        QThread::msleep(1);
    }
}
