#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Runs a test in an empty working folder of its own, as the desk runs in its data folder.
class in_working_folder : public testing::Test {
protected:
    in_working_folder() : before_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~in_working_folder() override { QDir::setCurrent(before_); }

private:
    QTemporaryDir folder_;
    QString before_;
};
