#pragma once

#include "runtime/core/clock.h"
#include "runtime/sql/transaction.h"

#include "tests/app/support/working_folder.h"

#include <gtest/gtest.h>

#include <optional>

/// A fresh set of books for one test: a working folder of its own holding a new database, the desk's
/// connection open on it, and the clock stopped at a known moment (Tuesday 29 December 2026, 09:00:00)
/// until the test moves it. The administrator "01" has the password `administrator_password`.
class books_fixture : public ::testing::Test {
public:
    static inline const QString administrator_password = "135246";

protected:
    books_fixture();

    /// Runs a statement that must succeed, and commits it.
    void exec(const QString& sql, const vx::parameters& bound = {});
    /// The first column of a single-row select, which must find its row.
    vx::value scalar(const QString& sql, const vx::parameters& bound = {});

    working_folder folder;
    vx::manual_clock clock;
};
