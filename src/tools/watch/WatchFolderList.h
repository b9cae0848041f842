#pragma once
// The list of watched folders in the watch-folder window: a model over the
// folders of WatchFolders and the delegate that paints each 40-pixel row
// (the eye, the folder's path, "Encode to <preset>", the "Set Preset"
// button), and where a click on a row lands, as a plain function.

#include <QAbstractListModel>
#include <QStyledItemDelegate>

class WatchFolders;

// What a click at x (from the row's left edge) in a list listWidth wide does.
struct WatchListClick {
    bool toggleWatching = false; // on the eye
    bool choosePreset = false;   // on "Set Preset"
};
WatchListClick WatchListClickAt(int x, int listWidth);

class WatchFolderListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { PathRole = Qt::UserRole + 1, PresetRole, WatchedRole };

    explicit WatchFolderListModel(WatchFolders &folders, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Rebuilds the rows from the folders.
    void Refresh();

private:
    WatchFolders &m_folders;
};

class WatchFolderDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
