#pragma once

#include "runtime/core/clock.h"
#include "tests/app/support/working_folder.h"
#include "worker/desk_work.h"

#include <gtest/gtest.h>

namespace robustness {

/// Makes the desk's books at `path` as the worker and the tests start from: the charge items of
/// line_of, the administrator and two books of invoice numbers received, 00000001 to 00000100 and
/// 00000101 to 09999999.
void make_books(const QString& path);

/// A working folder of its own for each test with the desk's books as database.db in it, copied from
/// the books of make_books made once, and the clock at 09:00 on 5 January 2027 until the test moves it.
/// The desk's connection is open on them.
class desk_books : public ::testing::Test {
protected:
    desk_books();

    /// The books of make_books, made once.
    static const QString& bare_books();
    /// Copies `books` over the working folder's, removing every backup, and opens the connection anew.
    void start_from(const QString& books);

    working_folder folder;
    QString database;
    vx::manual_clock clock;
    desk_work desk;
};

} // namespace robustness
