/*
 * Connects a page row's click handler to a push button or a colour swatch; a null control or
 * another type gets no connection.
 */
#include "ui/controls/PageRowForm.h"

#include "ui/controls/ColourSwatch.h"

#include <QPushButton>

void ConnectPageRowClick(QWidget *control, QObject *context, std::function<void()> handler)
{
    if (auto *button = qobject_cast<QPushButton *>(control))
        QObject::connect(button, &QPushButton::clicked, context, std::move(handler));
    else if (auto *swatch = qobject_cast<ColourSwatch *>(control))
        QObject::connect(swatch, &ColourSwatch::clicked, context, std::move(handler));
}
