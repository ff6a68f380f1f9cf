// taxi: runs the game headless on a script and prints what it does.
#include <iostream>

#include "app/Cli.h"

int main(int argc, char** argv) { return runTaxi(argc, argv, std::cin, std::cout, std::cerr); }
