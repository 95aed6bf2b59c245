#pragma once

#include "layout/controls/qor_wrappers.h"

#include <functional>
#include <utility>

/// A picture button of a panel whose `clicked` runs the step that the panel hands it when it makes
/// the button, so that the panel keeps its commands together. The panel owns the button and
/// outlives it, so the step may hold the panel.
class acting_picturebutton : public qor_picturebutton {
public:
    acting_picturebutton(vx::control_host& host, QString name, std::function<void()> act)
        : qor_picturebutton(host, std::move(name)), act_(std::move(act))
    {
    }

    void clicked() override
    {
        qor_picturebutton::clicked();
        act_();
    }

private:
    std::function<void()> act_;
};
