#pragma once

#include <QString>
#include <QTemporaryDir>

/// An empty working folder of one test's own, as ./run gives the desk: current from its making; at its
/// end the desk's connection is closed, so that nothing holds the books in it, and the folder current
/// before is current again.
class working_folder : public QTemporaryDir {
public:
    working_folder();
    ~working_folder();

    working_folder(const working_folder&) = delete;
    working_folder& operator=(const working_folder&) = delete;

private:
    QString previous_;
};
