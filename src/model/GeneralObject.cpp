/*
 * Gives the field table declared in GeneralObject its single definition.
 */
#include "model/GeneralObject.h"

QV_DEFINE_FIELD_TABLE(GeneralObject)
