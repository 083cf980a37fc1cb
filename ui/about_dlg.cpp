// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dlg.h"

#include "res/dialog_layout.h"
#include "res/resources.h"
#include "ui/dialog/box_button.h"
#include "ui/dialog/dialog_template.h"
#include "ui/dialog/resource.h"
#include "ui/dialog/template_font.h"
#include "ui/dialog/template_label.h"
#include "ui/skin/skin_frame.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QString>

namespace {

enum class AboutItemKind {
    Icon,          // IDR_MAINFRAME
    Text,          // one line of plain text
    MakerText,     // the text followed directly by the maker's address
    DefaultButton, // the OK button (IDOK)
};

struct AboutItem {
    AboutItemKind kind;
    const char* text; // UTF-8
    DluRect rect;
};

#define ABOUT_ITEM(kind, id, text, x, y, width, height)                                            \
    {AboutItemKind::kind, text, {x, y, width, height}},
constexpr DluRect ABOUT_RECT = {0, 0, ABOUT_SIZE};
constexpr AboutItem ABOUT_BOX_ITEMS[] = {ABOUT_ITEMS(ABOUT_ITEM)};
#undef ABOUT_ITEM

constexpr QSize ICON_SIZE(32, 32);

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner) {
    const QIcon icon = LoadResourceIcon(IDR_MAINFRAME);
    SkinBox(*this, icon, QString::fromUtf8(ABOUT_CAPTION));
    setFont(TemplateFont());
    setFixedSize(CSkinFrame::WindowSize(DluToPixels(ABOUT_RECT).size()));
    // The template's items stand in the client area, inside the frame.
    auto* client = new QWidget(this);
    client->setGeometry(contentsRect());
    QStringList lines;

    for (const AboutItem& item : ABOUT_BOX_ITEMS) {
        const QString text = QString::fromUtf8(item.text);
        QRect rect = DluToPixels(item.rect);
        QWidget* widget = nullptr;
        switch (item.kind) {
        case AboutItemKind::Icon: {
            // At its own size, centred on the item, as an icon control shows it.
            auto* image = new QLabel(client);
            image->setPixmap(icon.pixmap(ICON_SIZE, devicePixelRatioF()));
            const QPoint centre = rect.center();
            rect.setSize(ICON_SIZE);
            rect.moveCenter(centre);
            image->setAccessibleName(QCoreApplication::applicationName());
            widget = image;
            break;
        }
        case AboutItemKind::Text:
            widget = new CTemplateLabel(text, client);
            lines << text;
            rect = TemplateLineRect(rect);
            break;
        case AboutItemKind::MakerText:
            lines << text + QString::fromUtf8(MAKER_EMAIL);
            widget = new CTemplateLabel(lines.last(), client);
            rect = TemplateLineRect(rect);
            break;
        case AboutItemKind::DefaultButton: {
            auto* ok = new CBoxButton(text, client);
            // The template's size: the skin's least width for buttons would push it into the
            // box's border.
            ok->setObjectName(QStringLiteral("templateButton"));
            ok->setDefault(true);
            connect(ok, &CBoxButton::clicked, this, &QDialog::accept);
            widget = ok;
            break;
        }
        }
        widget->setGeometry(rect);
    }
    // What a screen reader says after the box's name, as it reads a message box's text.
    setAccessibleDescription(lines.join(QLatin1Char(' ')));
}
