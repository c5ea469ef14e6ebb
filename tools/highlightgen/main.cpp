// Makes everything that the match highlights show: figures, props, turf, stadium and recordings.

#include "highlightgen/Package.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: touchline-highlightgen PACKAGE_FOLDER\n";
        return 2;
    }
    try {
        const Package package(argv[1]);
        WriteFigureSheets(package);
        WriteInGamePage(package);
        WriteTurf(package);
        WriteStadium(package);
        WriteRecordings(package);
    } catch (const std::exception& error) {
        std::cerr << "touchline-highlightgen: " << error.what() << '\n';
        return 1;
    }
}
