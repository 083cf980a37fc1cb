/*
 * Reports input methods as disabled, leaving other queries to QLineEdit.
 */
#include "ui/direct_edit.h"

QVariant CDirectEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
}
