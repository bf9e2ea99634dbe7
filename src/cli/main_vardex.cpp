/*
 * Hands the process arguments to runCommandLine, whose return value becomes the exit status.
 */
#include "CommandLine.h"

int main(int argc, char** argv)
{
    return vardex::runCommandLine(argc, argv);
}
