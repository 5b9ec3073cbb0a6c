// write-reading-guide: the guide to the codes as the manual page's section (roff), the README's
// (markdown) or the help's (text), so that none of them is typed by hand.

#include <cstdio>
#include <string>

#include "cli/ReadingGuideText.h"

int main(int argc, char** argv) {
    const std::string format = argc == 2 || argc == 3 ? argv[1] : "";
    std::string text;
    if (format == "roff") text = ZentavoCli::GuideAsRoff();
    else if (format == "markdown") text = ZentavoCli::GuideAsMarkdown();
    else if (format == "text") text = ZentavoCli::GuideAsText(100);
    else {
        std::fputs("usage: write-reading-guide roff|markdown|text [FILE]\n", stderr);
        return 2;
    }
    std::FILE* out = argc == 3 ? std::fopen(argv[2], "wb") : stdout;
    const bool written = out && std::fputs(text.c_str(), out) != EOF && std::fflush(out) == 0;
    if (out && out != stdout && std::fclose(out) != 0) return 3;
    return written ? 0 : 3;
}
