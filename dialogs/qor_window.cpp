#include "dialogs/qor_window.h"

qor_window::qor_window(QString title, vx::extent size)
    : window({.type = vx::window_type::main,
              .title = std::move(title),
              .place = {0, 0, size.width, size.height},
              .minimise_box = true,
              .maximise_box = true,
              .resizable = true,
              .centred = true})
{
}
