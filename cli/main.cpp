// zentavo-cli: the open point of a moment, a day's plan, or many moments, without the windows.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/TypedArguments.h"

int main(int argc, char** argv) {
    const ZentavoCli::Utf8Console console;
    std::vector<std::string> arguments = ZentavoCli::TypedArguments(argc, argv);
    if (!arguments.empty()) arguments.erase(arguments.begin());
    return ZentavoCli::RunCommandLine(arguments, stdin, stdout, stderr);
}
