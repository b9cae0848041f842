#include "model/AdvancedObject.h"

QV_DEFINE_FIELD_TABLE(AdvancedObject)
