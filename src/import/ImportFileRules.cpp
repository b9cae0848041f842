/*
 * Sorts files into kinds by name alone, without opening them. The media test looks the extension
 * up in one long dotted string, the other tests in short lists of their own. The kinds overlap:
 * "prf" and "ass" are also media entries, so a caller that treats presets or subtitles apart has
 * to ask for those first.
 */
#include "import/ImportFileRules.h"

#include "model/FileKinds.h"
#include "model/TextRules.h"

#include <QFileInfo>

const QString &KnownMediaExtensions()
{
    // The adjacent literals join into one string, so each piece must begin with a dot, or its
    // first entry would fuse with the last one before it.
    static const QString text = QStringLiteral(
        ".prf.flv.mov.dv.vob.3gp.mkv.mka.mod.3g2.mtv.roq.gsm.mj2.mpc.mp4.m4v.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv.mpa.m4a.m4b.m4r.mp3.swa.aac.adts.wav.bwf.flac.ogg.ac3.mp1.ape.wv.dca.ea3.mpc.mlp.sox.r3d.ogm.aiff.aif.aifc"
        ".cdda.mm.m2t.m2ts.ts.tod.mts.swf.nuv.pva.nsv.mvi.mlp.flic.fli.avs.flc.mxf.dvd.divx.xvid.h264.h265.264.265.smk.qcp.oma.sox.ogm.ogv.trp.webm.rm.r3d.vdr.evo.gxf.cavs.rmvb.dvr-ms.amv.avi.wtv.wmv.wma.wm.asf.wvx.wmx.wax.asx"
        ".wmv.wma.wm.asf.ass.wvx.wmx.wax.asx.mpe.mpeg.mpg.m1s.m1v.m1a.m75.m15.mp2.mpm.mpv.mpa.caf.str.pss.m4s.dav.drc.gifv.mng.yuv.m4p.svi.f4a.f4b.360.w64"
        ".avi.mp4.m4v.mpeg.mkv.mka.dv.divx.xvid.mov.mpg.mjpeg.ts.ps.m2ts.vob.mxf.webm.gfx.flv.ogg.3gp.ogv.asf.rm.cavs.amv.mtv.h264.h265.hevc.m2v.mts.wmv.gif.png.bmp.jpg.jpeg.tif.tiff.ogm.mp3.aac.m4a.ac3.wav.pcm.wma.flac.alac.dts.dpx.thd.aax.pvr.braw.opus.dtshd.dsf.heics.targa.exr.");
    return text;
}

QString FileExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // Only the file name is searched, so a dot in a folder name does not count: "/a.b/clip" has no
    // extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return QString();
    return name.mid(dot + 1);
}

bool IsKnownMediaFile(const QString &path)
{
    const QString ext = FileExtension(path);
    if (ext.isEmpty())
        return false;
    // The dots on both sides make a substring search match whole entries: "mp" becomes ".mp.",
    // which ".mp4." does not contain.
    return ContainsText(KnownMediaExtensions(), u'.' + ext + u'.');
}

bool IsRefusedImportFile(const QString &path)
{
    return ExtensionIsOneOf(path, {"ass", "srt", "sup", "rar", "zip", "sub", "bup", "ifo", "idx", "json", "txt", "db"});
}

bool IsPresetFile(const QString &path)
{
    return ExtensionIsOneOf(path, {"prf"});
}

bool IsDroppedSubtitleFile(const QString &path)
{
    return ExtensionIsOneOf(path, {"srt", "ass", "sub", "idx", "mks"});
}

bool CanBurnInSubtitleFile(const QString &path)
{
    return ExtensionIsOneOf(path, {"srt", "ass"});
}
