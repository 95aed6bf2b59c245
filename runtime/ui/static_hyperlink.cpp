#include "runtime/ui/static_hyperlink.h"

namespace vx {

static_hyperlink::static_hyperlink(control_host& host, QString name) : static_text(host, std::move(name))
{
    vx::font face = font();
    face.underline = true;
    set_font(face);
    set_text_colour(colours::link);
    set_pointer("HyperLink!");
}

} // namespace vx
