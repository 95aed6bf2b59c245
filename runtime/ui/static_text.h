#pragma once

#include "runtime/ui/control.h"

namespace vx {

/// A label. Its text is never elided and stands centred vertically; a "&" shows as it is.
class static_text : public control {
public:
    static_text(control_host& host, QString name);

    QString text() const override;
    void set_text(const QString& text) override;
    alignment text_alignment() const { return align_; }
    void set_text_alignment(alignment align);

    virtual void clicked() {}
    virtual void doubleclicked() {}
    /// The left button pressed and released over the text; the pointer in units of the control.
    virtual long lbuttondown(unsigned flags, int xpos, int ypos);
    virtual long lbuttonup(unsigned flags, int xpos, int ypos);

private:
    alignment align_ = alignment::left;
};

} // namespace vx
