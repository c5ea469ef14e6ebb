// Writes the game's icon as an SVG file, for the desktop's menu.

#include "ui/art/Painters.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: touchline-icongen FILE\n";
        return 2;
    }
    return std::ofstream(argv[1]) << Painters::Icon() << std::flush ? 0 : 1;
}
