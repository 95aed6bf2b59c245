#pragma once

#include "runtime/ui/mdi_client.h"

#include <vector>

class uo_wallpaper;

/// The client area of a main frame with a wallpaper behind its sheets: each time it is drawn (when
/// it shows, grows, is uncovered, or a wallpaper painter's ue_paint asks) the painter prepared on it
/// covers its background with the picture. It knows the painters that are bound to it or prepared
/// on it, and neither outlives the other's notice: whichever goes first tells the other.
class wallpaper_client : public vx::mdi_client {
public:
    using mdi_client::mdi_client;
    ~wallpaper_client() override;

    void paint(vx::painter& on) override;

private:
    friend class uo_wallpaper;
    std::vector<uo_wallpaper*> painters_;
};
