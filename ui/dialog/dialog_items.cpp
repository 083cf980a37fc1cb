// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/dialog_items.h"

#include "ui/dialog/dialog_template.h"
#include "ui/dialog/direct_edit.h"
#include "ui/dialog/image_button.h"
#include "ui/dialog/resource.h"
#include "ui/dialog/template_label.h"

namespace {

// A new ItemKind needs its own case here: widget starts as null and is used right after the
// switch. The parent given to each control owns it.
QWidget* CreateItem(const DialogItem& item, QWidget* parent) {
    const QString text = QString::fromUtf8(item.text);
    QWidget* widget = nullptr;
    switch (item.kind) {
    case ItemKind::ImageButton: {
        auto* button = new CImageButton(parent);
        button->setText(text);
        button->setAccessibleName(text);
        widget = button;
        break;
    }
    case ItemKind::Edit: {
        auto* edit = new CDirectEdit(text, parent);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = edit;
        break;
    }
    case ItemKind::Label:
    case ItemKind::WrappingLabel: {
        auto* label = new CTemplateLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Both label kinds share this case and differ only in wrapping.
        label->setWordWrap(item.kind == ItemKind::WrappingLabel);
        widget = label;
        break;
    }
    }
    const QRect rect = DluToPixels(item.rect);
    const bool label = item.kind == ItemKind::Label || item.kind == ItemKind::WrappingLabel;
    widget->setGeometry(label ? TemplateLineRect(rect) : rect);
    // Labels are taken out of the focus order, by mouse as well as by Tab.
    if (!item.TabStop()) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    return widget;
}

// A label that follows a field on the field's line names the unit of its figure (分钟 after
// the minutes), which a screen reader says with the field.
bool IsUnitOf(const DialogItem& label, const DialogItem& field) {
    const bool isLabel = label.kind == ItemKind::Label || label.kind == ItemKind::WrappingLabel;
    // The label's top must lie within the field's height: for a field at y 20 and 12 high, 20 to
    // 31 match and 32 does not.
    return isLabel && field.kind == ItemKind::Edit && label.rect.y >= field.rect.y &&
           label.rect.y < field.rect.y + field.rect.height;
}

} // namespace

void DialogItems::Add(int id, QWidget* item) {
    // An id added again replaces the earlier entry, but the earlier widget is not deleted.
    m_items[id] = item;
}

QWidget* DialogItems::Item(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

void CreateTemplateItems(const DialogTemplate& dialog, QWidget* parent, DialogItems& items) {
    const DialogItem* previous = nullptr;
    QWidget* previousWidget = nullptr;
    for (const DialogItem& item : dialog.items) {
        QWidget* widget = CreateItem(item, parent);
        // Items with this shared id would replace one another in the map.
        if (item.id != IDC_STATIC) {
            items.Add(item.id, widget);
        }
        // Only the item directly before counts, so a label that comes two items after a field does
        // not describe it.
        if (previous && IsUnitOf(item, *previous)) {
            previousWidget->setAccessibleDescription(QString::fromUtf8(item.text));
        }
        previous = &item;
        previousWidget = widget;
    }
}
