#pragma once
// A one-line label whose text may be longer than its place: the text that
// does not fit is cut with an ellipsis when painted, and the whole text is
// the label's tooltip (no tooltip while it fits). The label's own text stays
// whole (text() gives it back as set). User-interface thread only.

class QLabel;

void ElideLabelText(QLabel *label);
