#pragma once

/// The picture that the main frame shows behind its sheets, a bare name: the one in the working
/// folder. A centre may put a picture of its own there.
inline constexpr char wallpaper_file_name[] = "back.bmp";

/// Puts the desk's own wallpaper into the working folder where there is no wallpaper file yet, as on
/// a first start; a file that is there, the desk's or the centre's own, stays as it is. The copy is
/// written whole or not at all. False where the file was missing and could not be written; the desk
/// then runs without a wallpaper.
[[nodiscard]] bool provide_wallpaper_file();
