#pragma once
// Runs one disabled capture test of this test program again in a child under
// Xvfb (the real X11 platform), so that the picture it saves is what a person
// would see. The picture lands in "artifacts" beside the test program.

#include <QImage>
#include <QString>

struct XvfbScreenshot {
    QString skipReason; // not empty: xvfb-run is missing
    QString failure;    // not empty: the child did not run or failed
    QString target;     // where the picture was saved
    QImage picture;
};

// captureTest: the gtest name of the capture test (with its DISABLED_ prefix),
// which reads the target path from QV_SCREENSHOT_PATH. screen: "WxHxD".
XvfbScreenshot CaptureUnderXvfb(const QString &fileName, const QString &captureTest, const QString &screen,
                                int timeoutMs);
