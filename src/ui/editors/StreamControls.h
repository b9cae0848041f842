#pragma once
// Control helpers shared by the video and audio stream settings windows:
// how code changes them (a refill runs no handler; a selection made as a
// user's runs it once), and the loaders' treatment of stored rows and texts
// that their lists do not hold.
// User-interface thread only.

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QComboBox;
class QObject;
class QWidget;

// A thin horizontal line.
QWidget *MakeSeparator(QWidget *parent);
// Right-aligns the row captions (the labels left of x 170) of a window.
void PrepareStreamWindowLabels(QWidget &window);
// An editable box without completion from its rows.
void MakeEditableBox(QComboBox &box);

// Replaces the rows without running a handler; nothing is selected after.
void ReplaceRowsSilently(QComboBox &box, const QStringList &rows);
void ClearSelectionSilently(QComboBox &box);
// Selects the row (nothing for a row outside the list) and runs handler once.
void SelectFromCode(QComboBox &box, int row, const std::function<void()> &handler);

// The rows of a stream text as the stream lists show them.
QStringList StreamRowsOf(const QString &streams);

// A stored row outside a list that has rows is put back to row 0, and a
// notice naming what was reset is added.
void ClampStoredRow(const QComboBox &box, int &storedRow, const QString &what, QStringList &notices);
// Selects row 0, as a user's choice, in each list that has rows and no
// selection (a stored text that names no row shows the first row).
void SelectFirstWhereNone(std::initializer_list<QComboBox *> boxes);
// A stored text that is none of the rows is added as an extra row, so that
// the list shows what the record holds rather than another row.
void ShowStoredText(QComboBox &box, const QString &storedText);
