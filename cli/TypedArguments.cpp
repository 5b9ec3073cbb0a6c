/*
 * Gives the rest of the program its arguments as UTF-8 strings and sets up the console that will
 * show them. On Windows the arguments are parsed again from the wide command line and the
 * console's code page is switched for the object's lifetime; elsewhere the bytes are copied and
 * the object does nothing.
 */
#include "cli/TypedArguments.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace ZentavoCli {

#ifdef _WIN32

namespace {

std::string Utf8Of(const wchar_t* text) {
    // A lone surrogate becomes U+FFFD, which the quoting shows as it is.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminating zero, so 1 is an empty argument and 0 a failed conversion.
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();  // the terminating zero
    return out;
}

}  // namespace

std::vector<std::string> TypedArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // If the two parsings disagree on the count, main's own arguments are kept.
    if (wide && count == argc) {
        for (int i = 0; i < count; ++i) arguments.push_back(Utf8Of(wide[i]));
    } else {
        arguments.assign(argv, argv + argc);
    }
    // The whole array is one block, freed once; the strings were copied before.
    if (wide) LocalFree(wide);
    return arguments;
}

Utf8Console::Utf8Console() {
    DWORD mode = 0;
    // GetConsoleMode fails on a file or pipe, so either stream being a console is enough.
    const bool console = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
                         GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode);
    if (console) {
        previous_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
}

Utf8Console::~Utf8Console() {
    // Zero means the constructor changed nothing.
    if (previous_ != 0) SetConsoleOutputCP(previous_);
}

#else

std::vector<std::string> TypedArguments(int argc, char** argv) { return {argv, argv + argc}; }

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

#endif

}  // namespace ZentavoCli
