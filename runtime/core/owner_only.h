#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace vx {

/// Read and write for the owner alone: what each file the desk creates is given, since its books,
/// printouts, exports and backups hold payers' names and amounts. A file that is there already keeps
/// the permissions its owner gave it.
inline constexpr QFileDevice::Permissions owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
/// What the owner's group and everyone else may do: nothing, on what the desk creates.
inline constexpr QFileDevice::Permissions group_and_others =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
    QFileDevice::WriteOther | QFileDevice::ExeOther;
/// The same for a folder, which its owner must also be able to enter.
inline constexpr QFileDevice::Permissions owner_only_folder = owner_only | QFileDevice::ExeOwner;

/// `folder` and each folder above it that is not there yet, the deepest first, as full paths; empty
/// where `folder` is there.
[[nodiscard]] QStringList missing_folders(const QString& folder);

/// Makes `folder` and each missing folder above it, every one for its owner alone; folders that are
/// there stay as they are. Each one made is synced into the folder above it, so that it outlasts a
/// power cut. False where one of them cannot be made or synced.
[[nodiscard]] bool make_owner_only_path(const QString& folder);

} // namespace vx
