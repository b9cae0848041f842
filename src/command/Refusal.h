#pragma once
// Why a core routine did not do what it was asked: a short text and an
// explanation for the user. The routine returns it and shows nothing; the
// caller on the user-interface side shows it (ShowRefusal) or passes it on.
#include <QString>

struct Refusal {
    QString text;
    QString explanation;
};

// Tells the user through the dialog handler (user-interface thread only).
void ShowRefusal(const Refusal &refusal);
