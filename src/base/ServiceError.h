#pragma once

#include <stdexcept>
#include <string>

/// Why a call to the online service failed. The service and its client share these numbers.
struct ServiceError : std::runtime_error {
    enum class Code {
        // Found by the client.
        Unreachable = 1,
        BadAnswer = 2,
        UnsafeAddress = 3,
        NothingToSend = 4,

        // Answered by the service.
        BadRequest = 1000,
        NotSignedIn = 1001,
        NotYours = 1002,
        NotFound = 1003,
        TooLarge = 1004,
        TooManyAttempts = 1005,
        WrongPassword = 1006,
        BadEmail = 1007,
        BadPassword = 1008,
        EmailTaken = 1009,
        AlreadyLinked = 1010,
        Internal = 1011,
        Busy = 1012,
        FileOperationPending = 1350,
    };

    ServiceError(Code why, const std::string& message) : runtime_error(message), code(why) {}

    Code code;
};
