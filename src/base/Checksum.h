#pragma once

#include <string>
#include <string_view>

/// What tells a saved file that is whole from one that is cut, changed or another save's. It guards against damage,
/// not against the player: whoever edits his files can make it again, and nothing relies on it against that.
namespace Checksum {

/// XXH3 of 128 bits, as 32 lower-case hex digits.
std::string Of(std::string_view bytes);

/// Whether the bytes are those the checksum was made of. Saves from before these checksums carry a BLAKE2b digest of
/// 64 hex digits, and such a digest is checked as it was made.
bool Matches(std::string_view bytes, std::string_view checksum);

} // namespace Checksum
