/*
 * Defines the field table that AudioObject declares in its header.
 */
#include "model/AudioObject.h"

QV_DEFINE_FIELD_TABLE(AudioObject)
