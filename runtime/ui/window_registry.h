#pragma once

#include "runtime/ui/message.h"
#include "runtime/ui/window.h"

#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace vx {

/// Opening and closing windows. The runtime owns every window it opens; at most one window of each
/// class is open at a time, and opening one that is open brings it to the front without raising
/// its `open` again.
///
/// An open call answers the window while it stays open, and null when it is not open on return: a
/// response window (the call returns once it has closed; read the answer from the_message()), or
/// one that closed itself during `open`.

using window_factory = std::function<std::unique_ptr<window>()>;

/// Makes a window class known by name, as the desk's libraries do for each of their windows.
void register_window(const QString& name, std::type_index type, window_factory make);
template <class W>
bool register_window(const QString& name)
{
    register_window(name, typeid(W), [] { return std::make_unique<W>(); });
    return true;
}

/// How a sheet is placed on its frame's client area: at its own place and size, one below the other
/// down and to the right, or over the whole client area.
enum class sheet_arrangement { original, cascaded, layered };

// By name: a runtime_fault where no such class is registered.
window* open_window(const QString& name);
window* open_with_parm(const QString& name, const parameter& parm);
window* open_sheet(const QString& name, window& frame, sheet_arrangement arrangement = {});

window* open_made(std::unique_ptr<window> made, std::type_index type, const parameter* parm, window* frame,
                  sheet_arrangement arrangement);

template <class W>
W* open_window()
{
    return static_cast<W*>(open_made(std::make_unique<W>(), typeid(W), nullptr, nullptr, {}));
}
template <class W>
W* open_with_parm(const parameter& parm)
{
    return static_cast<W*>(open_made(std::make_unique<W>(), typeid(W), &parm, nullptr, {}));
}
/// `frame` must be an mdi_frame with an mdi_client control, or this is a runtime_fault.
template <class W>
W* open_sheet(window& frame, sheet_arrangement arrangement = {})
{
    return static_cast<W*>(open_made(std::make_unique<W>(), typeid(W), nullptr, &frame, arrangement));
}

/// Raises `closequery` (and, for a frame, that of each sheet first); where all agree, the window
/// counts as closed at once, raises `close`, disappears and is destroyed later. A response window
/// closed this way answers nothing. False when it was not open or refused.
bool close_window(window& open);
/// Closes with an answer, which the message object carries to the caller.
bool close_with_return(window& open, const parameter& answer);

/// The open window of that class, or null.
window* find_window(const QString& name);
window* find_window(std::type_index type);
template <class W>
W* find_window()
{
    return static_cast<W*>(find_window(typeid(W)));
}

/// The names of the window classes made known, in the order they were registered.
std::vector<QString> registered_windows();

/// The open windows, in the order they were opened.
std::vector<window*> open_windows();
/// The window that the keyboard works in: the active sheet of the active frame, else the active
/// window; null where none of the desk's windows is active.
window* active_window();

} // namespace vx
