#pragma once
// One video or audio filter added to a batch item. The record carries the
// parameters of every filter the program offers; `filterType` says which
// filter it is, and only that filter's fields mean anything for it (the rest
// keep their defaults and are ignored).
//
// The fields are declared once, in the list below (see model/FieldTable.h),
// grouped by the filter that uses them. A colour is a QColor (black unless
// set); a file is a QString path, empty when no file is set.
//
// Preset keys: the key column holds the key as the preset file spells it,
// before the record index; nullptr means the key is the field's own name.
// The key of a colour field is the stem of its three keys, each followed by
// "Red", "Green" or "Blue". QV_NOPRESET fields are not kept by presets (the
// crop switches of old presets keep their key, which the preset reader only
// reads). QV_NOCOPY marks the reserved fields that a settings copy leaves at
// their defaults.

#include "model/FieldTable.h"

#include <QImage>
#include <QString>

#include <memory>

// clang-format off
#define QV_FIELDS_FilterObject(F) \
    /* Identity: "Video" or "Audio", and the filter's stored name */ \
    F(QString, filterKind, {}, QV_NONE, "Filter_filterKind") /* "Video" for every video filter type (the colour adjustments included) and "Audio" for every audio filter type */ \
    F(QString, filterType, {}, QV_NONE, "Filter_filterType") /* The filter's stored name (see FilterTypes), compared without regard to case */ \
    /* Cropping */ \
    F(bool, CropAutoDetect, false, QV_NOCOPY|QV_NOPRESET, nullptr) /* Reserved; no part of the system sets or reads it */ \
    F(bool, CropAutoto196, false, QV_NOCOPY|QV_NOPRESET, "Filter_CropAutoto196") /* Switch of the automatic 16:9 crop kept from older presets */ \
    F(bool, CropAutoto43, false, QV_NOCOPY|QV_NOPRESET, "Filter_CropAutoto43") /* Switch of the automatic 4:3 crop kept from older presets */ \
    F(int, CropBottom, 0, QV_NONE, "Filter_Cropbottom") /* Manual crop: pixels removed at the bottom edge */ \
    F(bool, CropCustom, false, QV_NOCOPY, "Filter_CropCustom") /* Manual crop switch of older presets */ \
    F(bool, CropKeepAspectRatio, false, QV_NOCOPY|QV_NOPRESET, nullptr) /* Reserved; no editor sets it and it is not stored in presets */ \
    F(int, CropLeft, 0, QV_NONE, "Filter_Cropleft") /* Manual crop: pixels removed at the left edge */ \
    F(bool, CropRescaleResolution, false, QV_NONE, "Filter_CropRescaleResolution") /* "Re-scale size after cropping" */ \
    F(int, CropRight, 0, QV_NONE, "Filter_Cropright") /* Manual crop: pixels removed at the right edge */ \
    F(int, CropTop, 0, QV_NONE, "Filter_Croptop") /* Manual crop */ \
    F(int, CropAutoDetectType, 0, QV_NOCOPY|QV_NOPRESET, nullptr) /* Reserved; no part of the system sets or reads it */ \
    F(int, CropSquareType, 0, QV_NONE, "Filter_CropTypeDetect") /* Square-pixel mode */ \
    F(int, CropMode, 4, QV_NONE, "Filter_CropMode") \
    F(int, CropModulus, 16, QV_NONE, "Filter_CropModulus") /* The value 1, 2, 4, 8 or 16 itself (not a list index): the detected crop size is rounded to a multiple of it */ \
    F(int, CropModeReset, 0, QV_NONE, "Filter_CropModeReset") /* Crop detection: reset count of ffmpeg cropdetect (0 to 255) */ \
    F(int, CropModeThreshold, 0, QV_NONE, "Filter_CropModeThreshold") /* Crop detection: black threshold (limit) of ffmpeg cropdetect (0 to 100; 36 when added) */ \
    /* Padding */ \
    F(bool, PadAutoto196, false, QV_NONE, "Filter_PadAutoto196") /* "Auto Padding to 16:9 format" */ \
    F(bool, PadAutoto43, false, QV_NONE, "Filter_PadAutoto43") /* "Auto Padding to 4:3 format": the same for 4:3 */ \
    F(int, PadBottom, 0, QV_NONE, "Filter_Padbottom") /* Custom padding: pixels added below the picture */ \
    F(bool, PadCustom, false, QV_NONE, "Filter_PadCustom") /* "Use Custom Padding" */ \
    F(bool, PadKeepAspectRatio, false, QV_NONE, "Filter_PadKeepAspectRatio") /* "Force to keep Aspect Ratio" */ \
    F(int, PadLeft, 0, QV_NONE, "Filter_Padleft") /* Custom padding: pixels added at the left */ \
    F(bool, PadRescaleResolution, false, QV_NONE, "Filter_PadRescaleResolution") \
    F(int, PadRight, 0, QV_NONE, "Filter_Padright") /* Custom padding: pixels added at the right */ \
    F(int, PadTop, 0, QV_NONE, "Filter_Padtop") /* Custom padding: pixels added above the picture */ \
    F(QColor, PadBorderColor, QColor(0, 0, 0), QV_NOPRESET, nullptr) \
    /* Pad Frames */ \
    F(int, tPadStartFrames, 0, QV_NONE, "tpadstartframes") /* Frames added before the first frame (0 to 100) */ \
    F(int, tPadEndFrames, 0, QV_NONE, "tpadendframes") /* Frames added after the last frame (0 to 100); no end padding is asked for when 0 */ \
    F(int, tPadKindFramesEnd, 0, QV_NONE, "tpadkindframesend") /* How the end frames are made: 0 add (new frames), 1 clone (repeat the last frame) */ \
    F(int, tPadKindFramesStart, 0, QV_NONE, "tpadkindframesstart") /* How the start frames are made: 0 add, 1 clone (repeat the first frame) */ \
    /* Rotate */ \
    F(int, RotateAngle, 0, QV_NONE, "FilterRotateAngle") /* Free rotation in degrees (the editor offers 0, 45, 90, 180 and 270 and accepts a typed number) */ \
    F(bool, RotateBilinearInterpolation, false, QV_NONE, "FilterRotateBilinearInterpolation") /* "Enable bilinear interpolation" for the free rotation (True when added) */ \
    F(bool, RotateFlipHorizontal, false, QV_NONE, "FilterRotateFlipHorizontal") /* Mirror left to right */ \
    F(bool, RotateFlipVertical, false, QV_NONE, "FilterRotateFlipVertical") /* Mirror top to bottom */ \
    F(int, RotateTurn, 0, QV_NONE, "FilterRotateTurn") /* 0 none, 1 turn by 90 degrees clockwise (transpose=1), 2 turn by 90 degrees counterclockwise (transpose=2) */ \
    /* Set DAR, Set SAR, Set PTS */ \
    F(QString, SetPTSValue, {}, QV_NONE, "FilterSetPTSValue") /* Set PTS */ \
    F(QString, SetDAR, {}, QV_NONE, nullptr) /* Set DAR */ \
    F(QString, SetSAR, {}, QV_NONE, nullptr) /* Set SAR: sample aspect ratio ("1:1", "2:1", "3:2", "5:4" offered), passed like SetDAR */ \
    /* Time Cutter */ \
    F(QString, CutTimerEnd, {}, QV_NONE, nullptr) /* End of the kept part, in seconds as text */ \
    F(QString, CutTimerStart, {}, QV_NONE, nullptr) /* Start of the kept part, in seconds as text */ \
    /* Video Stabilization */ \
    F(int, VidStabAccuracy, 0, QV_NONE, nullptr) /* Analysis pass: accuracy, 1 to 15 */ \
    F(int, VidStabCrop, 0, QV_NONE, nullptr) /* Borders uncovered by the movement: 0 keep the picture of the previous frame, 1 fill black (crop=black) */ \
    F(int, VidStabInterpol, 0, QV_NONE, nullptr) /* Interpolation */ \
    F(bool, VidStabInvert, false, QV_NONE, nullptr) /* "Invert transforms" */ \
    F(int, VidStabMaxangle, 0, QV_NONE, nullptr) /* Largest rotation allowed, in degrees (-1 to 360; -1 means no limit) */ \
    F(int, VidStabMaxshift, 0, QV_NONE, nullptr) /* Largest shift allowed, in pixels (-1 to 50; -1 means no limit) */ \
    F(int, VidStabMincontrast, 0, QV_NONE, nullptr) /* Analysis pass: minimum contrast, 1 to 100 */ \
    F(int, VidStabOptalgo, 0, QV_NONE, nullptr) /* Camera path optimisation: 0 Gaussian low-pass on the camera motion, 1 averaging of the transformations (optalgo=avg) */ \
    F(int, VidStabOptZoom, 0, QV_NONE, nullptr) /* Optimal zoom: 0 off, 1 optimal static zoom, 2 optimal adaptive zoom; passed only when not 1 */ \
    F(bool, VidStabRelative, false, QV_NONE, nullptr) /* "Consider transforms as relative to previous frame" */ \
    F(int, VidStabShakiness, 0, QV_NONE, nullptr) /* Analysis pass: shakiness, 1 to 10 */ \
    F(int, VidStabSmoothing, 0, QV_NONE, nullptr) /* Frames used for smoothing, 1 to 50; passed only when not 10 */ \
    F(int, VidStabStepsize, 0, QV_NONE, nullptr) /* Analysis pass: step size, 1 to 50 */ \
    F(int, VidStabTripod, 0, QV_NONE, nullptr) /* Analysis pass: reference frame for tripod mode, 0 to 10 (0 off) */ \
    F(bool, VidStabVirtualTripod, false, QV_NONE, nullptr) /* "Enable virtual tripod mode" (tripod=1) */ \
    F(int, VidStabZoom, 0, QV_NONE, nullptr) /* Zoom in percent plus 100 (0 to 200; 100 means no zoom); ffmpeg gets the value minus 100, and only when not 100 */ \
    F(int, VidStabZoomspeed, 0, QV_NONE, nullptr) /* Adaptive zoom speed in hundredths of a percent per frame (0 to 500) */ \
    /* Deshake */ \
    F(int, DeShakeBlockSize, 0, QV_NOPRESET, nullptr) /* Block size for the motion search, 4 to 128 (8 when added) */ \
    F(int, DeShakeContrast, 0, QV_NOPRESET, nullptr) /* Contrast threshold for blocks, 1 to 255 (125 when added) */ \
    F(int, DeShakeEdge, 0, QV_NOPRESET, nullptr) /* Fill of blank edges: 0 zeroes, 1 original image, 2 extruded edge value, 3 mirrored edge (3 when added) */ \
    F(QString, DeShakeHeight, {}, QV_NOPRESET, nullptr) /* Height of the search rectangle, "-1" for the full frame */ \
    F(QString, DeShakeLeft, {}, QV_NOPRESET, nullptr) /* Left of the search rectangle, "-1" for the full frame */ \
    F(int, DeShakeSearch, 0, QV_NOPRESET, nullptr) /* Search strategy: 0 exhaustive, 1 less exhaustive */ \
    F(QString, DeShakeTop, {}, QV_NOPRESET, nullptr) /* Top of the search rectangle, "-1" for the full frame */ \
    F(QString, DeShakeWidth, {}, QV_NOPRESET, nullptr) /* Width of the search rectangle, "-1" for the full frame */ \
    /* Scale */ \
    F(int, ScaleforceOriginalAspectRatio, 0, QV_NONE, "FilterScaleforceOriginalAspectRatio") /* 0 off, 1 decrease, 2 increase (force_original_aspect_ratio) */ \
    F(int, ScaleHeight, 0, QV_NONE, "FilterscaleHeight") /* Target height in pixels; -1 keeps the aspect ratio; 0 takes the source height */ \
    F(int, ScaleInColorMatrix, 0, QV_NONE, "FilterScaleInColorMatrix") /* Input colour matrix: 0 automatic (nothing passed), 1 bt709, 2 fcc, 3 bt601, 4 smpte240m */ \
    F(int, ScaleInRange, 0, QV_NONE, "FilterScaleInRange") /* Input range: 0 automatic, 1 full, 2 mpeg, 3 jpeg, 4 tv, 5 pc */ \
    F(int, ScaleInterlacingMode, 0, QV_NONE, "FilterScaleInterlacingMode") /* 0 no interlaced scaling, 1 forced interlaced-aware scaling (interl=1), 2 automatic selection (interl=-1) */ \
    F(bool, ScaleKeepAspectRatio, false, QV_NONE, "FilterScaleKeepAspectRatio") /* Editor switch "Keep Aspect Ratio": while set, the editor stores -1 for the side that follows the other */ \
    F(int, ScaleOutColorMatrix, 0, QV_NONE, "FilterScaleOutColorMatrix") /* Output colour matrix, codes as ScaleInColorMatrix */ \
    F(int, ScaleOutRange, 0, QV_NONE, "FilterScaleOutRange") /* Output range, codes as ScaleInRange */ \
    F(int, ScaleWidth, 0, QV_NONE, "FilterscaleWidth") /* Target width in pixels; -1 keeps the aspect ratio; 0 takes the source width */ \
    F(int, ScalePreset, 0, QV_NOPRESET, nullptr) /* Index of the size preset chosen in the editor */ \
    /* HQ magnification/scaling */ \
    F(int, hqxScale, 0, QV_NONE, nullptr) /* 0 scale by 2, 1 by 3, 2 by 4 (ffmpeg gets the code plus 2) */ \
    /* Zscale */ \
    F(int, ZscaleChromal, 0, QV_NONE, nullptr) /* Output chroma location: 0 input, 1 left, 2 center, 3 topleft, 4 top, 5 bottomleft, 6 bottom */ \
    F(int, ZscaleChromalin, 0, QV_NONE, nullptr) /* Input chroma location, codes as ZscaleChromal */ \
    F(int, ZscaleDither, 0, QV_NONE, nullptr) /* 0 none, 1 ordered, 2 random, 3 error_diffusion */ \
    F(int, ZscaleFilter, 0, QV_NONE, nullptr) /* Resize filter: 0 point, 1 bilinear, 2 bicubic, 3 spline16, 4 spline36, 5 lanczos */ \
    F(int, ZscaleHeight, 0, QV_NONE, nullptr) /* Output height in pixels; the size is passed only when the width is at least 1 and the height above 0 */ \
    F(int, ZscaleMatrix, 0, QV_NONE, nullptr) /* Output matrix; 0 input */ \
    F(int, ZscaleMatrixIn, 0, QV_NONE, nullptr) /* Input matrix; 0 input */ \
    F(int, ZscalePrimaries, 0, QV_NONE, nullptr) /* Output primaries; 0 input */ \
    F(int, ZscalePrimariesIn, 0, QV_NONE, nullptr) /* Input primaries; 0 input */ \
    F(int, ZscaleRange, 0, QV_NONE, nullptr) /* Output range: 0 input, 1 limited, 2 full */ \
    F(int, ZscaleRangeIn, 0, QV_NONE, nullptr) /* Input range, codes as ZscaleRange */ \
    F(int, ZscaleTransfer, 0, QV_NONE, nullptr) /* Output transfer: 0 input, 1 709, 2 601, 3 linear, 4 2020_10, 5 2020_12, 6 smpte2084, 7 iec61966-2-1, 8 arib-std-b67 */ \
    F(int, ZscaleTransferIn, 0, QV_NONE, nullptr) /* Input transfer; 0 input */ \
    F(int, ZscaleWidth, 0, QV_NONE, nullptr) /* Output width in pixels */ \
    /* Overlay */ \
    F(QString, WatermarkFile, {}, QV_NONE, "FilterWatermarkFile") /* path, empty when unset. The image or movie to lay over the video */ \
    F(QString, WatermarkFileDisplay, {}, QV_NONE, "FilterWatermarkFileDisplay") /* The name of that file as shown in the editors */ \
    F(int, WatermarkPosition, 0, QV_NONE, "FilterwatermarkPosition") /* Corner that the offsets count from: 0 top left, 1 top right, 2 middle, 3 bottom left, 4 bottom right */ \
    F(QString, watermarkXOffset, QStringLiteral("10"), QV_NONE, "FilterwatermarkXOffset") /* Horizontal distance in pixels from the chosen corner (from the centre for 2) */ \
    F(QString, watermarkYOffset, QStringLiteral("10"), QV_NONE, "FilterwatermarkYOffset") /* Vertical distance in pixels from the chosen corner (from the centre for 2) */ \
    F(bool, WatermarkRescale, false, QV_NONE, nullptr) /* "Rescale": scale the overlaid picture to WatermarkScaleX by WatermarkScaleY */ \
    F(QString, WatermarkScaleX, {}, QV_NONE, "FilterwatermarkScaleX") /* Width of the rescaled overlay in pixels */ \
    F(QString, WatermarkScaleY, {}, QV_NONE, "FilterwatermarkScaleY") /* Height of the rescaled overlay in pixels */ \
    F(int, watermarkTransparency, 0, QV_NONE, "FilterwatermarkTransparency") /* Transparency in percent, 0 to 100; from 1 upward the overlay's alpha is multiplied by (100 - value) / 100 */ \
    F(bool, WatermarkLoop, false, QV_NOPRESET, nullptr) /* "Loop" */ \
    F(bool, WatermarkKeepAspectRatio, false, QV_NONE, nullptr) /* "Keep Aspect Ratio" of the rescaled overlay */ \
    /* Adjust Volume */ \
    F(int, Volume, 0, QV_NONE, "FilterVolume") /* Gain in decibels, -100 to 100 (the editor's slider runs from 0 to 200 around 100 and stores its value minus 100) */ \
    F(bool, VolumeClipping, false, QV_NONE, nullptr) /* "Prevent clipping by limiting the gain applied": when False the filter is told not to limit (replaygain_noclip=0) */ \
    /* Audio Fade-In Fade-Out */ \
    F(double, AudioFadeIn, 0.0, QV_NONE, "FilterAudiofadeIn") /* Length of the fade-in in seconds, from the start of the output; 0 means none */ \
    F(double, AudioFadeOut, 0.0, QV_NONE, "FilterAudiofadeOut") /* Length of the fade-out in seconds */ \
    /* Audio Delay */ \
    F(QString, ADelayCh1, {}, QV_NONE, nullptr) /* Delay of channel 1 in milliseconds, as typed */ \
    F(QString, ADelayCh2, {}, QV_NONE, nullptr) /* Delay of channel 2 in milliseconds, as typed */ \
    F(QString, ADelayCh3, {}, QV_NONE, nullptr) /* Delay of channel 3 in milliseconds, as typed */ \
    F(QString, ADelayCh4, {}, QV_NONE, nullptr) /* Delay of channel 4 in milliseconds, as typed */ \
    F(QString, ADelayCh5, {}, QV_NONE, nullptr) /* Delay of channel 5 in milliseconds, as typed */ \
    F(QString, ADelayCh6, {}, QV_NONE, nullptr) /* Delay of channel 6 in milliseconds, as typed */ \
    F(QString, ADelayCh7, {}, QV_NONE, nullptr) /* Delay of channel 7 in milliseconds, as typed; the delays go to ffmpeg in channel order separated by vertical bars */ \
    F(bool, ADelayAll, false, QV_NONE, nullptr) /* "Use last set delay for all remaining channels" (all=1) */ \
    /* Declick */ \
    F(int, ADeclickWindow, 55, QV_NOPRESET, nullptr) /* Window size in milliseconds, 10 to 100 */ \
    F(int, ADeclickArorder, 2, QV_NOPRESET, nullptr) /* Autoregression order in percent of the window, 0 to 25 */ \
    F(int, ADeclickBurst, 2, QV_NOPRESET, nullptr) /* Burst fusion, 1 to 10 */ \
    F(int, ADeclickOverlap, 75, QV_NOPRESET, nullptr) /* Window overlap in percent, 50 to 95 */ \
    F(int, ADeclickThreshold, 2, QV_NOPRESET, nullptr) /* Detection threshold, 1 to 100 */ \
    /* Exciter */ \
    F(int, aExciterAmount, 1, QV_NOPRESET, nullptr) /* Amount of harmonics added, 0 to 64 (amount) */ \
    F(int, aExciterBlend, 10, QV_NOPRESET, nullptr) /* Octave of the newly created harmonics (blend, passed as stored) */ \
    F(int, aExciterCeil, 1000, QV_NOPRESET, nullptr) /* Upper frequency limit in tens of hertz, 999 to 2000 (ceil; ffmpeg gets the value times 10, so 1000 is 10000 Hz) */ \
    F(int, aExciterDrive, 85, QV_NOPRESET, nullptr) /* Amount of the newly created harmonics in tenths, 0 to 100 (drive; 85 is passed as 8.5) */ \
    F(int, aExciterFreq, 750, QV_NOPRESET, nullptr) /* Lower frequency limit in tens of hertz, 250 to 1200 (freq; ffmpeg gets the value times 10, so 750 is 7500 Hz) */ \
    F(int, aExciterLevelin, 1, QV_NOPRESET, nullptr) /* Input level, 0 to 64 (level_in) */ \
    F(int, aExciterLevelOut, 1, QV_NOPRESET, nullptr) /* Output level, 0 to 64 (level_out) */ \
    /* Audio Merge */ \
    F(int, AMerge0, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 1: the chosen entry of the source's audio stream list; 0 "Disable" leaves the channel out */ \
    F(int, AMerge1, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 2, likewise */ \
    F(int, AMerge2, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 3, likewise */ \
    F(int, Amerge3, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 4, likewise */ \
    F(int, Amerge4, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 5, likewise */ \
    F(int, Amerge5, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 6, likewise */ \
    F(int, Amerge6, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 7, likewise */ \
    F(int, Amerge7, 0, QV_NOPRESET, nullptr) /* Embedded mode, output channel 8, likewise */ \
    F(QString, AMergeExtFile0, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 1 ("Set Audio 1") */ \
    F(QString, AMergeExtFile1, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 2 ("Set Audio 2") */ \
    F(QString, AMergeExtFile2, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 3 ("Set Audio 3") */ \
    F(QString, AMergeExtFile3, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 4 ("Set Audio 4") */ \
    F(QString, AMergeExtFile4, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 5 ("Set Audio 5") */ \
    F(QString, AMergeExtFile5, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 6 ("Set Audio 6") */ \
    F(QString, AMergeExtFile6, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 7 ("Set Audio 7") */ \
    F(QString, AMergeExtFile7, {}, QV_NOPRESET, nullptr) /* path, empty when unset. External mode, audio file 8 ("Set Audio 8") */ \
    F(int, AmergeLayOut, 0, QV_NOPRESET, nullptr) /* Embedded mode */ \
    F(int, AmergeLayOut2, 0, QV_NOPRESET, nullptr) /* External mode */ \
    F(int, AmergeMode, 0, QV_NOPRESET, nullptr) /* 0 embedded streams, 1 external files */ \
    F(QString, AmergeStr0, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 1 */ \
    F(QString, AmergeStr1, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 2, likewise */ \
    F(QString, AmergeStr2, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 3, likewise */ \
    F(QString, AmergeStr3, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 4, likewise */ \
    F(QString, AmergeStr4, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 5, likewise */ \
    F(QString, AmergeStr5, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 6, likewise */ \
    F(QString, AmergeStr6, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 7, likewise */ \
    F(QString, AmergeStr7, {}, QV_NOPRESET, nullptr) /* The text of the stream entry chosen for channel 8, likewise */ \
    /* Audio Tempo */ \
    F(int, Atempo, 0, QV_NONE, "FilterATempo") /* Playback speed in percent (100 is normal speed), passed in hundredths */ \
    /* Audio Reverse */ \
    F(bool, AudioReverse, false, QV_NONE, nullptr) /* "Reverse Audio": play the audio backwards */ \
    /* Bauer stereo to binaural */ \
    F(int, bs2bFcut, 0, QV_NONE, "Filterbs2bFcut") /* User-defined profile: cut frequency, 0 to 100 in the editor, passed as stored (fcut) */ \
    F(int, bs2bFeed, 0, QV_NONE, "Filterbs2bFeed") /* User-defined profile: feed level, 0 to 100 in the editor, passed as stored (feed) */ \
    F(int, bs2bProfile, 0, QV_NONE, "Filterbs2bProfile") \
    /* Channel Mapping */ \
    F(int, ChannelMappingBL, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the back left position */ \
    F(int, ChannelMappingBR, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the back right position */ \
    F(int, ChannelMappingFC, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the front centre position (the only position of a mono layout) */ \
    F(int, ChannelMappingFL, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the front left position */ \
    F(int, ChannelMappingFR, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the front right position */ \
    F(int, ChannelMappingLayout, 0, QV_NOPRESET, nullptr) /* Output layout */ \
    F(int, ChannelMappingMC, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the middle centre position */ \
    F(int, ChannelMappingML, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the middle left position */ \
    F(int, ChannelMappingMR, 0, QV_NOPRESET, nullptr) /* Input channel number placed at the middle right position */ \
    /* Dynamic Normalizer */ \
    F(bool, DynaudnormB, false, QV_NONE, "dynaudnormB") /* "Enable alternative boundary mode" (b=1) */ \
    F(int, DynaudnormF, 0, QV_NONE, nullptr) /* Frame length in milliseconds, 10 to 8000 (f) */ \
    F(int, DynaudnormG, 0, QV_NONE, nullptr) /* Gaussian filter window size, 3 to 301 (g) */ \
    F(int, DynaudnormM, 0, QV_NONE, nullptr) /* Maximum gain factor, 1 to 100 (m) */ \
    F(bool, DynaudnormN, false, QV_NONE, "dynaudnormN") /* "Enable channels coupling"; when False the filter gets n=0 */ \
    F(int, DynaudnormP, 0, QV_NONE, nullptr) /* Target peak value in hundredths, 1 to 100 (p; 95 is 0.95) */ \
    F(int, DynaudnormR, 0, QV_NONE, nullptr) /* Target RMS in hundredths, 0 to 100 (r, passed from 1 upward) */ \
    F(int, DynaudnormS, 0, QV_NONE, nullptr) /* Compress factor, 0 to 30 (s) */ \
    /* Earwax */ \
    F(bool, Earwax, false, QV_NONE, "FilterEarwax") /* "Make audio easier to listen to on headphones" */ \
    /* EBU R128 */ \
    F(int, EBUR128, 0, QV_NOPRESET, nullptr) /* Loudness target: 0 "-14 LUFS", 1 "-16 LUFS", 2 "-18 LUFS", 3 "-23 LUFS (EBU R128)", 4 "-24 LUFS (ATSC A/85)" */ \
    /* Loudness Normalization */ \
    F(int, LoudNormTP, 15, QV_NOPRESET, nullptr) /* Maximum true peak in tenths of a decibel below full scale, 0 to 90 (15 is passed as TP=-1.5) */ \
    F(bool, LoudNormDualMono, false, QV_NOPRESET, nullptr) /* Treat mono input files as dual-mono (dual_mono=1) */ \
    F(int, LoudNormI, 160, QV_NOPRESET, nullptr) /* Integrated loudness target in tenths of a LUFS below zero, 50 to 700 (160 is passed as I=-16.0) */ \
    F(bool, LoudNormLinear, true, QV_NOPRESET, nullptr) /* "Normalize by linearly scaling the source audio"; when False the filter gets linear=0 */ \
    F(int, LoudNormLRA, 110, QV_NOPRESET, nullptr) /* Loudness range target in tenths, 10 to 200 (110 is passed as LRA=11.0) */ \
    F(int, LoudNormMode, 0, QV_NOPRESET, nullptr) /* 0 single pass */ \
    /* Resample */ \
    F(QString, AResampleAsync, {}, QV_NONE, nullptr) /* Audio sync to timestamps: the text chosen in the editor; the number at its start is passed (async) */ \
    F(int, AResampleCutoff, 0, QV_NONE, nullptr) /* Cutoff frequency in hundredths of the Nyquist frequency, 0 to 100 (cutoff, passed only when not 97) */ \
    F(int, AResampleDitherMethod, 0, QV_NONE, nullptr) \
    F(int, AResampleDitherSamples, 0, QV_NONE, nullptr) /* Sample bits for dithering: 0 off, 1 8, 2 16, 3 24, 4 32, 5 64 (output_sample_bits) */ \
    F(int, AResampleDitherScale, 0, QV_NONE, nullptr) /* Dither scale in hundredths, 1 to 100 (dither_scale, passed only when not 100) */ \
    F(int, AResampleFilterScale, 0, QV_NONE, nullptr) /* Filter size, 8 to 1024 (filter_size, passed only when not 32) */ \
    F(int, AResampleFilterType, 0, QV_NONE, nullptr) /* 0 default, 1 cubic, 2 Blackman-Nuttall windowed sinc, 3 Kaiser windowed sinc (filter_type) */ \
    F(bool, AResampleLinInterpolation, false, QV_NONE, nullptr) /* "Use Linear Interpolation" (linear_interp=1) */ \
    F(int, AResamplePhaseShift, 0, QV_NONE, nullptr) /* Phase shift, 0 to 30 (phase_shift, passed only when not 10) */ \
    F(bool, AResamplerRematrixMaxval, false, QV_NONE, nullptr) /* "Prevents clipping when rematrixing" (rematrix_maxval=1) */ \
    /* Set Audio PTS */ \
    F(QString, aSetPTSValue, {}, QV_NONE, "FilteraSetPTSValue") /* Timestamp expression, optionally followed by a description in square brackets */ \
    /* Background Blur */ \
    F(int, BlurBackgroundBlurStrength, 0, QV_NOPRESET, nullptr) /* Blur strength, 1 to 100: the luma blur radius is the smaller picture side divided by this number */ \
    F(int, BlurBackgroundOrientation, 0, QV_NOPRESET, nullptr) /* 0 horizontal 16:9 picture into a vertical 9:16 frame, 1 vertical 9:16 picture into a horizontal 16:9 frame */ \
    /* Boxblur */ \
    F(int, BoxBlurAlphaPower, 0, QV_NONE, "FilterboxBlurAlphaPower") /* Alpha plane: number of blur passes, 0 to 10 */ \
    F(int, BoxBlurAlphaRadius, 0, QV_NONE, "FilterboxBlurAlphaRadius") /* Alpha plane: blur radius in pixels, 0 to 20; the alpha options are passed only from 1 upward */ \
    F(int, BoxBlurChromaPower, 0, QV_NONE, "FilterboxBlurChromaPower") /* Chroma planes: number of blur passes, 0 to 10 */ \
    F(int, BoxBlurChromaRadius, 0, QV_NONE, "FilterboxBlurChromaRadius") /* Chroma planes: blur radius, 0 to 20; the chroma options are passed only from 1 upward */ \
    F(int, BoxBlurLumaPower, 0, QV_NONE, "FilterboxBlurLumaPower") /* Luma plane: number of blur passes, 0 to 10 */ \
    F(int, BoxBlurLumaRadius, 0, QV_NONE, "FilterboxBlurLumaRadius") /* Luma plane: blur radius, 0 to 20 */ \
    /* Smart Blur */ \
    F(int, SmartblurChromaRadius, 0, QV_NONE, "FilterSmartBlurChromaRadius") /* Chroma radius, stored as the editor's slider (10 to 500) minus 100 */ \
    F(int, SmartblurChromaStrength, 0, QV_NONE, "FilterSmartBlurChromaStrength") /* Chroma strength, stored as the editor's slider (0 to 200) minus 100; ffmpeg gets value / 100 */ \
    F(int, SmartblurChromaThreshold, 0, QV_NONE, "FilterSmartBlurChromaThreshold") /* Chroma threshold, stored as the slider (0 to 600) minus 100; ffmpeg gets (value - 200) / 100 */ \
    F(int, SmartblurLumaRadius, 0, QV_NONE, "FilterSmartBlurLumaRadius") /* Luma radius, as the chroma radius */ \
    F(int, SmartblurLumaStrength, 0, QV_NONE, "FilterSmartBlurLumaStrength") /* Luma strength, as the chroma strength */ \
    F(int, SmartblurLumaThreshold, 0, QV_NONE, "FilterSmartBlurLumaThreshold") /* Luma threshold, as the chroma threshold */ \
    /* (Un)Sharpen */ \
    F(int, UnsharpenChromaAmount, 0, QV_NONE, "FilterUnsharpenChromaAmount") /* Chroma amount, 0 to 100; ffmpeg gets (value - 50) / 10, so 50 is neutral, below sharpens less and blurs, above sharpens */ \
    F(int, UnsharpenChromamsizex, 0, QV_NONE, "FilterUnsharpenChromamsizex") /* Chroma matrix width, 3 to 63 */ \
    F(int, UnsharpenChromamsizey, 0, QV_NONE, "FilterUnsharpenChromamsizey") /* Chroma matrix height, 3 to 63 */ \
    F(int, UnsharpenLumaAmount, 0, QV_NONE, "FilterUnsharpenLumaAmount") /* Luma amount, as the chroma amount */ \
    F(int, Unsharpenlumamsizex, 0, QV_NONE, "FilterUnsharpenlumamsizex") /* Luma matrix width, 3 to 63 */ \
    F(int, Unsharpenlumamsizey, 0, QV_NONE, "FilterUnsharpenlumamsizey") /* Luma matrix height, 3 to 63 */ \
    /* Color Balance */ \
    F(int, ColorBalanceBH, 0, QV_NONE, "FilterColorBalanceBH") /* Blue, highlights (bh) */ \
    F(int, ColorBalanceBM, 0, QV_NONE, "FilterColorBalanceBM") /* Blue, midtones (bm) */ \
    F(int, ColorBalanceBS, 0, QV_NONE, "FilterColorBalanceBS") /* Blue, shadows (bs) */ \
    F(int, ColorBalanceGH, 0, QV_NONE, "FilterColorBalanceGH") /* Green, highlights (gh) */ \
    F(int, ColorBalanceGM, 0, QV_NONE, "FilterColorBalanceGM") /* Green, midtones (gm) */ \
    F(int, ColorBalanceGS, 0, QV_NONE, "FilterColorBalanceGS") /* Green, shadows (gs) */ \
    F(int, ColorBalanceRH, 0, QV_NONE, "FilterColorBalanceRH") /* Red, highlights (rh) */ \
    F(int, ColorBalanceRM, 0, QV_NONE, "FilterColorBalanceRM") /* Red, midtones (rm) */ \
    F(int, ColorBalanceRS, 0, QV_NONE, "FilterColorBalanceRS") /* Red, shadows (rs) */ \
    /* Color Curves */ \
    F(QString, CurvesASVFile, {}, QV_NONE, "FilterCurvesASVFile") /* path, empty when unset */ \
    F(QString, CurvesASVFileDisplay, {}, QV_NOPRESET, nullptr) /* The name of that file as shown in the editor */ \
    F(int, CurvesPreset, 0, QV_NONE, "FilterCurvesPreset") \
    /* Color EQ Adjustment */ \
    F(int, EQSaturation, 0, QV_NONE, "FilterEQSaturation") /* Saturation (100 is 1.0); passed only when not 0 */ \
    F(int, EQBrightness, 0, QV_NONE, "FilterEQBrightness") /* Brightness (0 is unchanged); passed only when not 0 */ \
    F(int, EQContrast, 0, QV_NONE, "FilterEQContrast") /* Contrast (100 is 1.0); passed only when not 0 */ \
    F(int, EQGamma, 0, QV_NONE, "FilterEQGamma") /* Gamma; passed only when not 10 */ \
    /* Color Histogram EQ */ \
    F(int, HisteqAntibanding, 0, QV_NONE, "FilterHisteqAntibanding") /* 0 none, 1 weak, 2 strong */ \
    F(int, HisteqIntensity, 0, QV_NONE, "FilterHisteqIntensity") /* Intensity in hundredths, 0 to 100 */ \
    F(int, HisteqStrength, 0, QV_NONE, "FilterHisteqStrength") /* Strength in hundredths, 0 to 100 */ \
    /* Color Space */ \
    F(int, ColorSpaceDither, 0, QV_NOPRESET, nullptr) /* 0 no dithering, 1 Floyd-Steinberg (dither=fsb) */ \
    F(bool, ColorSpaceFast, false, QV_NOPRESET, nullptr) /* "Do a fast conversion, which skips gamma/primary correction" (fast=1) */ \
    F(int, ColorSpaceInAll, 0, QV_NOPRESET, nullptr) /* Input standard */ \
    F(int, ColorSpaceInPrimaries, 0, QV_NOPRESET, nullptr) /* Manual input primaries */ \
    F(int, ColorspaceInputColorSpace, 0, QV_NOPRESET, nullptr) /* Manual input colour space: 0 bt709, 1 fcc, 2 bt470bg, 3 smpte170m, 4 smpte240m, 5 ycgco, 6 bt2020ncl (ispace) */ \
    F(int, ColorSpaceInputtransfer, 0, QV_NOPRESET, nullptr) /* Manual input transfer */ \
    F(int, ColorSpaceInRange, 0, QV_NOPRESET, nullptr) /* Manual input range: 0 tv, 1 mpeg, 2 pc, 3 jpeg (irange) */ \
    F(int, ColorSpaceOutAll, 0, QV_NOPRESET, nullptr) /* Output standard, codes as ColorSpaceInAll (all); 0 makes the four output fields below apply */ \
    F(int, ColorSpaceOutFormat, 0, QV_NOPRESET, nullptr) /* Output pixel format */ \
    F(int, ColorSpaceOutPrimaries, 0, QV_NOPRESET, nullptr) /* Manual output primaries, codes as ColorSpaceInPrimaries (primaries) */ \
    F(int, ColorspaceOutputColorSpace, 0, QV_NOPRESET, nullptr) /* Manual output colour space, codes as ColorspaceInputColorSpace (space) */ \
    F(int, ColorSpaceoutputtransfer, 0, QV_NOPRESET, nullptr) /* Manual output transfer, codes as ColorSpaceInputtransfer (trc) */ \
    F(int, ColorSpaceOutRange, 0, QV_NOPRESET, nullptr) /* Manual output range, codes as ColorSpaceInRange (range) */ \
    F(int, ColorSpaceWPadapt, 0, QV_NOPRESET, nullptr) /* White point adaptation: 0 identity (none), 1 bradford, 2 vonkries (wpadapt) */ \
    /* Convert Color Matrix */ \
    F(int, ColorMatrixDestination, 0, QV_NONE, "FilterColorMatrixDestination") /* Destination matrix, codes as ColorMatrixSource */ \
    F(int, ColorMatrixSource, 0, QV_NONE, "FilterColorMatrixSource") /* Source matrix: 0 bt709, 1 bt601, 2 bt470, 3 bt470bg, 4 smpte240m, 5 smpte170m, 6 bt2020, 7 fcc */ \
    /* LUT 3D */ \
    F(QString, LUT3DFile, {}, QV_NONE, nullptr) /* path, empty when unset. The 3D LUT file (".dat", ".cube", ".m3d" or ".3dl"), its path escaped as for the curves file */ \
    F(int, LUT3DMode, 0, QV_NONE, nullptr) /* Interpolation: 0 nearest, 1 trilinear, 2 tetrahedral (interp) */ \
    /* Normalize */ \
    F(int, NormalizeSmoothing, 0, QV_NOPRESET, nullptr) /* Temporal smoothing in frames, 0 to 100 (smoothing) */ \
    F(int, NormalizeRatio, 100, QV_NOPRESET, nullptr) /* Channel independence in hundredths, 0 to 100 (independence; the editor calls it independence) */ \
    F(int, NormalizeStrength, 100, QV_NOPRESET, nullptr) /* Strength in hundredths, 0 to 100 (strength) */ \
    /* Tonemap */ \
    F(int, TonemapDesaturation, 0, QV_NONE, nullptr) /* Desaturation in hundredths, 0 to 1000 (desat, passed only when not 200) */ \
    F(int, TonemapPeak, 0, QV_NONE, nullptr) /* Signal peak in hundredths, 0 to 1000 (peak, passed from 1 upward) */ \
    F(int, TonemapTune, 0, QV_NONE, nullptr) /* Tone-mapping parameter in hundredths, 0 to 1000 (param, passed only when not 100) */ \
    F(int, TonemapType, 0, QV_NONE, nullptr) /* Algorithm: 0 none, 1 clip, 2 linear, 3 gamma, 4 reinhard, 5 hable, 6 mobius */ \
    /* Vibrance */ \
    F(int, vibranceIntencity, 0, QV_NOPRESET, nullptr) /* Intensity, 0 to 400 with 200 neutral; ffmpeg gets (value - 200) / 100 */ \
    F(int, vibrancerbal, 0, QV_NOPRESET, nullptr) /* Red balance, 0 to 2000 with 1000 neutral; ffmpeg gets (value - 1000) / 100 */ \
    F(int, vibrancebbal, 0, QV_NOPRESET, nullptr) /* Blue balance, as the red balance */ \
    F(int, vibrancegbal, 0, QV_NOPRESET, nullptr) /* Green balance, as the red balance */ \
    F(bool, VibranceAlternate, false, QV_NOPRESET, nullptr) /* "Alternate colors" (alternate=1) */ \
    /* Pixel Format */ \
    F(QString, FormatPixelFormat, {}, QV_NONE, nullptr) /* Pixel format name as chosen in the editor ("YUV420p", "YUV422p10le", "RGB24" and the like) */ \
    /* Draw Text */ \
    F(int, DrawTextAlpha, 0, QV_NONE, "filterdrawTextAlpha") \
    F(bool, DrawTextBox, false, QV_NONE, "filterdrawTextBox") /* "Draw a box around text" (box=1 with boxcolor and borderw) */ \
    F(int, DrawTextBoxBorderW, 0, QV_NONE, "FilterDrawTextBoxBorderW") /* Width of the box border in pixels, 0 to 10 */ \
    F(QColor, DrawTextBoxColor, QColor(0, 0, 0), QV_NONE, "filterdrawTextBoxColor") /* Box colour, passed as "0x" and six hexadecimal digits (red, green, blue) */ \
    F(QColor, DrawTextColor, QColor(0, 0, 0), QV_NONE, "filterdrawTextColor") /* Text colour, passed like the box colour */ \
    F(QString, DrawTextFont, {}, QV_NONE, "filterdrawTextFont") \
    F(QString, DrawTextPosX, {}, QV_NONE, "filterdrawTextPosX") /* Custom horizontal position, used when DrawTextPosXSet is 0 */ \
    F(QString, DrawTextPosY, {}, QV_NONE, "filterdrawTextPosY") /* Custom vertical position, used when DrawTextPosYSet is 0 */ \
    F(QColor, DrawTextShadowColor, QColor(0, 0, 0), QV_NONE, "filterdrawTextShadowcolor") /* Shadow colour, passed like the box colour */ \
    F(int, DrawTextShadowX, 0, QV_NONE, "filterdrawTextShadowX") /* Horizontal shadow offset in pixels, 0 to 10 */ \
    F(int, DrawTextShadowY, 0, QV_NONE, "filterdrawTextShadowY") /* Vertical shadow offset in pixels, 0 to 10 */ \
    F(QString, DrawTextSize, {}, QV_NONE, "filterdrawTextSize") /* Font size as text (the editor offers 4 to 100 in steps of 2) */ \
    F(QString, DrawTextText, {}, QV_NONE, "filterDrawTextText") /* The custom text, used when DrawTextsetText is 0 */ \
    F(int, DrawTextsetText, 0, QV_NONE, "FilterDrawTextSetText") /* What is drawn */ \
    F(int, DrawTextPosXSet, 0, QV_NONE, "FilterDrawTextPosXSet") /* Horizontal placement: 0 custom (DrawTextPosX), 1 left (x is 20), 2 centred, 3 right (x is the picture width minus 30) */ \
    F(int, DrawTextPosYSet, 0, QV_NONE, "FilterDrawTextPosYSet") /* Vertical placement */ \
    F(int, DrawTextScrollSpeed, 50, QV_NOPRESET, nullptr) /* Scrolling speed, 0 to 200 */ \
    F(bool, DrawTextScrolling, false, QV_NOPRESET, nullptr) /* "Scrolling Text": the x position follows the scrolling expression instead of DrawTextPosXSet */ \
    /* Render Timecode */ \
    F(QString, RenderTimecodeFontSize, {}, QV_NONE, "FilterRenderTimecodeFontSize") /* Font size as text (the editor offers 6 to 190); the bottom positions are computed from it */ \
    F(int, RenderTimecodePos, 0, QV_NONE, "FilterRenderTimecodePos") \
    F(QString, RenderTimeCodeStart, {}, QV_NONE, "FilterRenderTimeCodeStart") /* Start timecode of the custom timecode, hours, minutes, seconds and frames separated by colons */ \
    F(int, RenderTimecodeType, 0, QV_NONE, "FilterRenderTimecodeType") /* Rate of the custom timecode */ \
    F(int, RenderTimecodeOpacity, 0, QV_NONE, nullptr) /* Opacity of the box behind the text in percent, passed in hundredths */ \
    F(bool, RenderTimecodeReal, false, QV_NONE, nullptr) /* "Render Real Timecode": the time of each frame, at the source's frame rate */ \
    F(bool, RenderTimecodeFrameType, false, QV_NONE, nullptr) /* "Render Frame Type": the picture type of each frame (%{pict_type}) */ \
    F(bool, RenderTimecodeFrameNumber, false, QV_NONE, nullptr) /* "Render Frame Number": "frame " and the frame number */ \
    F(bool, RenderTimecodeCustom, false, QV_NONE, nullptr) /* "Render Custom Timecode": a timecode counted from RenderTimeCodeStart at the rate of RenderTimecodeType */ \
    /* Edge Detect */ \
    F(int, EdgeDetectHigh, 0, QV_NONE, "filteredgeDetectHigh") /* High threshold in hundredths, 0 to 100 (high) */ \
    F(int, EdgeDetectLow, 0, QV_NONE, "filteredgeDetectLow") /* Low threshold in hundredths, 0 to 100 (low) */ \
    F(int, EdgeDetectMode, 0, QV_NONE, "filteredgeDetectmode") /* 0 wires, 1 colormix (mode, passed as the number) */ \
    /* Gradfun */ \
    F(int, GradfunRadius, 0, QV_NONE, nullptr) /* Radius in hundredths, 1 to 3200 (1600 is 16) */ \
    F(int, GradfunStrength, 0, QV_NONE, nullptr) /* Strength in hundredths, 1 to 6400 (120 is 1.2) */ \
    /* Video Fade-In/Out */ \
    F(int, FadeAlpha, 0, QV_NONE, "FilterFadeAlpha") /* "Video Fade Alpha", 0 to 100; from 1 upward it is passed in hundredths as the fade's alpha value */ \
    F(double, FadeIn, 0.0, QV_NONE, "FilterfadeIn") /* Fade-in length in seconds (the editor offers 0, 0.25, 0.5, 1, 1.5 and 2 to 10) */ \
    F(double, FadeOut, 0.0, QV_NONE, "FilterfadeOut") /* Fade-out length in seconds */ \
    /* Video Reverse */ \
    F(bool, VideoReverse, false, QV_NONE, nullptr) /* "Reverse Video": play the video backwards */ \
    /* Vignette */ \
    F(int, VignetteAngle, 0, QV_NONE, "FilterVignetteAngle") /* Lens angle in hundredths of a radian, 0 to 628 (angle) */ \
    F(int, VignetteAspect, 0, QV_NONE, "FilterVignetteAspect") /* 0 1/1, 1 3/2, 2 16/9, 3 4/3 (aspect) */ \
    F(bool, VignetteDither, false, QV_NONE, "FilterVignetteDither") /* "Set Dithering to reduce Circular Banding Effects" (dither=1, else dither=0) */ \
    F(int, VignetteEval, 0, QV_NONE, "FilterVignetteEval") /* 0 init, 1 frame (eval) */ \
    F(int, VignetteMode, 0, QV_NONE, "FilterVignetteMode") /* 0 forward, 1 backward (mode) */ \
    /* Colour adjustments ("ImageFX") */ \
    F(int, ImageFXBrightness, 100, QV_NONE, nullptr) /* Exposure, 0 to 200, 100 neutral */ \
    F(double, ImageFXContrast, 100.0, QV_NONE, nullptr) /* Contrast, 0 to 200, 100 neutral */ \
    F(int, ImageFXNoise, 0, QV_NONE, nullptr) /* Added noise strength, 0 to 100, 0 none (noise on all planes, temporal) */ \
    F(int, ImageFXRotate, 100, QV_NONE, nullptr) /* Straightening rotation, 0 to 200 with 100 neutral */ \
    F(int, ImageFXSaturation, 100, QV_NONE, nullptr) /* Saturation, 0 to 200, 100 neutral, passed in hundredths */ \
    F(int, ImageFXShadows, 100, QV_NONE, nullptr) /* Shadows, 0 to 200, 100 neutral: lifts or lowers the low end of a master curve */ \
    F(int, ImageFXTemperatur, 6500, QV_NONE, nullptr) /* Colour temperature setting, 1000 to 13000, 6500 neutral */ \
    F(int, ImageFXUnsharp, 150, QV_NONE, nullptr) /* Sharpness, 0 to 300, 150 neutral: luma amount (value - 150) / 100 */ \
    F(int, ImageFXVibrance, 200, QV_NONE, nullptr) /* Vibrance, 0 to 400, 200 neutral: (value - 200) / 100 */ \
    F(int, ImageFXVignette, 100, QV_NONE, nullptr) /* Vignette strength, 0 to 200, 100 neutral (ffmpeg vignette) */ \
    F(bool, ImageFXVignetteFlicker, false, QV_NONE, nullptr) /* Let the vignette flicker: a random term is added to its angle on every frame */ \
    F(int, ImageFXBlack, 100, QV_NONE, nullptr) /* Black point, 0 to 200, 100 neutral (colorlevels input or output minimum of red, green and blue) */ \
    F(int, ImageFXBrightness1, 100, QV_NOCOPY|QV_NOPRESET, nullptr) /* Reserved; no editor or chain uses it */ \
    F(int, ImageFXColorLevelB, 100, QV_NONE, nullptr) /* Blue level, 0 to 200, 100 neutral: (value - 100) / 100 for shadows, midtones and highlights of blue */ \
    F(int, ImageFXColorLevelG, 100, QV_NONE, nullptr) /* Green level, as the blue level */ \
    F(int, ImageFXColorLevelR, 100, QV_NONE, nullptr) /* Red level, as the blue level */ \
    F(QString, ImageFXColorLUT, QStringLiteral("Disable"), QV_NONE, nullptr) /* "Disable" or the name of one of the 80 LUTs that the editor lists after it (such as "HDR-to-SDR") */ \
    F(int, ImageFXColorSpaceIn, 0, QV_NONE, nullptr) /* Input colour standard */ \
    F(int, ImageFXColorSpaceOut, 0, QV_NONE, nullptr) /* Output colour standard, codes as the input (all) */ \
    F(int, ImageFXGamma, 100, QV_NONE, nullptr) /* Gamma, 0 to 200, 100 neutral, passed in hundredths */ \
    F(int, ImageFXWhite, 100, QV_NONE, nullptr) /* White point, 0 to 200, 100 neutral (colorlevels input or output maximum) */ \
    /* Bob Weaver Deinterlacing */ \
    F(int, bwdifdeint, 0, QV_NOPRESET, nullptr) /* 0 deinterlace all frames, 1 only frames marked as interlaced (deint) */ \
    F(int, bwdifMode, 0, QV_NOPRESET, nullptr) /* 0 one frame for each frame, 1 one frame for each field (mode) */ \
    F(int, bwdifParity, 0, QV_NOPRESET, nullptr) /* 0 top field first, 1 bottom field first, 2 automatic detection (no parity option is passed for 2) */ \
    /* Deinterlace Neural Network */ \
    F(int, NnediDeint, 0, QV_NONE, nullptr) /* 0 all frames, 1 only interlaced frames (deint=interlaced) */ \
    F(int, NnediEtype, 0, QV_NONE, nullptr) /* Weights trained to minimise 0 absolute error (a), 1 squared error (s) */ \
    F(int, NnediField, 0, QV_NONE, nullptr) /* 0 frame flags, both fields (af) */ \
    F(int, NnediNNS, 0, QV_NONE, nullptr) /* Neurons: 0 n16, 1 n32, 2 n64, 3 n128, 4 n256 */ \
    F(int, NnediNsize, 0, QV_NONE, nullptr) /* Local neighbourhood: 0 s8x6, 1 s16x6, 2 s32x6, 3 s48x6, 4 s8x4, 5 s16x4, 6 s32x4 */ \
    F(int, NnediPscrn, 0, QV_NONE, nullptr) /* Pre-screener: 0 none, 1 original, 2 new */ \
    F(int, NnediQual, 0, QV_NONE, nullptr) /* 0 fast, 1 slow (qual=slow) */ \
    F(QString, NnediWeightsFile, {}, QV_NONE, nullptr) /* path, empty when unset. The weights file that the filter needs, chosen by the user; its path is passed as weights */ \
    /* Dejudder */ \
    F(int, Dejudder, 0, QV_NONE, "FilterDejudder") /* Source of the judder */ \
    /* Detelecine */ \
    F(int, DeTelecineStartFrame, 0, QV_NOPRESET, nullptr) /* Number of the first frame of the pattern, 0 to 100 (start_frame) */ \
    F(int, DeTelecineFirstField, 0, QV_NOPRESET, nullptr) /* 0 top field first, 1 bottom field first (first_field) */ \
    F(QString, DeTelecinePatern, {}, QV_NOPRESET, nullptr) /* The pull-down pattern as digits ("23"), passed as pattern */ \
    /* (De)interleave Fields */ \
    F(int, ILAlpha_mode, 0, QV_NONE, "Filterilalpha_mode") /* Alpha plane mode (alpha_mode) */ \
    F(bool, ILAlpha_swap, false, QV_NONE, "FilterILalpha_swap") /* "Swap Alpha Fields" (alpha_swap=1) */ \
    F(int, ILChroma_mode, 0, QV_NONE, "Filterilchroma_mode") /* Chroma planes mode (chroma_mode) */ \
    F(bool, ILChroma_swap, false, QV_NONE, "FilterILchroma_swap") /* "Swap Chroma Fields" (chroma_swap=1) */ \
    F(int, ILluma_mode, 0, QV_NONE, "Filterilluma_mode") /* Luma plane mode (luma_mode) */ \
    F(bool, ILluma_swap, false, QV_NONE, "FilterILluma_swap") /* "Swap Luma Fields" (luma_swap=1) */ \
    /* Extract Field */ \
    F(int, Field, 0, QV_NOPRESET, nullptr) /* 0 top field, 1 bottom field (type, passed as the number) */ \
    /* Fieldorder */ \
    F(int, FieldOrder, 0, QV_NONE, "FilterFieldOrder") /* Output field order: 0 top field first (tff), 1 bottom field first (bff) */ \
    /* Kernel Deinterlacing */ \
    F(bool, Kerndeintmap, false, QV_NONE, "Filterkerndeintmap") /* "Paint pixels exceeding the threshold value to white" (map) */ \
    F(bool, Kerndeintorder, false, QV_NONE, "FilterKerndeintorder") /* "Set the fields order to swap fields" (order) */ \
    F(bool, Kerndeintsharp, false, QV_NONE, "FilterKerndeintsharp") /* "Enable additional sharpening" (sharp) */ \
    F(int, Kerndeintthres, 0, QV_NONE, "FilterKerndeintthres") /* Threshold, 0 to 255 (thresh) */ \
    F(bool, Kerndeinttwosharp, false, QV_NONE, "FilterKerndeinttwosharp") /* "Enable twoway sharpening" (twoway) */ \
    /* Motion-compensation Deinterlacing */ \
    F(int, MCDeintMode, 0, QV_NONE, "FilterMCDeintMode") /* 0 fast, 1 medium, 2 slow, 3 extra_slow (mode) */ \
    F(int, MCDeintParity, 0, QV_NONE, "FilterMCDeintparity") /* Field parity of the input, 0 or 1 */ \
    F(int, MCDeintQP, 0, QV_NONE, "FilterMCDeintQP") /* Per-block quantisation parameter, 0 to 20 (qp) */ \
    /* Temporal Field Interlacing */ \
    F(bool, TInterlacedLowPass, false, QV_NONE, "FilterTInterlacedLowPass") /* "Enable vertical low-pass filtering in the filter" (low_pass_filter) */ \
    F(int, TInterlacedMode, 0, QV_NONE, "FilterTInterlacedMode") /* The tinterlace mode number 0 to 6, passed as the number */ \
    /* Telecine */ \
    F(int, TelecineCombdbg, 0, QV_NONE, "FiltertelecineCombdbg") /* 0 no forced calculation, 1 pcn, 2 pcnub (combdbg) */ \
    F(int, TelecineCombMatch, 0, QV_NONE, "FiltertelecineCombMatch") /* 0 none (no option passed), 1 sc, 2 full (combmatch) */ \
    F(bool, TelecineDecimate, false, QV_NONE, "FilterTelecineDecimate") /* "Drop duplicated frames at regular intervals": a decimate filter follows the field matching */ \
    F(int, TelecineField, 0, QV_NONE, "FiltertelecineField") /* 0 automatic (no option), 1 bottom, 2 top (field) */ \
    F(int, TelecineMode, 0, QV_NONE, "FiltertelecineMode") /* 0 pc, 1 pc_n (no option passed, the filter's default), 2 pc_u, 3 pc_n_ub, 4 pcn, 5 pcn_ub (mode) */ \
    F(int, TelecineOrder, 0, QV_NONE, "FilterTelecineOrder") /* 0 auto, 1 bff, 2 tff (order) */ \
    /* W3F Deinterlacing Filter */ \
    F(int, w3fdifDeint, 0, QV_NONE, "FilterW3fdifDeint") /* 0 all frames, 1 interlaced frames only (deint) */ \
    F(int, w3fdifFilter, 0, QV_NONE, "FilterW3fdifFilter") /* 0 complex, 1 simple (filter) */ \
    /* Yadif */ \
    F(int, YadifAuto, 0, QV_NONE, "FilteryadifAuto") /* 0 deinterlace all frames, 1 only frames marked as interlaced (deint, passed as the number) */ \
    F(int, YadifMode, 0, QV_NONE, "FilteryadifMode") \
    F(int, Yadifparity, 0, QV_NONE, "Filteryadifparity") /* 0 automatic (parity=-1), 1 top field first (parity=0), 2 bottom field first (parity=1) */ \
    /* 3D Denoise */ \
    F(int, hqdn3dChromaSpatial, 0, QV_NONE, "Filterhqdn3dChromaSpatial") /* Chroma spatial strength (chroma_spatial) */ \
    F(int, hqdn3dchromatmp, 0, QV_NONE, "Filterhqdn3dchromatmp") /* Chroma temporal strength (chroma_tmp) */ \
    F(int, hqdn3dLumaSpatial, 0, QV_NONE, "Filterhqdn3dLumaSpatial") /* Luma spatial strength (luma_spatial) */ \
    F(int, hqdn3dLumatmp, 0, QV_NONE, "Filterhqdn3dLumatmp") /* Luma temporal strength (luma_tmp) */ \
    /* Ad.Temp.Averaging Denoiser */ \
    F(int, atadenoiseA1, 0, QV_NONE, nullptr) /* Threshold A for the first plane in hundredths (0a) */ \
    F(int, atadenoiseA2, 0, QV_NONE, nullptr) /* Threshold A for the second plane in hundredths (1a) */ \
    F(int, atadenoiseA3, 0, QV_NONE, nullptr) /* Threshold A for the third plane in hundredths (2a) */ \
    F(int, atadenoiseB1, 0, QV_NONE, nullptr) /* Threshold B for the first plane in hundredths (0b) */ \
    F(int, atadenoiseB2, 0, QV_NONE, nullptr) /* Threshold B for the second plane in hundredths (1b) */ \
    F(int, atadenoiseB3, 0, QV_NONE, nullptr) /* Threshold B for the third plane in hundredths (2b) */ \
    F(int, atadenoiseS, 0, QV_NONE, nullptr) /* Number of frames averaged (s) */ \
    /* Block-Matching Denoiser */ \
    F(int, bm3dBlock, 4, QV_NOPRESET, nullptr) /* Block size (block) */ \
    F(int, bm3dBstep, 4, QV_NOPRESET, nullptr) /* Block step (bstep) */ \
    F(int, bm3dEstim, 0, QV_NOPRESET, nullptr) /* 0 basic, 1 final estimate (estim=1) */ \
    F(int, bm3dGroup, 1, QV_NOPRESET, nullptr) /* Maximum blocks per group, 1 to 256 (group) */ \
    F(int, bm3dHdthr, 1, QV_NOPRESET, nullptr) /* Hard threshold of the filter, 0 to 100 (passed as the filter's hard-threshold option, only when not 1) */ \
    F(int, bm3dMstep, 1, QV_NOPRESET, nullptr) /* Step between matched blocks, 1 to 64 (mstep) */ \
    F(int, bm3dRange, 9, QV_NOPRESET, nullptr) /* Search range, 1 to 100 (range) */ \
    F(bool, bm3dRef, false, QV_NOPRESET, nullptr) /* "Use 2nd stream for block matching" (ref=1) */ \
    F(int, bm3dSigma, 1, QV_NOPRESET, nullptr) /* Denoising strength, 1 to 999 (sigma) */ \
    F(int, bm3dThmse, 1, QV_NOPRESET, nullptr) /* Mean square error threshold, 0 to 500 (thmse, passed only when not 1) */ \
    /* Denoise Frames (2D DCT) */ \
    F(int, dctdnoizOverlap, 0, QV_NONE, "FilterdctdnoizOverlap") /* Block overlap in pixels, 0 to 15 (overlap; not passed for 15) */ \
    F(int, dctdnoizSigma, 0, QV_NONE, "FilterdctdnoizSigma") /* Noise sigma, 0 to 100 (sigma, passed as the number) */ \
    /* Denoise NL Means */ \
    F(int, NLMeansDenoising, 1, QV_NOPRESET, nullptr) /* Denoising strength (s) */ \
    F(int, NLMeansPatchsize, 7, QV_NOPRESET, nullptr) /* Patch size (p) */ \
    F(int, NLMeansResearchsize, 15, QV_NOPRESET, nullptr) /* Research window size (r) */ \
    /* Remove Grain */ \
    F(int, removegrainMode1, 0, QV_NOPRESET, nullptr) /* Mode of the first plane (m0) */ \
    F(int, removegrainMode2, 0, QV_NOPRESET, nullptr) /* Mode of the second plane (m1) */ \
    F(int, removegrainMode3, 0, QV_NOPRESET, nullptr) /* Mode of the third plane (m2) */ \
    F(int, removegrainMode4, 0, QV_NOPRESET, nullptr) /* Mode of the fourth plane (m3) */ \
    /* Overcompl.Wavelet Denoiser */ \
    F(int, OwDenoiseChromaStrength, 0, QV_NONE, "FilterowDenoiseChromeStrength") /* Chroma strength, 0 to 1000 (chroma_strength) */ \
    F(int, OwDenoiseDepth, 0, QV_NONE, "FilterOwDenoiseDepth") /* Depth, 8 to 16 (depth) */ \
    F(int, OwDenoiseLumaStrength, 0, QV_NONE, "FilterowDenoiseLumaStrength") /* Luma strength, 0 to 1000 (luma_strength) */ \
    /* Vaguedenoiser */ \
    F(int, VaguedenoiserThreshold, 0, QV_NONE, nullptr) /* Threshold, 0 to 40 (threshold) */ \
    F(int, VaguedenoiserMethode, 0, QV_NONE, nullptr) /* 0 hard, 1 soft, 2 garrote (method) */ \
    F(int, VaguedenoiserNsteps, 0, QV_NONE, nullptr) /* Number of wavelet steps, 1 to 32 (nsteps) */ \
    F(int, VaguedenoiserPercent, 0, QV_NONE, nullptr) /* Partial denoising in percent, 0 to 100 (percent) */ \
    F(int, VaguedenoiserPlanes, 0, QV_NONE, nullptr) /* Planes to filter: 0 leaves the option out, 1 planes=1, 2 planes=2 */ \
    /* Blackframe Detection */ \
    F(int, blackdetectMode, 0, QV_NOPRESET, nullptr) /* 0 remove black frames at the start and the end, 1 at the start only, 2 at the end only */ \
    /* Decimate */ \
    F(bool, decimatechroma, false, QV_NONE, nullptr) /* The editor's switch labelled "Chroma is not considered in the metric calculations"; when set the filter gets chroma=1 */ \
    F(int, decimatecycle, 0, QV_NONE, nullptr) /* One frame in this many is dropped, 1 to 50 (cycle) */ \
    F(int, decimatedupthresh, 0, QV_NONE, nullptr) /* Duplicate threshold in hundredths, 0 to 100 (dupthresh) */ \
    F(int, decimatescthresh, 0, QV_NONE, nullptr) /* Scene change threshold, 0 to 100 (scthresh, passed as the number) */ \
    /* Framestep */ \
    F(QString, FramestepStep, {}, QV_NONE, nullptr) /* Keep one frame in every N: the number at the start of the text is passed as step */ \
    /* Frame Rate (by Interpolating) */ \
    F(QString, FramerateFPS, {}, QV_NONE, nullptr) /* Target frame rate as chosen in the editor ("25fps PAL" and the like); the number at its start is passed as fps */ \
    F(int, FramerateInterpEnd, 0, QV_NONE, nullptr) /* End of the blending range, 0 to 255 (interp_end) */ \
    F(int, FramerateInterpStart, 0, QV_NONE, nullptr) /* Start of the blending range, 0 to 255 (interp_start) */ \
    F(int, FramerateScene, 0, QV_NONE, nullptr) /* Scene change level, 0 to 100 (scene, always passed) */ \
    F(bool, FramerateSceneChange, false, QV_NONE, nullptr) /* The editor's switch "Enable Scene Change Detection"; stored with the record */ \
    /* Frame Rate Motion Interpolation */ \
    F(bool, minterpolatevsmbc, false, QV_NOPRESET, nullptr) /* "Enable variable-size block motion comp" (vsmbc=1) */ \
    F(QString, minterpolateFPS, {}, QV_NOPRESET, nullptr) /* Target frame rate; the number at the start of the text is passed as fps */ \
    F(int, minterpolatembsize, 0, QV_NOPRESET, nullptr) /* Block size: 0 4, 1 8, 2 16 (mb_size; any other code passes nothing) */ \
    F(int, minterpolatemcmode, 0, QV_NOPRESET, nullptr) /* 0 obmc, 1 aobmc (mc_mode) */ \
    F(int, minterpolatememe, 0, QV_NOPRESET, nullptr) /* Motion estimation: 0 esa, 1 tss, 2 tdls, 3 ntss, 4 fss, 5 ds, 6 hexbs, 7 epzs, 8 umh (me) */ \
    F(int, minterpolatememode, 0, QV_NOPRESET, nullptr) /* 0 bidir, 1 bilat (me_mode) */ \
    F(int, minterpolatemimode, 0, QV_NOPRESET, nullptr) /* 0 dup, 1 blend, 2 mci (mi_mode) */ \
    F(int, minterpolatescd, 0, QV_NOPRESET, nullptr) /* 0 no scene change detection (scd=none), 1 frame difference (scd=fdiff with scd_threshold) */ \
    F(int, minterpolatescdthreshold, 0, QV_NOPRESET, nullptr) /* Scene change threshold, 0 to 50 (scd_threshold) */ \
    F(int, minterpolatesearchparam, 0, QV_NOPRESET, nullptr) /* Search parameter: 0 4, 1 8, 2 16, 3 32, 4 64, 5 128, 6 256, 7 512 (search_param) */ \
    /* MPDecimate */ \
    F(int, mpdecimateFrac, 33, QV_NOPRESET, nullptr) /* Fraction in hundredths, 0 to 100 (frac) */ \
    F(int, mpdecimateHi, 768, QV_NOPRESET, nullptr) /* High threshold, 0 to 3000 (hi) */ \
    F(int, mpdecimateLo, 320, QV_NOPRESET, nullptr) /* Low threshold, 0 to 2000 (lo) */ \
    F(int, mpdecimateMax, 0, QV_NOPRESET, nullptr) /* Maximum number of consecutive dropped frames, 0 to 50 (max) */ \
    F(bool, mpdecimatePTS, true, QV_NOPRESET, nullptr) /* "Fix Timestamps for smooth playback.": a setpts=N/FRAME_RATE/TB follows */ \
    /* Convert Stereo 3D */ \
    F(int, Stereo3dInputFormat, 0, QV_NONE, "Filterstereo3dInputFormat") /* 0 sbsl, 1 sbsr, 2 sbs2l, 3 sbs2r, 4 abl, 5 abr, 6 ab2l, 7 ab2r, 8 al, 9 ar, 10 irl, 11 irr, 12 icl, 13 icr */ \
    F(int, Stereo3dOutputFormat, 0, QV_NONE, "Filterstereo3dOutputFormat") /* 0 to 11 as the input codes 0 to 11 */ \
    /* Convert 360 Video */ \
    F(bool, v360Alphamask, false, QV_NOPRESET, nullptr) /* "Build mask in alpha plane" (alpha_mask=1) */ \
    F(bool, v360FlipD, false, QV_NOPRESET, nullptr) /* Flip the output in depth (d_flip=1) */ \
    F(bool, v360FlipH, false, QV_NOPRESET, nullptr) /* Flip the output horizontally (h_flip=1) */ \
    F(bool, v360FlipV, false, QV_NOPRESET, nullptr) /* Flip the output vertically (v_flip=1) */ \
    F(int, v360Input, 0, QV_NOPRESET, nullptr) /* Input projection */ \
    F(int, v360Instereo, 0, QV_NOPRESET, nullptr) /* Input stereo format: 0 2d, 1 sbs, 2 tb */ \
    F(int, v360Interp, 1, QV_NOPRESET, nullptr) /* Interpolation method */ \
    F(bool, v360Intrans, false, QV_NOPRESET, nullptr) /* "Input video is transposed" (in_trans=1) */ \
    F(int, v360Output, 0, QV_NOPRESET, nullptr) /* Output projection, codes as v360Input */ \
    F(int, v360Outstereo, 0, QV_NOPRESET, nullptr) /* Output stereo format, codes as v360Instereo */ \
    F(bool, v360Outtrans, false, QV_NOPRESET, nullptr) /* "Output video is transposed" (out_trans=1) */ \
    F(int, v360Pitch, 0, QV_NOPRESET, nullptr) /* Pitch rotation in degrees, 0 to 360 (passed from 1 upward) */ \
    F(int, v360Roll, 0, QV_NOPRESET, nullptr) /* Roll rotation in degrees, 0 to 360 (passed from 1 upward, with the rotation order) */ \
    F(int, v360RoOrder, 0, QV_NOPRESET, nullptr) /* Rotation order: 0 ypr, 1 yrp, 2 ryp, 3 rpy, 4 pyr, 5 pry */ \
    F(int, v360Yaw, 0, QV_NOPRESET, nullptr) /* Yaw rotation in degrees, 0 to 360 (passed from 1 upward) */ \
    /* FramePack (3D) */ \
    F(int, FramePackFormat, 0, QV_NOPRESET, nullptr) \
    F(QString, FramePackExternalFile, {}, QV_NOPRESET, nullptr) /* Path of the second view's video file, chosen by the user; the packing is built only when it is set */ \
    /* Deblock */ \
    F(int, deblockAlphaThreshold, 0, QV_NOPRESET, nullptr) /* Alpha threshold in thousandths, 0 to 1000 (alpha; 98 is 0.098) */ \
    F(int, deblockBetaThreshold, 0, QV_NOPRESET, nullptr) /* Beta threshold in thousandths (beta) */ \
    F(int, deblockBlockSize, 0, QV_NOPRESET, nullptr) /* Block size, 4 to 512 (block) */ \
    F(int, deblockDeltaThreshold, 0, QV_NOPRESET, nullptr) /* Delta threshold in thousandths (delta) */ \
    F(int, deblockfiltertype, 0, QV_NOPRESET, nullptr) /* 0 weak, 1 strong (filter) */ \
    F(int, deblockGammaThreshold, 0, QV_NOPRESET, nullptr) /* Gamma threshold in thousandths (gamma) */ \
    /* Deflicker */ \
    F(int, DeflickerSize, 0, QV_NOPRESET, nullptr) /* Averaging window in frames, 2 to 129 (size) */ \
    F(int, DeflickerMode, 0, QV_NOPRESET, nullptr) /* 0 am (arithmetic mean), 1 gm, 2 hm, 3 qm, 4 cm, 5 pm, 6 median (mode) */ \
    /* Delogo */ \
    F(QString, DelogoLeft, {}, QV_NONE, "FilterDelogoLeft") /* Left of the logo rectangle in pixels (x) */ \
    F(QString, DelogoHeight, {}, QV_NONE, "FilterDelogoHeight") /* Height of the rectangle (h) */ \
    F(bool, DelogoShow, false, QV_NONE, "FilterDelogoShow") /* "Show green rectangle" around the area (show=1) */ \
    F(QString, DelogoTop, {}, QV_NONE, "FilterDelogoTop") /* Top of the rectangle (y) */ \
    F(QString, DelogoWidth, {}, QV_NONE, "FilterDelogoWidth") /* Width of the rectangle (w) */ \
    /* Enhanced LBG */ \
    F(int, elbgLength, 0, QV_NONE, "FilterelbgLength") /* Codebook length, 0 to 1000 (codebook_length) */ \
    F(int, elbgSeed, 0, QV_NONE, "FilterelbgSeed") /* Random seed, -1 to 20, -1 for a random one (seed) */ \
    F(int, elbgSteps, 0, QV_NONE, "FilterelbgSteps") /* Number of steps, 0 to 20 (nb_steps) */
// clang-format on

struct FilterObject {
    QV_FIELDS_FilterObject(QV_DECLARE_FIELD)

    // The loaded overlay picture that the overlay editor draws. A run-time
    // picture: never stored in presets and never passed to ffmpeg.
    QImage WatermarkOverlayPicture;

    QV_DECLARE_FIELD_TABLE(FilterObject)
};

// A new record with the fields of `from` (the overlay picture included),
// except the reserved fields marked QV_NOCOPY, which keep their defaults.
// Records are never shared between items.
std::shared_ptr<FilterObject> CopyFilter(const FilterObject &from);
