#pragma once

namespace vx::qt {

// The desk is Chinese whatever the system's locale, the toolkit's own dialogs included: the file dialog
// writes its dates and sizes with the system's locale, which Qt reads from the environment while the
// QApplication is made. vx::read_system_locale_as_chinese() (application.h) makes it say zh_CN then.

/// Puts back what vx::read_system_locale_as_chinese() changed, so that the C library and the programs
/// the desk starts keep the system's own locale. Does nothing where nothing was changed.
void restore_environment();

/// Makes zh_CN the default locale and installs the Chinese texts of the toolkit's dialogs, with the
/// kinds of files that its own translations leave in English ("Folder"). Needs the QApplication.
void install_chinese_texts();

} // namespace vx::qt
