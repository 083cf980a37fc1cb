#include "app/display_opening.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageLogger>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int NO_DISPLAY_STATUS = 1;

// The X plugin names its messages with this category; the Wayland plugin has none of its own.
constexpr const char XCB_CATEGORY[] = "qt.qpa.xcb";

struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string text;
};

struct Holding {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
    bool triedX = false;
    bool active = false;
};

Holding& TheHolding() {
    static Holding holding;
    return holding;
}

std::string DisplayName(const char* variable, const char* fallback) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? fallback : "\"" + value.toStdString() + "\"";
}

[[noreturn]] void EndWithoutDisplay() {
    const std::string display =
        TheHolding().triedX ? "X display " + DisplayName("DISPLAY", "(DISPLAY is not set)")
                            : "Wayland display " + DisplayName("WAYLAND_DISPLAY", "\"wayland-0\"");
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    std::fprintf(stderr, "%s: cannot open %s\n", qPrintable(program), display.c_str());
    std::fflush(stderr);
    // The half-made QApplication must not be torn down: nothing of it is worth keeping.
    std::_Exit(NO_DISPLAY_STATUS);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Holding& holding = TheHolding();
    const char* category = context.category ? context.category : "default";
    if (type == QtFatalMsg) {
        EndWithoutDisplay();
    }
    holding.triedX = holding.triedX || std::strcmp(category, XCB_CATEGORY) == 0;
    holding.messages.push_back({type, category, text.toStdString()});
}

} // namespace

DisplayOpening::DisplayOpening() {
    Holding& holding = TheHolding();
    holding.previous = qInstallMessageHandler(Hold);
    holding.active = true;
}

DisplayOpening::~DisplayOpening() {
    Opened();
}

void DisplayOpening::Opened() {
    Holding& holding = TheHolding();
    if (!holding.active) {
        return;
    }
    holding.active = false;
    qInstallMessageHandler(holding.previous);
    for (const HeldMessage& message : holding.messages) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.c_str());
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", message.text.c_str());
            break;
        case QtInfoMsg:
            logger.info("%s", message.text.c_str());
            break;
        case QtWarningMsg:
            logger.warning("%s", message.text.c_str());
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", message.text.c_str());
            break;
        }
    }
    holding.messages.clear();
}
