/*
 * Defines the field table that the SubtitleObject record declares in its header.
 */
#include "model/SubtitleObject.h"

QV_DEFINE_FIELD_TABLE(SubtitleObject)
