#pragma once
// The value rules of the general settings window: what the size presets put
// into the target size, the brand codes behind the brand rows, and the
// checks of the texts that go onto the command line. Plain functions, tested
// without a window.

#include <QString>

struct VideoObject;

// The target size in MB of a size preset row (0 "Disable" empty, 1 "Manual"
// the current text, 2 "Same as original" the source size, 3.. the disc sizes).
QString SizePresetText(int row, const QString &currentText, const QString &filesize);
// A size text with its unit ("700.00 MB", "1.50 GB", "123456 Bytes") in whole
// MB as text: "700", "1536"; "0" when it holds no number.
QString FilesizeToMegabytes(const QString &filesize);

// The text a code selector row puts into its field: empty for "Disable" and
// "Manual" (rows 0 and 1), else the code itself. The brand rows give the
// brand's exact four-character code ("mp42", "isom", "qt  ").
QString FourccSelectorText(int row, const QString &rowText);
QString BrandSelectorText(int row);

// Checks of the texts as typed; an empty text is always valid (none). A
// refusal text tells why not.
QString CheckFourcc(const QString &text);
QString CheckMuxingQueueSize(const QString &text);
QString CheckSubtitleOffset(const QString &text);

// Constant quality switched off: a state of its own (-1), never 0.
void SwitchConstantQualityOff(VideoObject &video);
bool ConstantQualityOn(const VideoObject &video);
