#pragma once
// The video codec arguments of every output video stream. The builder,
// BuildVideoCodecArguments, is declared in command/ArgumentBuilders.h; the
// steps of one stream live in SelectVideoEncoder, VideoRateControlArguments
// and VideoPictureArguments.
#include "command/ArgumentBuilders.h"
