#pragma once
// The running version of the program.

#include <QString>

inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 1;
inline constexpr int BugVersion = 1;
inline const QString ShortVersion = QStringLiteral("1.1.1");
