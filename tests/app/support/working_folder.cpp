/*
 * Enters a temporary folder and leaves it again before the base class removes it.
 */
#include "tests/app/support/working_folder.h"

#include "runtime/sql/transaction.h"

#include <QDir>

working_folder::working_folder() : previous_(QDir::currentPath())
{
    QDir::setCurrent(path());
}

working_folder::~working_folder()
{
    vx::sqlca.disconnect();
    QDir::setCurrent(previous_);
}
