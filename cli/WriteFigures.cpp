// write-figures: the calculation's figures as a CMake script, set(FIRST_YEAR 2002) and so on, for
// the build to write the manual pages with (packaging/WriteManualPage.cmake).

#include <cstdio>
#include <string>

#include "cli/Figures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write-figures FILE\n", stderr);
        return 2;
    }
    std::string text;
    for (const auto& figure : ZentavoCli::Figures()) text += "set(" + std::string(figure.name) + " " + std::to_string(figure.value) + ")\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    const bool written = out && std::fputs(text.c_str(), out) != EOF && std::fflush(out) == 0;
    if (out && std::fclose(out) != 0) return 3;
    return written ? 0 : 3;
}
