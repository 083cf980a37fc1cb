// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader calls each field, as a table in the engine's field order. The fields'
// ids are the engine's (engine/field_ids.h): the front end brings them, as for the templates.
#pragma once

#include "res/dialog_layout.h"

struct FieldName {
    int id;
    const char* name;
};

#define FIELD_NAME(id, name) {id, name},
inline constexpr FieldName FIELD_NAME_LIST[] = {FIELD_NAMES(FIELD_NAME)};
#undef FIELD_NAME
