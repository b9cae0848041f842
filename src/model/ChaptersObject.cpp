/*
 * Defines the field table that ChaptersObject declares in its header.
 */
#include "model/ChaptersObject.h"

QV_DEFINE_FIELD_TABLE(ChaptersObject)
