#pragma once

#include "runtime/data/definition.h"

#include <QPageLayout>

#include <vector>

namespace vx {

/// The paper of a data object's print settings: a custom size in millimetres kept exactly as given
/// (280 × 118 stays 280 wide, even in portrait), a paper code of the print-setup dialog, or for 0 and
/// for a code it does not know the default printer's paper, A4 where there is no printer. Landscape
/// turns the paper; portrait and the printer's default keep it as it is. Margins are 0: the data
/// object places its own.
QPageLayout paper_layout(const print_definition& print);

/// The pages that a page list such as "1,3-5" names, in order and each once, among 1 to page_count.
/// An empty list, or one that names no such page, stands for every page: a print never fails on it.
std::vector<int> pages_in_range(QStringView list, int page_count);

} // namespace vx
