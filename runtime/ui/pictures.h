#pragma once

#include <QString>

namespace vx {

/// The pictures of the desk's buttons are built into the program under ":/pictures". Definitions
/// name them as they were stored ("D:\vennox\PICTURE\hqueren.gif"): a name finds the built-in
/// picture of the same file name, ignoring case and folder, and failing that a file of that path
/// (the wallpaper "back.bmp" in the working folder). Answers the path to load, or the empty text
/// where there is none, in which case a control shows its text alone.
QString find_picture(const QString& name);

} // namespace vx
