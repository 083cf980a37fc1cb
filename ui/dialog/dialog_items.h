// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a window by id: the items its template places and the ones it adds while
// it runs. The one place a control is looked up by its id.
#pragma once

#include <map>

class QWidget;
struct DialogTemplate;

class DialogItems {
public:
    void Add(int id, QWidget* item);
    // The control with the id, or null.
    QWidget* Item(int id) const;

private:
    std::map<int, QWidget*> m_items;
};

// Creates the template's items on parent in template order, which is also the tab order,
// and adds every one but the static texts (IDC_STATIC) to items. A field followed by its
// unit's label gets that unit as its accessible description.
void CreateTemplateItems(const DialogTemplate& dialog, QWidget* parent, DialogItems& items);
