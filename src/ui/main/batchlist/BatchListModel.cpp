/*
 * Serves the batch list's rows to Qt views without holding any item data. The model keeps just a
 * row count, and data() looks the item up by row at each call and builds the text, picture or
 * progress from its current fields. A changed item therefore shows once InvalidateRow or
 * InvalidateRows has told the views to ask again, while added or removed items need Rebuild with
 * the new count.
 */
#include "ui/main/batchlist/BatchListModel.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "ui/main/batchlist/BatchRowText.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

BatchListModel::BatchListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int BatchListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, which is a row itself, has no children.
    return parent.isValid() ? 0 : m_rows;
}

QString BatchListModel::RowStatusText(const batchObject &item)
{
    const QString percent = ProgressPercentText(item.Encoding_Progress.load());
    switch (item.Status()) {
    case BatchItemStatus::Queued:
        // A queued item whose IsConverting flag is already set is between the two states and reads
        // "Starting..".
        return item.IsConverting.load() ? QStringLiteral("Starting..") : QStringLiteral("Queued");
    case BatchItemStatus::Encoding: {
        QString text = item.StatusText.get();
        if (text.isEmpty())
            text = QStringLiteral("Encoding");
        // With an empty StatusText and a percent text of 42 this gives "Encoding  42%"; size and
        // speed follow, each after two spaces, when they are not empty.
        text += QStringLiteral("  ") + percent + QLatin1Char('%');
        const QString size = item.EncodedFileSize.get();
        if (!size.isEmpty())
            text += QStringLiteral("  ") + size;
        const QString fps = item.Encoding_FPS.get();
        if (!fps.isEmpty())
            text += QStringLiteral("  ") + fps;
        return text;
    }
    case BatchItemStatus::CancelRequested:
        return QStringLiteral("Cancelling..");
    case BatchItemStatus::Idle:
        break;
    }
    // Only Idle gets this far, since the other states have returned above.
    if (item.IsConverted.load())
        return QStringLiteral("Converted to ") + QDir::toNativeSeparators(item.outputFile);
    return item.EncodePresetName.isEmpty() ? QStringLiteral("Ready") : item.EncodePresetName;
}

QVariant BatchListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const auto item = BatchItemAt(index.row());
    // m_rows is a stored count, so a row inside it may still have no item until the next Rebuild.
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString name = QFileInfo(item->sourcePath).fileName();
        return name + QLatin1Char('\n') + RowStatusText(*item);
    }
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(item->sourcePath);
    case Qt::DecorationRole:
        // Reading the model never starts work: the list asks for thumbnails.
        if (Prefs().PrefHideVideoThumbnail || item->screenshot.isNull())
            return {};
        return item->screenshot;
    case StatusTextRole:
        return RowStatusText(*item);
    case ProgressRole:
        return item->IsConverting.load() ? ShownProgress(item->Encoding_Progress.load()) : -1.0;
    default:
        return {};
    }
}

void BatchListModel::Rebuild(int rowCount)
{
    beginResetModel();
    m_rows = qMax(0, rowCount);
    endResetModel();
}

void BatchListModel::InvalidateRow(int row)
{
    InvalidateRows(row, row);
}

void BatchListModel::InvalidateRows(int first, int last)
{
    // With 5 rows, a request for -2 to 9 becomes 0 to 4. In an empty model last becomes -1, so no
    // signal goes out.
    first = qMax(first, 0);
    last = qMin(last, m_rows - 1);
    if (first > last)
        return;
    emit dataChanged(index(first), index(last));
}
