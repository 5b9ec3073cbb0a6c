#pragma once
// How zentavo-cli ends: its exit statuses, the same in every mode.

namespace ZentavoCli {

enum ExitStatus : int {
    Success = 0,
    Refused = 1,           // a moment, or a batch line, that cannot be read or lies outside the tables
    WrongUsage = 2,        // unknown options, missing or extra arguments
    InputOutputError = 3,  // the input could not be read or the results could not be written
};

}  // namespace ZentavoCli
