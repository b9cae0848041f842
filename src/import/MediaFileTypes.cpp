/*
 * Turns a constant table into the shared list of media file types and derives the filter text from
 * that list. The list is filled on first use, and the text is joined once from its names and then
 * kept. The path test and the dialog filters hand both to the general file-type helpers, so the
 * table is the single place to edit when a kind of file is added. Row order matters, as both the
 * list and the text follow it.
 */
#include "import/MediaFileTypes.h"

namespace {

// Holds plain pointers to string literals, so the table needs no construction at start-up; the
// strings become QString only when the list is built. Extensions are one text with ";" between the
// entries.
struct TypeRow {
    const char *name;
    const char *extensions;
    const char *macType;
    const char *macCreator;
};

// Name, extensions, Mac type and Mac creator, in the order of the filter text.
// "Vidio/flic" is spelled as the filter text has always named it.
const TypeRow kMediaTypes[] = {
    {"video", ".flv;.mov;.dv;.vob;.3gp;.mkv;.mka;.mod;.3g2;.mtv;.roq;.gsm;.mj2;.mpc;.mp4;.m4v;.mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa;.m4a;.m4b;.m4r;.mp3;.swa;.aac;.adts;.wav;.bwf;.flac;.ogg;.ac3;.mp1;.ape;.wv;.dca;.ea3;.mlp;.sox;.r3d;.ogm;.aiff;.aif;.aifc;.cdda;.mm;.m2t;.m2ts;.ts;.tod;.mts;.swf;.nuv;.pva;.nsv;.mvi;.flic;.fli;.avs;.flc;.mxf;.dvd;.divx;.xvid;.h264;.h265;.264;.265;.smk;.qcp;.oma;.ogv;.trp;.webm;.rm;.vdr;.evo;.gxf;.cavs;.rmvb;.dvr-ms;.amv;.avi;.wtv;.wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx;.heics;.targa;.exr", "mpg4", "TVOD"},
    {"video/x-ms-wmv", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD"},
    {"video/avi", ".avi;.vfw", "VfW ", "TVOD"},
    {"audio", ".m4a;.m4b;.m4r;.mp3;.swa;.aac;.adts;.wav;.bwf;.flac;.ogg;.oga;.ac3;.mp1;.ape;.wv;.dca;.ea3;.eac3;.mpc;.mlp;.sox;.r3d;.ogm;.aiff;.aif;.aifc;.cdda;.wma;.nsa;.thd;.dts;.oma", "M4A ", "hook"},
    {"audio/aiff", ".aiff;.aif;.aifc;.cdda", "AIFF", "TVOD"},
    {"audio/aac", ".aac;.adts", "adts", "TVOD"},
    {"audio/mp3", ".mp3;.swa", "Mp3 ", "TVOD"},
    {"audio/wav", ".wav;.bwf", ".WAV", "TVOD"},
    {"video/mpeg", ".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa;.mjpeg", "MPEG", "TVOD"},
    {"video/flv", ".flv", "FLV", "TVOD"},
    {"audio/flac", ".flac", "FLAC", "TVOD"},
    {"audio/ogg", ".ogg", "OGG", "TVOD"},
    {"video/mov", ".mov", "MOV", "TVOD"},
    {"video/dv", ".dv", "DV", "TVOD"},
    {"audio/ac3", ".ac3", "AC3", "TVOD"},
    {"audio/mp1", ".mp1", "MP1", "TVOD"},
    {"audio/ape", ".ape", "APE", "TVOD"},
    {"audio/wavpack", ".wv", "WV", "TVOD"},
    {"video/vob", ".vob", "VOB", "TVOD"},
    {"video/3gp", ".3gp", "3GP", "TVOD"},
    {"video/mkv", ".mkv", "MKV", "TVOD"},
    {"video/mod", ".mod", "MOD", "TVOD"},
    {"video/3g2", ".3g2", "3g2", "TVOD"},
    {"video/mtv", ".mtv", "MTV", "TVOD"},
    {"video/roq", ".roq", "ROQ", "TVOD"},
    {"video/gsm", ".gsm", "GSM", "TVOD"},
    {"video/mj2", ".mj2", "MJ2", "TVOD"},
    {"audio/mpc", ".mpc", "MPC", "TVOD"},
    {"audio/dca", ".dca", "DCA", "TVOD"},
    {"Audio/eac3", ".eac3", "EAC3", "TVOD"},
    {"Video/mm", ".mm", "MM", "TVOD"},
    {"Video/m2t", ".m2t", "M2T", "TVOD"},
    {"Video/m2ts", ".m2ts", "M2TS", "TVOD"},
    {"Video/tod", ".tod", "TOD", "TVOD"},
    {"Video/mts", ".mts", "MTS", "TVOD"},
    {"Video/swf", ".swf", "SWF", "TVOD"},
    {"Video/nuv", ".nuv", "NUV", "TVOD"},
    {"Video/pva", ".pva", "PVA", "TVOD"},
    {"Video/nsv", ".nsv", "NSV", "TVOD"},
    {"Video/mvi", ".mvi", "MVI", "TVOD"},
    {"Audio/mlp", ".mlp", "MLP", "TVOD"},
    {"Vidio/flic", ".flic;.fli", "FLIC", "TVOD"},
    {"Video/dxa", ".dxa", "DXA", "TVOD"},
    {"Video/avs", ".avs", "AVS", "TVOD"},
    {"Video/FLC", ".flc", "FLC", "TVOD"},
    {"Video/MXF", ".mxf", "MXF", "TVOD"},
    {"Video/TS", ".ts", "TS", "TVOD"},
    {"Video/DVD", ".dvd", "DVD", "TVOD"},
    {"Video/DIVX", ".divx", "DIVX", "TVOD"},
    {"Video/XVID", ".xvid", "XVID", "TVOD"},
    {"Video/H264", ".h264", "H264", "TVOD"},
    {"Video/SMK", ".smk", "SMK", "TVOD"},
    {"Video/QCP", ".qcp", "QCP", "TVOD"},
    {"Audio/OMA", ".oma", "OMA", "TVOD"},
    {"Audio/SOX", ".sox", "SOX", "TVOD"},
    {"Audio/OGM", ".ogm", "OGM", "TVOD"},
    {"Audio/OGV", ".ogv", "OGV", "TVOD"},
    {"Video/TRP", ".trp", "TRP", "TVOD"},
    {"Video/WEBM", ".webm", "WEBM", "TVOD"},
    {"Video/RM", ".rm", "RM", "TVOD"},
    {"Audio/R3D", ".r3d", "R3D", "TVOD"},
    {"Video/VDR", ".vdr", "VDR", "TVOD"},
    {"Video/EVO", ".evo", "EVO", "TVOD"},
    {"Video/gxf", ".gxf", "GXF", "TVOD"},
    {"FFmpeg", "FFMPEG", "FFmpeg", "TVOD"},
    {"Video/cavs", ".cavs", "CAVS", "TVOD"},
    {"special/folder", "", "fold", "MACS"},
    {"Video/264", ".264", "", "TVOD"},
    {"Video/RMVB", ".rmvb", "RMVB", "TVOD"},
    {"Video/.dvr-ms", ".dvr-ms", "DVR-MS", "TVOD"},
    {"Video/AMV", ".amv", "AMV", "TVOD"},
    {"audio/wma", ".wma", "WMA", "TVOD"},
    {"Misc", ".wma;.flac;.alac;.dts;.dpx;.thd;.aax;.pvr;.braw", "MISC", ""},
};

// The list is created at the first call, so code that runs during static initialisation can
// already use it. Builder and accessor must both go through this function to reach the same list.
QList<FileType> &Set()
{
    static QList<FileType> set;
    return set;
}

} // namespace

void BuildMediaFileTypes()
{
    QList<FileType> &set = Set();
    // The list itself tells whether the build has run, so nothing else may add to it beforehand:
    // one early entry would keep the whole table out.
    if (!set.isEmpty())
        return;
    // Extensions may repeat across rows and are not merged: ".flac" stands in "video", "audio",
    // "audio/flac" and "Misc", while ".braw" stands in "Misc" alone. Taking an extension out of
    // one row may therefore leave it in the set.
    for (const TypeRow &row : kMediaTypes) {
        FileType type;
        type.Name = QString::fromLatin1(row.name);
        type.Extensions = QString::fromLatin1(row.extensions);
        type.MacType = QString::fromLatin1(row.macType);
        type.MacCreator = QString::fromLatin1(row.macCreator);
        // This row alone gets the two uniform type identifiers, which have no column in the table.
        // It is found by its exact name, so renaming the row would silently drop them.
        if (type.Name == QLatin1String("audio/wma")) {
            type.ConformsTo = QStringLiteral("public.audio");
            type.UTI = QStringLiteral("public.wma");
        }
        set << type;
    }
}

// The reference is to the one shared list, which lives until the program ends; callers may keep it
// but cannot change the set through it.
const QList<FileType> &MediaFileTypeSet()
{
    BuildMediaFileTypes();
    return Set();
}

QString MediaFileTypes()
{
    // Joined at the first call and kept, since the set does not change once built. Going through
    // the accessor makes sure the list is filled first; an empty list here would leave the filter
    // text empty for the rest of the run.
    static const QString filter = [] {
        QStringList names;
        // Every row gives its name, also "special/folder", whose extension text is empty.
        for (const FileType &type : MediaFileTypeSet())
            names << type.Name;
        return names.join(u';');
    }();
    return filter;
}

bool IsMediaFileTypeFile(const QString &path)
{
    // The set and the text come from the same table, so each name in the text has its type in the
    // set.
    return FilterAcceptsFile(MediaFileTypeSet(), MediaFileTypes(), path);
}

QStringList MediaFileDialogFilters()
{
    return FileDialogNameFilters(MediaFileTypeSet(), MediaFileTypes());
}
