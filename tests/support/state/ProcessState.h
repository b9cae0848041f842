#pragma once
// One reset of everything a test program shares between its tests: the
// batch and its globals, the preferences record, the current preset, the
// import's settings template and the notifier's row count. Fixtures call it
// when they start and end, then install what their own test needs (the
// engine's handler, a dialog recorder, a main window).
void ResetProcessState();
