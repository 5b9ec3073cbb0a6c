#pragma once
// zentavo-cli as a function: the arguments (without the program's name) and the three streams in,
// the exit status out. main() calls it with the process's own; tests and the fuzz target with theirs.

#include <cstdio>
#include <string>
#include <vector>

namespace ZentavoCli {

int RunCommandLine(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace ZentavoCli
