#pragma once

#include "runtime/core/calendar.h"
#include "runtime/sql/transaction.h"

namespace desk {

/// "您确认要备份2026年12月29日Brannock系统的数据吗?"
QString backup_question(vx::date day);

/// The folder of a backup made at `moment`: yyyymmddhhmm directly below the working folder, wherever
/// the database lies. Two backups of one minute share it.
QString backup_folder(vx::datetime moment);

/// Copies the committed books into backup_folder(now()). A backup that fails, or is cut off, leaves an
/// earlier one in that folder as it was; a quote in the folder's name is only a character.
[[nodiscard]] bool back_up_books(vx::transaction& database);

} // namespace desk
