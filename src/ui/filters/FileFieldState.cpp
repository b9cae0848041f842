/*
 * Keeps the missing mark as a dynamic property on the field itself, so the later query answers
 * from it without looking at the disk again.
 */
#include "ui/filters/FileFieldState.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QVariant>

namespace {
constexpr const char *MissingProperty = "missingFile";
}

void ShowFileState(QLineEdit &field, const QString &path)
{
    const bool missing = !path.isEmpty() && !QFileInfo::exists(path);
    field.setProperty(MissingProperty, missing);
    field.setStyleSheet(missing ? QStringLiteral("QLineEdit { color: #c00000; }") : QString());
    field.setToolTip(missing ? QStringLiteral("The file is missing: ") + path : path);
}

bool ShowsMissingFile(const QLineEdit &field)
{
    // A field never marked has no such property, and the invalid QVariant reads as false.
    return field.property(MissingProperty).toBool();
}
