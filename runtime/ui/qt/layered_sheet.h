#pragma once

class QMdiSubWindow;

namespace vx::qt {

/// A layered sheet fills its client area. The area puts a maximised sheet back to its own size when
/// another sheet is maximised over it, and does not fill it again when that one closes: the sheet
/// keeps the mark and fills the area again each time it comes to the front.
void layer(QMdiSubWindow& sheet);

/// Fills the client area again with a layered sheet that no longer does; anything else stays as it is.
void fill_again(QMdiSubWindow& sheet);

} // namespace vx::qt
