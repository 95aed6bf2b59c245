#include "layout/grid/track_set.h"

#include "layout/grid/truncation.h"

#include <numeric>

namespace grid {

std::vector<int> share_space(const track_set& tracks, int space)
{
    if (tracks.weight_total == 0)
        return tracks.preferred;
    // Divided first and then multiplied, as the desk has always shared: the figures depend on it.
    const double share = static_cast<double>(static_cast<long long>(space) - tracks.preferred_total) /
                         static_cast<double>(tracks.weight_total);
    std::vector<int> sizes(tracks.preferred.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = truncate(static_cast<double>(tracks.preferred[i]) +
                            share * static_cast<double>(tracks.weights[i]));
    return sizes;
}

int centre_offset(const std::vector<int>& sizes, int space)
{
    const long long used = std::accumulate(sizes.begin(), sizes.end(), 0LL);
    return truncate(static_cast<double>(space - used) * 0.5);
}

} // namespace grid
