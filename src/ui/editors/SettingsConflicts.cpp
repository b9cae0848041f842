/*
 * Carries the outcome of the conflict rules to the user: a blocked video filter is explained in a
 * message, and a codec list is set back to its stored codec. The decision about the filter comes
 * from FindVideoFilterBlock.
 */
#include "ui/editors/SettingsConflicts.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

void Tell(const SettingsRefusal &r)
{
    if (r.refused && !r.message.isEmpty())
        ShowMessage(r.message, r.explanation);
}

} // namespace

void ShowStoredCodec(QComboBox &codecList, const QString &storedCodec)
{
    QScopedValueRollback<bool> loading(LoadingControls, true);
    const QSignalBlocker blocker(&codecList);
    // Row 0, then the first row of the stored text (as the loaders select it).
    codecList.setCurrentIndex(codecList.count() > 0 ? 0 : -1);
    // MatchFixedString ignores case; a stored text that is no row leaves row 0 selected.
    const int row = codecList.findText(storedCodec, Qt::MatchFixedString);
    if (row >= 0)
        codecList.setCurrentIndex(row);
}

bool IsVideoFilterBlocked(int itemIndex)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return true;
    const SettingsRefusal r = FindVideoFilterBlock(*item);
    Tell(r);
    return r.refused;
}
