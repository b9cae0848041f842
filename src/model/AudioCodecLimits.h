#pragma once
// The sample rates and channel counts that some audio codecs take, alone or
// in one container (the encoder or the muxer refuses any other): RealAudio
// 14.4 codes 8000 Hz mono only, Flash ADPCM 44100, 22050 or 11025 Hz, and
// FLV holds PCM at those rates only, MP3 at those and 48000 Hz and Speex
// at 16000 Hz mono only, and GXF holds PCM at 48000 Hz mono only. The
// audio builder writes a rate and count they take, whatever the record
// holds.

#include <QList>
#include <QString>

struct AudioCodecLimit {
    QList<int> rates; // the rates taken, the preferred one first; empty: any
    int channels = 0; // the one channel count taken; 0: any
};

// The limit of the codec row (letter case ignored) in the container; an
// empty limit (no rates, channels 0) for a codec without one.
AudioCodecLimit AudioCodecLimitOf(const QString &codec, const QString &container);

// The rate to write for a record's rate text ("48000Hz", "Original": 0)
// under the limit: the record's own when the limit takes it (or has no
// rates), else the preferred rate. 0: write none.
int LimitedSampleRate(const AudioCodecLimit &limit, int recordRate);

// False for the containers that hold a picture stream alone (GIF, WEBP):
// their output gets no audio stream (letter case ignored).
bool ContainerHoldsAudio(const QString &container);
