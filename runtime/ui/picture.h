#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A picture (see runtime/paint/picture_library.h), stretched to the control or, with `original_size`, shown
/// at its own size, which then becomes the control's size.
class picture : public control {
public:
    picture(control_host& host, QString name);

    const QString& picture_name() const { return picture_; }
    void set_picture_name(const QString& name);
    bool original_size() const { return original_size_; }
    void set_original_size(bool own_size);

    virtual void clicked() {}
    virtual void doubleclicked() {}

private:
    void show_picture();

    QString picture_;
    bool original_size_ = false;
};

/// A picture with the hand pointer, to be clicked.
class picture_hyperlink : public picture {
public:
    picture_hyperlink(control_host& host, QString name);
};

} // namespace vx
