// SPDX-License-Identifier: GPL-3.0-or-later
// When the program names the session bus as absent: only where D-Bus could neither reach a bus
// nor start one, so a screen reader's bus is always found.
#include "ui/window/session_bus.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening socket at path, as a running bus has; closed with the fixture.
int BindSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // Only the path's bytes are copied; the zero that ends the name comes from address{} having
    // cleared the whole structure.
    std::memcpy(address.sun_path, name.constData(), name.size());
    // Binding creates the socket's entry in the file system, which is what tells the "socket" rows
    // from the "file" rows.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

// Leaves an empty file with the given permissions. They are set once the file is open, so a mode
// without write access, as every caller passes, does not stop the file from being created.
void WriteFile(const QString& path, QFile::Permissions permissions) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.setPermissions(permissions);
}

} // namespace

// Each row of unreachable_data describes one surrounding for D-Bus; unreachable() builds it in
// fresh temporary directories and asks SessionBusUnreachable about it. Nothing is read from the
// real environment by the test itself, so a bus running on the developer's machine is not among
// the places it passes.
class SessionBusTest : public QObject {
    Q_OBJECT

private slots:
    void unreachable_data() {
        QTest::addColumn<bool>("address");
        QTest::addColumn<QString>("runtimeBus"); // "socket", "file" or none
        QTest::addColumn<QString>("launcher");   // "program", "file" or none
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("nothing to find or start") << false << ""
                                                  << "" << true;
        // In this row and the other two that expect false, just one way to a bus exists, so each
        // way has to be enough by itself.
        QTest::newRow("an address") << true << ""
                                    << "" << false;
        QTest::newRow("the user's bus") << false << "socket"
                                        << "" << false;
        // The name alone must not count as a bus: the path exists here, but it is not a socket.
        QTest::newRow("a file where the user's bus would be") << false << "file"
                                                              << "" << true;
        QTest::newRow("a launcher") << false << ""
                                    << "program" << false;
        // Differs from the row before only in the missing execute permission, so finding the
        // launcher's name is not enough.
        QTest::newRow("a launcher that cannot run") << false << ""
                                                    << "file" << true;
    }

    void unreachable() {
        QFETCH(bool, address);
        QFETCH(QString, runtimeBus);
        QFETCH(QString, launcher);
        QFETCH(bool, unreachable);
        QTemporaryDir runtime, empty, launchers;
        // Stays -1 in rows without a socket, so the end of the test closes only what was opened.
        int socketFd = -1;
        if (runtimeBus == "socket")
            socketFd = BindSocket(runtime.filePath("bus"));
        else if (runtimeBus == "file")
            WriteFile(runtime.filePath("bus"), QFile::ReadOwner);
        if (launcher == "program")
            WriteFile(launchers.filePath("dbus-launch"), QFile::ReadOwner | QFile::ExeOwner);
        else if (launcher == "file")
            WriteFile(launchers.filePath("dbus-launch"), QFile::ReadOwner);
        // Kept in a named string because places takes a bare pointer into it, which must stay
        // valid until the call below is done.
        const std::string runtimePath = runtime.path().toStdString();
        // A null address stands for none being set. The directory list starts with an empty
        // directory, so a launcher is found only if the search goes on past the first entry.
        const SessionBusPlaces places{address ? "unix:path=/run/user/1000/bus" : nullptr,
                                      runtimePath.c_str(),
                                      {empty.path().toStdString(), launchers.path().toStdString()}};
        QCOMPARE(SessionBusUnreachable(places), unreachable);
        if (socketFd >= 0)
            close(socketFd);
    }
};

QTEST_APPLESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
