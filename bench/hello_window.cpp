// The yardstick of the start-up bench: the smallest Qt Widgets program that
// shows a window with a line of text. It quits itself after a few seconds
// (the bench ends it as soon as its window is mapped).
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    label.resize(400, 200);
    label.show();
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    return app.exec();
}
