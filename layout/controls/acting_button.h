#pragma once

#include "runtime/ui/control_host.h"

#include <QString>

#include <functional>
#include <utility>

/// A button of a dialog or panel whose `clicked` runs what its window hands it when it makes the
/// button, so that each window keeps its own steps in one place. `Button` is a runtime command or
/// picture button, or one of the framework's. The window owns the button and outlives it, so the
/// action may hold the window.
template <class Button>
class acting_button : public Button {
public:
    acting_button(vx::control_host& host, QString name, std::function<void()> act)
        : Button(host, std::move(name)), act_(std::move(act))
    {
    }

    void clicked() override
    {
        Button::clicked();
        act_();
    }

private:
    std::function<void()> act_;
};
