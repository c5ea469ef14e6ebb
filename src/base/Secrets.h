#pragma once

#include <string>
#include <string_view>

/// Unguessable values and one-way digests. None of this draws on the game's seeded source.
namespace Secrets {

/// That many random bytes as lower-case hex digits.
std::string RandomHex(size_t bytes);
std::string RandomUuid();

/// BLAKE2b, as hex digits.
std::string Digest(std::string_view bytes);
/// BLAKE2b keyed with a secret of 16 to 64 bytes, as hex digits: without the key nobody can tell what it was made
/// from, however few the values it could have been.
std::string KeyedDigest(std::string_view key, std::string_view bytes);

/// Argon2id with a salt of its own.
std::string HashPassword(std::string_view password);
bool IsPasswordOf(const std::string& hash, std::string_view password);

} // namespace Secrets
