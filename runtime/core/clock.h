#pragma once

#include "runtime/core/calendar.h"

namespace vx {

/// The one source of the present moment, for screens, expressions and the database alike.
datetime now();
date today();

/// Takes the place of the system's clock while it lives, and moves only when told to.
class manual_clock {
public:
    explicit manual_clock(datetime start);
    ~manual_clock();
    manual_clock(const manual_clock&) = delete;
    manual_clock& operator=(const manual_clock&) = delete;

    datetime moment() const { return moment_; }
    void set(datetime moment) { moment_ = moment; }
    void advance(std::chrono::seconds by) { moment_ += by; }

private:
    datetime moment_;
    const manual_clock* replaced_;
};

} // namespace vx
