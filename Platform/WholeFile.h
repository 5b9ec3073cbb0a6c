#pragma once
// Files the windows save for the practitioner (a calendar, a printout): written whole or not at
// all. A full disk, a file size limit or a failing device leave the old file as it was, or no
// file where there was none, and say why.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

// Writes `contents` as the file `path`: beside it first, every byte checked to the disk, then put
// in its place in one step. A device or a pipe chosen as the target is written directly. Returns
// the cause of a failure as the system words it ("No space left on device"), nothing once the file
// is whole.
[[nodiscard]] std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents);

}  // namespace Platform
