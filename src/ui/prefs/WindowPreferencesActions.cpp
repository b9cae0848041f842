// The Options window's handlers of the Converting and Preset Manager pages:
// the checked texts of the naming fields, the destination folder, the reset
// of all settings and the user preset list.
#include "ui/prefs/WindowPreferences.h"

#include "engine/EngineUi.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/LoadingControlsGuard.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/SystemActions.h"
#include "platform/Trash.h"
#include "probe/FFmpegOnlineVersion.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

using C = PrefsControl;

// StoreChecked takes a plain function of one argument, while CheckPathPart also wants a name for
// the field; this wrapper and the next supply it.
PreferenceCheck SubFolderCheck(const QString &text)
{
    return CheckPathPart(text, QStringLiteral("The sub-folder name"));
}

PreferenceCheck NamingCheck(const QString &text)
{
    return CheckPathPart(text, QStringLiteral("The text added to the file name"));
}

} // namespace

void WindowPreferences::PrefSubFolderName_Change()
{
    StoreChecked(C::PrefSubFolderName, &SubFolderCheck, [](const QString &v) { Prefs().PrefSubFolderName = v; });
}

void WindowPreferences::PrefPrefixText_Change()
{
    StoreChecked(C::PrefPrefixText, &NamingCheck, [](const QString &v) { Prefs().PrefPrefixText = v; });
}

void WindowPreferences::PrefSuffixText_Change()
{
    StoreChecked(C::PrefSuffixText, &NamingCheck, [](const QString &v) { Prefs().PrefSuffixText = v; });
}

// The thumbnail sides stay text in the record, unlike the player width, which its handler turns
// into a number.
void WindowPreferences::PrefCreateThumbnailWidth_Change()
{
    StoreChecked(C::PrefCreateThumbnailWidth, &CheckThumbnailSide,
                 [](const QString &v) { Prefs().PrefCreateThumbnailWidth = v; });
}

void WindowPreferences::PrefCreateThumbnailHeight_Change()
{
    StoreChecked(C::PrefCreateThumbnailHeight, &CheckThumbnailSide,
                 [](const QString &v) { Prefs().PrefCreateThumbnailHeight = v; });
}

void WindowPreferences::PushButton1_Action()
{
    const QString chosen = AskFolder(QStringLiteral("Destination Directory"), DesktopFolder());
    if (chosen.isEmpty())
        return;
    const PreferenceCheck folder = CheckDestinationFolder(chosen);
    if (!folder.accepted) {
        ShowMessage(folder.problem + QStringLiteral("\r\r") + QStringLiteral("you do not have writting permission for "
                                                                             "this directory"));
        return;
    }
    // Two forms are kept: OutputFolder gets the checked path as returned, the record one with
    // native separators. On Windows C:/Videos is recorded as C:\Videos; where the separator is /
    // the two are equal.
    OutputFolder = folder.stored;
    Prefs().PrefOutputFolder = QDir::toNativeSeparators(folder.stored);
    {
        // setText signals a change; the guard marks it as a fill, since the record is already
        // written.
        LoadingControlsGuard loading;
        PrefOutputFolder->setText(Prefs().PrefOutputFolder);
    }
    // The button wrote the record itself, not through an edited control, so the announcement is
    // made here.
    Notifier().NotifyPreferencesChanged();
    if (!BatchItems.isEmpty())
        ShowMessage(QStringLiteral("The new destination directory will be used for newly added batch files."),
                    QStringLiteral("The current batch file(s) will use the previous destination directory."));
}

void WindowPreferences::PushButton7_Action()
{
    const DialogAnswer answer = AskConfirm(
        QStringLiteral("Reset all Quorvane settings?"),
        QStringLiteral("The list of FFmpeg executables, the destination folder and every preference are lost, and "
                       "Quorvane quits. Your presets are kept."),
        DialogButtons::YesNo);
    // Any answer but Yes ends here, before the file or the flag is touched.
    if (answer != DialogAnswer::Yes)
        return;
    // A missing file counts as deleted: the exists test ends the condition and the reset goes on.
    // With the file there, the second remove runs only after the first returned false, and the
    // message appears only when both failed.
    const QString path = PreferencesFilePath();
    // A deletion that fails is tried once more; after that nothing is changed.
    if (QFileInfo::exists(path) && !QFile::remove(path) && !QFile::remove(path)) {
        ShowMessage(QStringLiteral("The settings could not be reset."),
                    QStringLiteral("The preferences file \"%1\" could not be deleted. Nothing was changed.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Set once the file is gone and before the decision about quitting: it stays set when running
    // conversions keep the program open, the case in which the message below says that nothing
    // will be saved.
    PreferencesReset = true;
    ShowMessage(QStringLiteral("Quorvane settings are now reset."), QStringLiteral("Please Quit Quorvane and restart."));
    if (AnyItemBusy()) {
        ShowMessage(QStringLiteral("Quorvane does not quit while files are converted."),
                    QStringLiteral("No preferences will be saved in this run. Quit Quorvane when the conversions "
                                   "have ended, and start it again."));
        return;
    }
    EngineUi().QuitApplication();
}

void WindowPreferences::PushButton2_Action()
{
    // These pointers last until LoadUserPresetsintoList clears the list below, so the failure
    // texts have to be copied out inside the loop.
    const QList<QTreeWidgetItem *> rows = UserPresetList->selectedItems();
    if (rows.isEmpty())
        return;
    const QString question = rows.size() == 1
                                 ? QStringLiteral("Remove the preset \"%1\"?").arg(rows.first()->text(0))
                                 : QStringLiteral("Remove the %1 selected presets?").arg(rows.size());
    if (AskConfirm(question, QStringLiteral("The preset files are moved to the trash."), DialogButtons::YesNo)
        != DialogAnswer::Yes)
        return;
    // A failure does not stop the loop. With three rows selected and the second failing, the first
    // and third go to the trash, the second stays listed, and the message holds one line.
    QStringList failures;
    for (const QTreeWidgetItem *row : rows) {
        QString why;
        if (!MoveToTrash(row->data(0, Qt::UserRole).toString(), &why))
            failures << row->text(0) + QStringLiteral(": ") + why;
    }
    // What is still in the folder stays listed.
    LoadUserPresetsintoList();
    if (!failures.isEmpty())
        ShowMessage(QStringLiteral("Some presets could not be removed."), failures.join(QStringLiteral("\r\n")));
}

void WindowPreferences::PushButton6_Action()
{
    OpenFile(ApplicationDataFolder());
}

void WindowPreferences::PushButton5_Action()
{
    // False means that no check was begun, and the reason is shown at once. Otherwise the result
    // arrives through the Finished signal, which the constructor connects to a message.
    if (!m_versionChecker->Start(Prefs().FFmpegDownloadPage, FFmpegExecutable))
        ShowMessage(QStringLiteral("The latest FFmpeg version cannot be looked up."),
                    QStringLiteral("No secure address is set for the FFmpeg download page."));
}
