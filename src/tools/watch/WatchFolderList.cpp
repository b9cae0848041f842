/*
 * Shows the watched folders as painted rows and tells what a click on a row means. The model keeps
 * no rows of its own: each count and each value is read from the WatchFolders list at the moment a
 * view asks. The delegate gets path, preset and state through the model's roles, so it never
 * touches a folder item itself. Whoever changes the folders has to call Refresh afterwards, or the
 * view goes on with its old row count.
 */
#include "tools/watch/WatchFolderList.h"

#include "model/ThemeAssets.h"
#include "tools/watch/WatchFolders.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QIcon>

namespace {

// Row offsets in paint are fixed pixels chosen for this height: the second text baseline lies at
// 30 of 40.
constexpr int RowHeight = 40;
constexpr int ButtonFromRight = 65;

QColor TextColour(const QStyleOptionViewItem &option)
{
    return ThemeColorText.isValid() ? ThemeColorText : option.palette.color(QPalette::Text);
}

QColor BackgroundColour(const QStyleOptionViewItem &option)
{
    return ThemeColorBackground.isValid() ? ThemeColorBackground : option.palette.color(QPalette::Base);
}

} // namespace

WatchListClick WatchListClickAt(int x, int listWidth)
{
    // In a list 300 wide, x from 1 to 22 toggles watching and x from 236 to 299 chooses the
    // preset. Everything between leaves both flags false.
    WatchListClick click;
    click.toggleWatching = x >= 1 && x <= 22;
    click.choosePreset = x > listWidth - ButtonFromRight && x < listWidth;
    return click;
}

WatchFolderListModel::WatchFolderListModel(WatchFolders &folders, QObject *parent)
    : QAbstractListModel(parent)
    , m_folders(folders)
{
}

int WatchFolderListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_folders.WatchFolder.size());
}

QVariant WatchFolderListModel::data(const QModelIndex &index, int role) const
{
    // An index can outlive its folder until the next Refresh, so the row is checked against the
    // list as it is now.
    if (!index.isValid() || index.row() >= int(m_folders.WatchFolder.size()))
        return {};
    const WatchFolderItem &item = *m_folders.WatchFolder[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return QFileInfo(QDir::fromNativeSeparators(item.volumetoWatch)).fileName();
    case PathRole: return item.volumetoWatch;
    case PresetRole: return item.WatchFolderPreset;
    case WatchedRole: return item.WatchFolderisEnable;
    default: return {};
    }
}

void WatchFolderListModel::Refresh()
{
    // There is nothing to rebuild between the two calls. The reset makes attached views ask for
    // the row count and data again, and it invalidates their indexes.
    beginResetModel();
    endResetModel();
}

void WatchFolderDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect row = option.rect;
    // No selection highlight: the selected row looks like any other.
    painter->fillRect(row, BackgroundColour(option));
    painter->setPen(TextColour(option));
    painter->setFont(option.font);
    painter->drawText(row.left() + 36, row.top() + 14, index.data(WatchFolderListModel::PathRole).toString());
    QFont small = option.font;
    small.setPointSize(10);
    painter->setFont(small);
    painter->drawText(row.left() + 36, row.top() + 30,
                      QStringLiteral("Encode to ") + index.data(WatchFolderListModel::PresetRole).toString());

    // The eye and the button are drawn 30 % transparent.
    painter->setOpacity(0.7);
    const bool watched = index.data(WatchFolderListModel::WatchedRole).toBool();
    static const QIcon watchedEye(QStringLiteral(":/watch/eye-watched.svg"));
    static const QIcon unwatchedEye(QStringLiteral(":/watch/eye-unwatched.svg"));
    (watched ? watchedEye : unwatchedEye).paint(painter, QRect(row.left() + 2, row.top() + 5, 25, 25));

    // Placed from the widget's width where there is one. With 300 pixels and a row starting at 0,
    // the button covers x 235 to 289.
    const int width = option.widget ? option.widget->width() : row.width();
    const QRect button(row.left() + width - ButtonFromRight, row.top() + 10, 55, 18);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(192, 192, 192));
    painter->drawRoundedRect(button, 5, 5);
    painter->setPen(Qt::black);
    // The caption fits the button, whatever the system's font.
    const QString caption = QStringLiteral("Set Preset");
    QFont fitted = small;
    // Starts from 10 points and goes down one at a time until the caption fits 51 pixels. It ends
    // at 6 points even if the text is still wider.
    for (int size = 9; size > 5 && QFontMetrics(fitted).horizontalAdvance(caption) > button.width() - 4; --size)
        fitted.setPointSize(size);
    painter->setFont(fitted);
    painter->drawText(button, Qt::AlignCenter, caption);
    painter->restore();
}

QSize WatchFolderDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), RowHeight);
}
