/*
 * Defines the field table that the MetadataObject record declares in its header.
 */
#include "model/MetadataObject.h"

QV_DEFINE_FIELD_TABLE(MetadataObject)
