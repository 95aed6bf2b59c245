#pragma once

#include "runtime/ui/drop_down_list_box.h"

#include <span>

/// A drop-down list of fixed choices that a dialog offers, in the order given. Once the window is made
/// the first choice shows, so that the dialog opens with a choice made; its `open` may select another.
class fixed_list : public vx::drop_down_list_box {
public:
    fixed_list(vx::control_host& host, QString name, std::span<const char* const> choices);

    void constructor() override;
};
