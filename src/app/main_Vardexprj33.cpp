/*
 * Runs the program with the v133 build profile and returns its result.
 */
#include "app/frame/Application.h"
#include "builds/BuildProfile.h"

int main(int argc, char** argv)
{
    return vardex::runProgram(argc, argv, vardex::BuildProfile::v133());
}
