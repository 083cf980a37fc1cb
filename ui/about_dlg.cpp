#include "ui/about_dlg.h"

#include "res/maker.h"
#include "res/resources.h"
#include "ui/dialog_template.h"
#include "ui/resource.h"
#include "ui/skin_frame.h"
#include "ui/template_font.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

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

// The template IDD_ABOUTBOX, its items in creation and tab order.
constexpr DluRect ABOUT_RECT = {0, 0, 235, 55};
constexpr char ABOUT_CAPTION[] = "关于Molvane指法练习";
constexpr std::array<AboutItem, 4> ABOUT_ITEMS = {{
    {AboutItemKind::Icon, "", {11, 17, 20, 20}},
    {AboutItemKind::Text, "Molvane指法练习软件1.0.0.0", {40, 17, 119, 8}},
    {AboutItemKind::MakerText, "e-mail:", {42, 31, 119, 8}},
    {AboutItemKind::DefaultButton, "确定", {178, 7, 50, 14}},
}};

QLabel* MakeTextLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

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

    for (const AboutItem& item : ABOUT_ITEMS) {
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
            widget = image;
            break;
        }
        case AboutItemKind::Text:
            widget = MakeTextLine(text, client);
            break;
        case AboutItemKind::MakerText:
            widget = MakeTextLine(text + QString::fromUtf8(MAKER_EMAIL), client);
            break;
        case AboutItemKind::DefaultButton: {
            auto* ok = new QPushButton(text, client);
            ok->setDefault(true);
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            widget = ok;
            break;
        }
        }
        widget->setGeometry(rect);
    }
}
