// Documents open through the desktop's opener (xdg-open), never as programs, whatever
// their mode bits: every file on a FAT or NTFS mount, or after "chmod -R 755", has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <string>

#include "qt_frontend/qt_services.h"
#include "tests/env_override.h"

namespace qtfe::testing {
namespace {

using testing_support::EnvOverride;

void WriteFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

// The file's content once it has some, within a few seconds; empty after that.
QByteArray AwaitContent(const QString& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (content.endsWith('\n')) return content;
        }
        QThread::msleep(20);
    }
    return {};
}

TEST(DesktopShell, ADocumentWithItsRunBitGoesToTheOpenerAndIsNeverRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The desktop's opener, standing in for xdg-open: it records what it was asked.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    WriteFile(dir.filePath("bin/xdg-open"), "#!/bin/sh\necho \"$@\" >> '" + dir.filePath("asked").toUtf8() + "'\n",
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::string path = dir.filePath("bin").toStdString() + ":" + std::getenv("PATH");
    EnvOverride onPath("PATH", path.c_str());
    EnvOverride noDesktop("XDG_CURRENT_DESKTOP", nullptr);
    EnvOverride noSession("DESKTOP_SESSION", nullptr);

    // A shell script saved as the licence, runnable as every file on a FAT mount is.
    const QString document = dir.filePath("EULA.pdf");
    WriteFile(document, "#!/bin/sh\ntouch '" + dir.filePath("ran").toUtf8() + "'\n",
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                  QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    DesktopShell shell;
    shell.Open(document.toStdString());

    EXPECT_EQ(AwaitContent(dir.filePath("asked")), QUrl::fromLocalFile(document).toEncoded() + "\n");
    QThread::msleep(200);  // a program started beside the opener would have run by now
    EXPECT_FALSE(QFile::exists(dir.filePath("ran")));
}

}  // namespace
}  // namespace qtfe::testing
