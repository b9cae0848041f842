/*
 * Both font steps share one std::thread member, so the first is joined before the second is
 * assigned: assigning over a joinable thread terminates the program.
 */
#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    Finish();
}

void FontWarmUp::ApplicationMade()
{
    Finish();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_thread = std::thread([] { QFontDatabase::families(); });
}

void FontWarmUp::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
