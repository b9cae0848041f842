#pragma once
// A crop margin field (the crop window's and the crop page's): its text is
// checked by the one margin rule, a text that is no margin is shown in red
// with the reason in its tooltip and not stored. User-interface thread only.

#include "model/CropMargins.h"

class QLineEdit;

// Checks the field's text (frameSide and oppositeMargin as CropMarginFromText
// takes them), marks the field and returns the check; the caller stores the
// value when it is valid.
CropMarginValue CheckCropMarginField(QLineEdit &field, int frameSide, int oppositeMargin);
// Whether the field is marked as holding no margin.
bool ShowsInvalidCropMargin(const QLineEdit &field);
