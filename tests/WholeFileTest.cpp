// The files the windows save, on Linux's own file system: a calendar kept behind a symbolic link
// (into a synchronised folder, say) is written where the link points, the link left a link.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Platform/WholeFile.h"

namespace {

#ifndef _WIN32
TEST(WholeFile, ALinkedFileIsWrittenWhereTheLinkPoints) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("synced/plan.ics"), link = folder.filePath("plan.ics");
    ASSERT_TRUE(QDir(folder.path()).mkdir("synced"));
    for (const bool targetExists : {false, true}) {
        QFile::remove(target);
        QFile::remove(link);
        if (targetExists) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ASSERT_TRUE(QFile::link(target, link));
        EXPECT_EQ(Platform::SaveWholeFile(link, "BEGIN:VCALENDAR\r\n"), std::nullopt) << targetExists;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << targetExists;
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << targetExists;
        EXPECT_EQ(written.readAll(), "BEGIN:VCALENDAR\r\n") << targetExists;
        EXPECT_EQ(QDir(folder.filePath("synced")).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.ics"});
    }
}
#endif

}  // namespace
