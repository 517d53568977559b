/*
 * Passes the command line to runZandrel and its result back as the exit code.
 */
#include "app/RunZandrel.h"

int main(int argc, char** argv)
{
    return runZandrel(argc, argv);
}
