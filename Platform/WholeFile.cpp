#include "Platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <QSaveFile>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#endif

namespace Platform {

#ifdef _WIN32

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents) {
    // Unbuffered, so that a write the disk refuses fails here rather than in a flush whose failure
    // the commit would not see.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (file.write(contents) != contents.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

#else

namespace {

QString Cause(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Every byte to `fd`, through short writes and interruptions: 0, or the error that stopped it.
int WriteAll(int fd, const QByteArray& contents) {
    const char* data = contents.constData();
    auto left = static_cast<std::size_t>(contents.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// A file left open is closed once, whatever path the save takes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }
};

// A replacement waits under a hidden name of ours beside the file for its one step into place:
// ".plan.ics.zentavo-" and six letters.
QByteArray WaitingPrefix(const QByteArray& name) { return "." + name + ".zentavo-"; }

QByteArray WaitingName(const QByteArray& folder, const QByteArray& name) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    QByteArray waiting = folder + "/" + WaitingPrefix(name);
    for (int i = 0; i < 6; ++i) waiting += letters[pick(random)];
    return waiting;
}

// What an earlier save of the same file left waiting when it was ended at that step.
void RemoveLeftOvers(const QByteArray& folder, const QByteArray& name) {
    DIR* listing = ::opendir(folder.constData());
    if (!listing) return;
    const QByteArray prefix = WaitingPrefix(name);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (entryName.startsWith(prefix) && entryName.size() == prefix.size() + 6)
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

// Puts the written file `fd` (unnamed, or waiting under `waiting`) in the place of `target`.
int PutInPlace(int fd, bool unnamed, const QByteArray& folder, const QByteArray& name, const QByteArray& target,
               QByteArray& waiting) {
    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // Where there is no file yet, the whole file appears under its name in one step, and
        // nothing else is ever made beside it.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
        if (errno != EEXIST) return errno;
        for (int attempt = 0;; ++attempt) {
            waiting = WaitingName(folder, name);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, waiting.constData(), AT_SYMLINK_FOLLOW) == 0) break;
            if (errno != EEXIST || attempt == 20) {
                waiting.clear();
                return errno;
            }
        }
    }
    if (::rename(waiting.constData(), target.constData()) != 0) return errno;
    waiting.clear();
    return 0;
}

}  // namespace

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents) {
    // A file behind a symbolic link is written where the link points (the link stays a link), as
    // opening it would write it.
    const QFileInfo given(path);
    const QString canonical = given.isSymLink() ? given.canonicalFilePath() : QString();
    const QFileInfo info(!given.isSymLink() ? path : !canonical.isEmpty() ? canonical : given.symLinkTarget());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // A device or a pipe chosen as the target is written as it is: putting a finished file in
    // its place would replace the device itself.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        Descriptor device{::open(target.constData(), O_WRONLY | O_CLOEXEC)};
        if (device.fd < 0) return Cause(errno);
        if (const int error = WriteAll(device.fd, contents)) return Cause(error);
        if (const int error = device.Close()) return Cause(error);
        return std::nullopt;
    }
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    RemoveLeftOvers(folder, name);

    // A file replaced keeps its permissions; a new one gets the usual ones, less the umask.
    struct stat existing {};
    const bool replacing = ::stat(target.constData(), &existing) == 0;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666;

    // Written unnamed in the target's folder (gone by itself if the program is ended meanwhile),
    // or, where the file system has no such files, under a waiting name.
    QByteArray waiting;
    Descriptor file{::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)};
    const bool unnamed = file.fd >= 0;
    if (!unnamed) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Cause(errno);
        for (int attempt = 0; file.fd < 0; ++attempt) {
            waiting = WaitingName(folder, name);
            file.fd = ::open(waiting.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (file.fd < 0 && (errno != EEXIST || attempt == 20)) return Cause(errno);
        }
    }
    const auto fail = [&](int error) {
        if (!waiting.isEmpty()) ::unlink(waiting.constData());
        return Cause(error);
    };
    if (const int error = WriteAll(file.fd, contents)) return fail(error);
    if (replacing && ::fchmod(file.fd, mode) != 0) return fail(errno);
    // On the disk to its last byte before it takes the old file's place.
    if (::fsync(file.fd) != 0) return fail(errno);
    if (const int error = PutInPlace(file.fd, unnamed, folder, name, target, waiting)) return fail(error);
    if (const int error = file.Close()) return Cause(error);
    // The new name on the disk too.
    if (Descriptor directory{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}; directory.fd >= 0)
        ::fsync(directory.fd);
    return std::nullopt;
}

#endif

}  // namespace Platform
