#pragma once

#include <array>

/// The papers of the print-setup dialog's list, in the order of their codes: the code of a paper is
/// its position in the list from 0, as the data window's paper size setting reads it. 0 is the
/// printer's own paper; 1 to 41 are the sizes that printers number the same way.
extern const std::array<const char*, 42> paper_names;
