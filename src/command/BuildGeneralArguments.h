#pragma once
// General and muxer flags. The builder itself is declared in
// command/ArgumentBuilders.h.

#include <QString>

// The value text of a row of the MOV gamma list: row 1 "1.0", each further
// row 0.2 more, up to row 16 "4.0"; "" for row 0 ("Disable") and for rows
// outside the list.
QString MovGammaText(int row);

// An input option with a value in millions ("-probesize 50M"): the leading
// number of the preference text written back as plain decimal text; "" when
// that number is 0 or less or the text holds none.
QString MillionsOption(const QString &option, const QString &preferenceText);
