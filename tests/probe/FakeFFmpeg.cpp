#include "FakeFFmpeg.h"

#include <QFile>
#include <QStringList>

FakeFFmpeg::~FakeFFmpeg()
{
    // Newest first, so a name set twice ends with its oldest value.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second.first)
            qputenv(it->first.constData(), it->second.second);
        else
            qunsetenv(it->first.constData());
    }
}

FakeFFmpeg &FakeFFmpeg::set(const char *name, const QByteArray &value)
{
    m_saved.push_back({name, {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    qputenv(name, value);
    return *this;
}

QStringList FakeFFmpeg::recordedArguments(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList args;
    for (const QByteArray &entry : f.readAll().split('\n')) {
        // Each argument ends in NUL; other pieces are dropped.
        if (entry.endsWith('\0'))
            args << QString::fromUtf8(entry.left(entry.size() - 1));
    }
    return args;
}
