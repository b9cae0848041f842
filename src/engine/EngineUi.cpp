/*
 * Holds one replaceable, unowned handler pointer and answers with a built-in default while it is
 * null.
 */
#include "engine/EngineUi.h"

namespace {

EngineUiHandler &DefaultHandler()
{
    static EngineUiHandler handler;
    return handler;
}

EngineUiHandler *&Current()
{
    static EngineUiHandler *current = nullptr;
    return current;
}

} // namespace

EngineUiHandler *SetEngineUiHandler(EngineUiHandler *handler)
{
    EngineUiHandler *previous = Current();
    Current() = handler;
    // Never null, so a caller can reinstall it later.
    return previous ? previous : &DefaultHandler();
}

EngineUiHandler &EngineUi()
{
    return Current() ? *Current() : DefaultHandler();
}
