#include "app/run_veltrisa.h"

int main(int argc, char* argv[])
{
    return runVeltrisa(argc, argv);
}
