#pragma once

#include <QImage>
#include <QStringView>

namespace vx {

/// The desk's pictures, built in under ":/pictures". A data object names a picture by a path from the
/// machine it was drawn on ("D:\...\票据.jpg"): only the file name counts, in any case. A picture file
/// at `path` itself, such as the centre's own back.bmp in the working folder, comes first where there
/// is one. A name that ends in "!" names a built-in picture of the runtime ("StaticText!", "Bold!"),
/// drawn as the PNG of that name in lower case. A null image where there is no such picture. Each
/// picture is read once and kept.
QImage load_picture(QStringView path);

} // namespace vx
