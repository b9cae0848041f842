#pragma once
// The two widgets of the DASH page that no control kind gives: the list of
// the item's renditions, edited in place, and the small plus and minus
// buttons under it. User-interface thread only.

#include "command/DashRenditions.h"

#include <QAbstractButton>
#include <QTableWidget>

// Three columns without a heading: the rendition's number, its frame size
// and its video bitrate; the size and bitrate are edited in place. An edit
// is taken only in its number form (DashFrameSize, DashBitrate): anything
// else leaves the cell as it was and the list says so (Refused).
class DashRenditionList : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int SizeColumn = 1;
    static constexpr int BitrateColumn = 2;

    explicit DashRenditionList(QWidget *parent = nullptr);

    // Shows the renditions, numbered from 1; sends no signal.
    void SetRenditions(const QList<DashRepresentation> &renditions);
    QList<DashRepresentation> Renditions() const;
    // The selected row, -1 when none.
    int SelectedRow() const;

signals:
    // A size or bitrate cell took a new value from the user.
    void RenditionEdited();
    // A typed value that is not a size (or bitrate) was left out.
    void Refused(int column, const QString &typed);

private:
    bool m_filling = false;
};

// A 16 x 16 button drawn as a plus or a minus sign in the text colour, 60
// per cent transparent while the pointer is over it.
class DashSignButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Sign { Plus, Minus };
    DashSignButton(Sign sign, QWidget *parent = nullptr);
    bool Hovered() const { return m_hovered; }
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Sign m_sign;
    bool m_hovered = false;
};

QWidget *MakeDashRenditionList(QWidget *parent);
QWidget *MakeDashPlusButton(QWidget *parent);
QWidget *MakeDashMinusButton(QWidget *parent);
