// The fee desk: the program is its application object over the runtime.

#include "app/shell/vennox.h"

int main(int argc, char** argv)
{
    vennox program;
    return vx::run(program, argc, argv);
}
