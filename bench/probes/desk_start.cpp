// The desk's own start, as its program makes it, timed until the sign-in window has been painted.

#include "app/shell/vennox.h"

int main(int argc, char** argv)
{
    vennox program;
    return vx::run(program, argc, argv);
}
