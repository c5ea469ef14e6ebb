/*
 * Makes random values, digests and password hashes with libsodium. Every public function has Start
 * run before it uses the library. Raw bytes leave as hex digits, two for each byte, while password
 * hashes keep the library's own text form.
 */
#include "base/Secrets.h"

#include "base/Bytes.h"

#include <sodium.h>

namespace {

void Start()
{
    // Calling this again is harmless: it then returns 1, and only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("There is no secure source of random numbers");
}

std::string Hex(ByteSpan bytes)
{
    // One place more than the digits, for the closing null that sodium_bin2hex writes.
    std::string hex(2 * bytes.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

} // namespace

std::string Secrets::RandomHex(size_t bytes)
{
    Start();
    Bytes random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

std::string Secrets::RandomUuid()
{
    std::string uuid = RandomHex(16);
    // Digit 12 holds the version and digit 16 the variant, which must be 8, 9, a or b.
    uuid[12] = '4';
    uuid[16] = "89ab"[randombytes_uniform(4)];
    // Going from left to right, each position already counts the hyphens before it.
    for (const size_t hyphen : {8, 13, 18, 23})
        uuid.insert(hyphen, 1, '-');
    return uuid;
}

std::string Secrets::Digest(std::string_view bytes)
{
    Start();
    Bytes digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), AsBytes(bytes).data(), bytes.size(), nullptr, 0);
    return Hex(digest);
}

std::string Secrets::KeyedDigest(std::string_view key, std::string_view bytes)
{
    Start();
    // Without this test an empty key would give the same result as Digest.
    if (key.size() < crypto_generichash_KEYBYTES_MIN || key.size() > crypto_generichash_KEYBYTES_MAX)
        throw std::invalid_argument("A digest's key must be 16 to 64 bytes long");
    Bytes digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), AsBytes(bytes).data(), bytes.size(), AsBytes(key).data(),
                       key.size());
    return Hex(digest);
}

std::string Secrets::HashPassword(std::string_view password)
{
    Start();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("There is not enough memory to hash a password");
    // The text carries its salt and costs, so two hashes of one password differ and must be
    // checked with IsPasswordOf, not compared.
    return hash;
}

bool Secrets::IsPasswordOf(const std::string& hash, std::string_view password)
{
    Start();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}
