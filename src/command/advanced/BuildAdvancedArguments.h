#pragma once
// The advanced argument builder over one item (the public entry of
// ArgumentBuilders.h fetches the item of its row and calls this one).

#include <QString>

struct AssemblyContext;
struct batchObject;

// Encoder, muxer and output options of the item's advanced record; decoder
// and input options go to ctx.InputOptionsString. Reads ctx.VideoPassthru and
// ctx.VideoQScaleSet and the CPU core preference.
QString BuildAdvancedArgumentsFor(AssemblyContext &ctx, const batchObject &item);
