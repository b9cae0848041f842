#pragma once
// "FFmpeg Error Log": the whole console text of a job that failed, to read,
// select and copy. A new window for every failure, shown in front without
// waiting; it keeps its own copy of the text (a later run or the removal of
// the item leaves it as it is) and is released when it closes. Several can
// be open at once, the newest in front. User-interface thread only.

#include <QString>
#include <QWidget>

#include <memory>

class ControlTableBase;
class MiniMenuBar;
class QPlainTextEdit;
class QPushButton;

enum class FFmpegLogControl { PushButton1, ffmpegErrorTxt };
QString ControlIdName(FFmpegLogControl control);

class WindowFFmpegLog : public QWidget
{
    Q_OBJECT

public:
    explicit WindowFFmpegLog(const QString &text);
    ~WindowFFmpegLog() override;

    QPushButton *PushButton1 = nullptr; // "OK"
    QPlainTextEdit *ffmpegErrorTxt = nullptr;
    MiniMenuBar *EditMenuBar = nullptr;

    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<ControlTableBase> m_table;
};

// Opens a new log window with the text, centred on the screen and in front.
WindowFFmpegLog *ShowFFmpegErrorLog(const QString &text);
