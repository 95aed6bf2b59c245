#pragma once

#include "app/shell/desk_settings.h"
#include "runtime/sql/transaction.h"

namespace desk {

enum class connect_outcome {
    registration_failed, ///< "系统在注册系统文件时出现错误!"
    removal_failed,      ///< "系统在整理数据时出现问题!", also where the connect failed too
    connect_failed,      ///< "系统无法连接到Brannock系统数据库!"
    connected,
};

/// Connects `database` to the books through the data source "vennox", which exists only around the
/// connect: registered for database.db in the settings' path, connected through the settings'
/// connect attributes, removed again whether the connect succeeded or not. A file that is missing,
/// unreadable or no database fails the connect and is left as it was.
connect_outcome connect_books(vx::transaction& database, const desk_settings& settings);

} // namespace desk
