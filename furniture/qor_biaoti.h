#pragma once

#include "layout/datawindow/qor_datawindow.h"

/// qor_biaoti: the title banner across the top of the main frame and the foot of the sign-in window.
///
/// It shows dw_biaoti: one caption in large bold type, engraved (a white copy a pixel lower under the
/// dark one), centred across the banner however wide its window makes it. The holder writes the
/// caption once, from its constructor event; the banner keeps it through every resize. It holds no
/// rows and reads nothing.
class qor_biaoti : public qor_datawindow {
public:
    /// 1637 × 156 units until its holder sizes it.
    qor_biaoti(vx::control_host& host, QString name);

    /// Both copies of the caption read `text`; an empty text leaves the pale green alone.
    void setbiaoti(const QString& text);

    /// Widens both copies of the caption to the banner's width, so that the caption's middle is the
    /// banner's; a change of height alone moves nothing.
    void resized(int sizetype, int newwidth, int newheight) override;
};
