#pragma once

#include "app/shell/desk_settings.h"

namespace desk {

/// Removes what a kill or a power cut in the middle of a write left of the desk's own files: the
/// unfinished files in the folders that the desk itself writes into, the working folder with its
/// settings, the books' folder, printouts/ and each backup folder. Exports and saved previews go where
/// the cashier chose, among files the desk does not know, and are not looked at.
void remove_unfinished_files(const desk_settings& settings);

} // namespace desk
