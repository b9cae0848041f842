#pragma once
// The option tables of the video containers: the video table of each
// (extensions, codec rows, one block per codec) and its audio table (one fill
// per video codec; GXF's audio table is its own). They work on the current item and
// CurrentContainerOptionTarget(); LoadingControls is the caller's (the audio
// tables hold it set while they fill for an item without audio and give it
// back). User-interface thread only.

#include <QString>

void FillVideoOptionsMP4(const QString &codec, bool refill);
void FillAudioOptionsMP4(const QString &videoCodec);
void FillVideoOptionsMKV(const QString &codec, bool refill);
void FillAudioOptionsMKV(const QString &videoCodec);
void FillVideoOptionsMOV(const QString &codec, bool refill);
void FillAudioOptionsMOV(const QString &videoCodec);
void FillVideoOptionsMPEG(const QString &codec, bool refill);
void FillAudioOptionsMPEG(const QString &videoCodec);
void FillVideoOptionsAVI(const QString &codec, bool refill);
void FillAudioOptionsAVI(const QString &videoCodec);
void FillVideoOptionsMPEGTS(const QString &codec, bool refill);
void FillAudioOptionsMPEGTS(const QString &videoCodec);
void FillVideoOptionsMPEGPS(const QString &codec, bool refill);
void FillAudioOptionsMPEGPS(const QString &videoCodec);
void FillVideoOptionsAVCHD(const QString &codec, bool refill);
void FillAudioOptionsAVCHD(const QString &videoCodec);
void FillVideoOptionsVOB(const QString &codec, bool refill);
void FillAudioOptionsVOB(const QString &videoCodec);
void FillVideoOptionsMXF(const QString &codec, bool refill);
void FillAudioOptionsMXF(const QString &videoCodec);
void FillVideoOptionsWEBM(const QString &codec, bool refill);
void FillAudioOptionsWEBM(const QString &videoCodec);
void FillVideoOptionsGXF(const QString &codec, bool refill);
void FillVideoOptionsOGG(const QString &codec, bool refill);
void FillAudioOptionsOGG(const QString &videoCodec);
void FillVideoOptionsFLV(const QString &codec, bool refill);
void FillAudioOptionsFLV(const QString &videoCodec);
void FillVideoOptions3GP(const QString &codec, bool refill);
void FillAudioOptions3GP(const QString &videoCodec);
void FillVideoOptionsASF(const QString &codec, bool refill);
void FillAudioOptionsASF(const QString &videoCodec);
void FillVideoOptionsRealMedia(const QString &codec, bool refill);
void FillAudioOptionsRealMedia(const QString &videoCodec);
void FillVideoOptionsAVS(const QString &codec, bool refill);
void FillAudioOptionsAVS(const QString &videoCodec);
// GIF and WebP hold no audio: they have no audio table.
void FillVideoOptionsGIF(const QString &codec, bool refill);
void FillVideoOptionsWEBP(const QString &codec, bool refill);
// GXF's audio table (beside its video table).
void FillAudioOptionsGXF(const QString &videoCodec);
