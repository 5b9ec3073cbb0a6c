#pragma once
// The command line as the user typed it, in UTF-8 on every system, and a terminal that shows it.

#include <string>
#include <vector>

namespace ZentavoCli {

// Elsewhere the arguments are the bytes typed. Windows hands main() its arguments converted to
// the system's code page, which cannot hold most scripts, so there they are read again from the
// UTF-16 command line.
std::vector<std::string> TypedArguments(int argc, char** argv);

// While it lives, a Windows console shows UTF-8 output as characters (and is set back after);
// elsewhere, and when the output is no console, it does nothing.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    [[maybe_unused]] unsigned int previous_ = 0;  // the code page to set back: on Windows alone
};

}  // namespace ZentavoCli
