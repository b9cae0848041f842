/*
 * Offers the two subtitle kinds in a menu, adds the chosen record to the current batch item and
 * can open its editor page. AddSubtitleRecord applies the rules without touching any window and
 * reports refusals and the new index; ShowAddSubtitleMenu tells the refusals, rebuilds the list
 * and passes the index on. The editor request is worked out from the item's settings rows, so a
 * subtitle without a row opens no editor.
 */
#include "ui/main/settingslist/AddSubtitleMenu.h"

#include "import/AddMatchedSubtitleRecord.h"
#include "model/BatchGlobals.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QCursor>

namespace {

SettingsRefusal Refusal(const char *message, const char *explanation = "")
{
    return {true, QString::fromUtf8(message), QString::fromUtf8(explanation)};
}

} // namespace

QStringList AddSubtitleMenuEntries()
{
    return {QStringLiteral("Hard Subtitles"), QStringLiteral("Soft Subtitles"), QStringLiteral("-")};
}

// The item is changed only by the append near the end, so each earlier return leaves it as it was.
// A text that is neither kind, the separator's "-" included, returns index -1 with no refusal.
AddSubtitleOutcome AddSubtitleRecord(batchObject &item, const QString &choice, const QString &softCharset)
{
    AddSubtitleOutcome outcome;
    const bool soft = SameText(choice, QStringLiteral("Soft Subtitles"));
    const bool hard = !soft && SameText(choice, QStringLiteral("Hard Subtitles"));
    if (!soft && !hard)
        return outcome;
    if (item.EncodeVideoStreamsObjects.isEmpty()) {
        outcome.refusals.append(Refusal("There is no video stream available.",
                                        "Subtitles can only be added when a video stream is available."));
        return outcome;
    }
    auto record = std::make_shared<SubtitleObject>();
    if (soft) {
        record->Type = QStringLiteral("Soft");
        record->ExternalSubtitleCharEncoding = softCharset;
    } else {
        const auto &firstVideo = item.EncodeVideoStreamsObjects.first();
        // Only the first stream counts, and a null entry does not block. Both checks run before
        // returning, so an item with passthru and an existing burned-in subtitle gets two
        // refusals.
        if (firstVideo && SameText(firstVideo->codec, QStringLiteral("PassThru")))
            outcome.refusals.append(Refusal("Video Passthru is enabled.",
                                            "You cannot add hardburn subttitles when video passthru is enabled."));
        for (const auto &subtitle : item.EncodeSubtitleObjects) {
            if (subtitle && SameText(subtitle->Type, QStringLiteral("Hard"))) {
                outcome.refusals.append(Refusal("There is already a hardburning subtitle."));
                // One burned-in subtitle is enough; going on could tell the same refusal twice.
                break;
            }
        }
        if (!outcome.refusals.isEmpty())
            return outcome;
        record->Type = QStringLiteral("Hard");
        record->HardburningUseExternalFile = true;
        record->CharsetEncoding = QStringLiteral("Auto");
    }
    item.EncodeSubtitleObjects.append(record);
    // Taken after the append: with two subtitles already there the size is now 3 and the new index
    // 2.
    outcome.addedIndex = int(item.EncodeSubtitleObjects.size()) - 1;
    return outcome;
}

bool SubtitleEditorRequestFor(const batchObject &item, int itemIndex, int subtitleIndex,
                              SubtitleEditorRequest &request)
{
    // Row kinds are compared whole, so index 2 looks for "S2" and does not stop at "S20".
    const QString kind = QStringLiteral("S") + QString::number(subtitleIndex);
    for (const SettingsRow &row : BuildSettingsRows(item)) {
        if (row.kind != kind)
            continue;
        // The burned-in page wins when a text holds both kinds.
        const bool hard = ContainsText(row.text, QStringLiteral("(Hard)"));
        // The row was found but names neither kind, so the search ends here and the request stays
        // untouched.
        if (!hard && !ContainsText(row.text, QStringLiteral("(Soft)")))
            return false;
        request.itemIndex = itemIndex;
        request.subtitleIndex = subtitleIndex;
        request.hard = hard;
        request.width = 520;
        request.height = hard ? 530 : 470;
        request.page = hard ? 4 : 3;
        request.title = row.text;
        return true;
    }
    return false;
}

void OpenSubtitleEditor(const SubtitleEditorRequest &request)
{
    // Set before the window opens, so that the page is brought up with this subtitle already the
    // current one.
    CurrentSubtitleIndex = request.subtitleIndex;
    OpenSettingsEditor(request.page, request.title);
}

void ShowAddSubtitleMenu(int, int)
{
    if (!CurrentBatchItem())
        return;
    // The menu opens 5 pixels right of and 2 below the button's corner.
    QPoint at = QCursor::pos();
    // The mouse position stands in when there is no main window or no button.
    if (MainWindow *window = ExistingMainWindow(); window && window->AddButtonSettings3)
        at = window->AddButtonSettings3->mapToGlobal(QPoint(5, 2));
    const QStringList entries = AddSubtitleMenuEntries();
    const int chosen = AskMenuChoice(entries, at);
    // An answer outside the list means no choice, and must not reach entries.at.
    if (chosen < 0 || chosen >= entries.size())
        return;
    const QString choice = entries.at(chosen);

    // Timers run while the menu is open: take the item again, and leave it
    // alone when its conversion started meanwhile (its job reads its settings).
    const int itemIndex = CurrentBatchIndex;
    const auto item = CurrentBatchItem();
    if (!item || item->IsConverting.load())
        return;
    const AddSubtitleOutcome outcome = AddSubtitleRecord(*item, choice, PreferredSubtitleCharset());
    // Refusals are told before the index is looked at, because a refused add returns only these.
    for (const SettingsRefusal &r : outcome.refusals)
        ShowMessage(r.message, r.explanation);
    if (outcome.addedIndex < 0)
        return;
    UpdateSettingsListbox();

    // Without the preference the record stays added and listed; only the editor is left out.
    if (!Prefs().PrefOpenOptionWindow)
        return;
    SubtitleEditorRequest request;
    if (!SubtitleEditorRequestFor(*item, itemIndex, outcome.addedIndex, request))
        return;
    CurrentSubtitleIndex = request.subtitleIndex;
    OpenSubtitleEditor(request);
}
