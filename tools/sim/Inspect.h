#pragma once

#include <string>

/// Loads slot 1 of a data folder as the game does, and prints as JSON what it found there, or why it refused. Nothing
/// in the folder is changed: what the load would write is kept in memory. Returns the exit status.
int Inspect(const std::string& dataFolder);
