#pragma once
// What the network module (libquorvane-network, loaded on the first
// request) gives HttpGet: one GET at a time through Qt's network stack.

#include "platform/Http.h"

#include <functional>

class QUrl;

class HttpBackend
{
public:
    virtual ~HttpBackend() = default;
    // Starts a GET, dropping the pending one (which then reports nothing).
    // done is called once, from the event loop, unless Cancel or the
    // backend's destruction comes first: at the latest when deadlineMs have
    // passed since the start. The limits are HttpGet's.
    virtual void Start(const QUrl &url, int deadlineMs, qint64 sizeLimit,
                       std::function<void(const HttpAnswer &)> done) = 0;
    virtual void Cancel() = 0;
    virtual bool Pending() const = 0;
};

// The module's one function, exported under this name.
using MakeHttpBackendFunction = HttpBackend *();
inline constexpr const char *kMakeHttpBackend = "QuorvaneMakeHttpBackend";
