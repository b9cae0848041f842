#pragma once
// Sets LoadingControls for the lifetime of the guard and puts back the value
// it found on every way out (return, exception), so that nested loaders do
// not end each other's loading.

#include "model/BatchGlobals.h"

class LoadingControlsGuard
{
public:
    LoadingControlsGuard()
        : LoadingControlsGuard(true)
    {
    }
    // LoadingControls holds value while the guard lives (false lets the
    // editors' change handlers store what a fill selects).
    explicit LoadingControlsGuard(bool value)
        : m_previous(LoadingControls)
    {
        LoadingControls = value;
    }
    ~LoadingControlsGuard() { LoadingControls = m_previous; }
    LoadingControlsGuard(const LoadingControlsGuard &) = delete;
    LoadingControlsGuard &operator=(const LoadingControlsGuard &) = delete;

private:
    bool m_previous;
};
