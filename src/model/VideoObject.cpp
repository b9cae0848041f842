/*
 * Defines the field table that the VideoObject struct declares.
 */
#include "model/VideoObject.h"

QV_DEFINE_FIELD_TABLE(VideoObject)
