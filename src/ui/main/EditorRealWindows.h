#pragma once
// The real windows of the editor registry: for each kind that has one, the
// adapter through which the registry reaches it (made once, on first use).

#include "ui/main/EditorAccessors.h"

// The real window of the kind; null when the kind has none (a stand-in then
// answers for it).
EditorWindow *RealWindowOf(EditorKind kind);
