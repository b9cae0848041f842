#pragma once
// A one-line label whose text may be longer than its place: the text that
// does not fit is cut with an ellipsis when painted, and the whole text is
// the label's tooltip (no tooltip while it fits). The label's own text stays
// whole (text() gives it back as set). User-interface thread only.

#include <QString>

class QLabel;

void ElideLabelText(QLabel *label);
// Sets the text of such a label and its tooltip at once, so that the
// tooltip holds the whole text whether or not the label was painted since
// (its window may wait behind a modal one until the user gets to it).
void SetElidedLabelText(QLabel *label, const QString &text);
