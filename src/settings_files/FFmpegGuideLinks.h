#pragma once
// The web pages the FFmpeg install guide's link buttons open: https
// addresses, read from "FFmpegLinks.ini" in the application-data folder
// (keys Download1 to Download4, Scripts1, Scripts2 in the group "Links")
// over the shipped defaults. A value that is not a plain https address is
// ignored; an empty address hides its button. No address names a build
// provider of its own: the defaults are the FFmpeg project's own pages.

#include <QString>

enum class GuideLink { Download1, Download2, Download3, Download4, Scripts1, Scripts2 };
constexpr int GuideLinkCount = 6;

// The key of the link in the file ("Download1").
QString GuideLinkKey(GuideLink link);
// The address the link opens; empty when none is set.
QString GuideLinkAddress(GuideLink link);
