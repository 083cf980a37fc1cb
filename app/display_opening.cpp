// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_opening.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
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
// Qt's plugin loader says under this category which platform plugin it could not find or
// load, with the plugin's name as the first quoted word.
constexpr const char PLUGIN_CATEGORY[] = "qt.qpa.plugin";

struct HeldMessage {
    QtMsgType type;
    std::string category;
    std::string text;
    int attempt; // which of the platforms Qt tried in turn it came with
};

struct Holding {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
    bool triedX = false;
    std::string unloadedPlugin; // the last platform plugin the loader gave up on
    int attempt = 0;            // counts the platforms the loader gave up on
    bool active = false;
};

struct Failure {
    std::string platform;
    int attempt;
};

Holding& TheHolding() {
    static Holding holding;
    return holding;
}

std::string DisplayName(const char* variable, const char* fallback) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? fallback : "\"" + value.toStdString() + "\"";
}

std::string FirstQuoted(const std::string& text) {
    const auto open = text.find('"');
    const auto close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

// The platform that failed: the one that started without a screen, the X plugin once it has
// spoken, the last plugin that the loader gave up on, or else the one asked for, while its
// plugin was still starting.
Failure WhichFailed(const Holding& holding) {
    if (const QString started = QGuiApplication::platformName(); !started.isEmpty()) {
        return {started.toStdString(), holding.attempt};
    }
    if (holding.triedX) {
        return {"xcb", holding.attempt};
    }
    if (!holding.unloadedPlugin.empty()) {
        return {holding.unloadedPlugin, holding.attempt - 1};
    }
    const std::string asked = qgetenv("QT_QPA_PLATFORM").toStdString();
    return {asked.substr(0, asked.find_first_of(":;")), holding.attempt};
}

bool IsComplaint(QtMsgType type) {
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

// Qt's first complaint while it tried the platform, as one line: what went wrong first,
// before what followed from it.
std::string Reason(const Holding& holding, int attempt) {
    for (const HeldMessage& message : holding.messages) {
        if (message.attempt == attempt && IsComplaint(message.type)) {
            return message.text.substr(0, message.text.find('\n'));
        }
    }
    return "no screen";
}

std::string WhatFailed(const Holding& holding) {
    const auto [platform, attempt] = WhichFailed(holding);
    if (platform == "xcb") {
        return "cannot open X display " + DisplayName("DISPLAY", "(DISPLAY is not set)");
    }
    if (platform.starts_with("wayland")) {
        return "cannot open Wayland display " + DisplayName("WAYLAND_DISPLAY", "\"wayland-0\"");
    }
    return "cannot start on Qt platform \"" + platform + "\": " + Reason(holding, attempt);
}

[[noreturn]] void EndWithoutDisplay() {
    const std::string what = WhatFailed(TheHolding());
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), what.c_str());
    std::fflush(stderr);
    // The half-made QApplication must not be torn down: nothing of it is worth keeping.
    std::_Exit(NO_DISPLAY_STATUS);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Holding& holding = TheHolding();
    const char* category = context.category ? context.category : "default";
    holding.messages.push_back({type, category, text.toStdString(), holding.attempt});
    holding.triedX = holding.triedX || std::strcmp(category, XCB_CATEGORY) == 0;
    if (std::strcmp(category, PLUGIN_CATEGORY) == 0) {
        holding.unloadedPlugin = FirstQuoted(holding.messages.back().text);
        ++holding.attempt;
    }
    if (type == QtFatalMsg) {
        EndWithoutDisplay();
    }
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
    // Without a frame buffer, linuxfb goes on without a screen, and Qt aborts at the first
    // window.
    if (!QGuiApplication::primaryScreen()) {
        EndWithoutDisplay();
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
