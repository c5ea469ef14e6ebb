#include "base/Checksum.h"

#include "base/Secrets.h"

#include <xxhash.h>
#if defined(__x86_64__) && __has_include(<xxh_x86dispatch.h>)
// The same hash, by the widest vectors that the processor offers; it chooses them once, at the first call.
#include <xxh_x86dispatch.h>
#endif

namespace {

constexpr size_t kOlderDigestLength = 64;

} // namespace

std::string Checksum::Of(std::string_view bytes)
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.data(), bytes.size()));
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof(canonical.digest));
    for (const unsigned char byte : canonical.digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

bool Checksum::Matches(std::string_view bytes, std::string_view checksum)
{
    return checksum.size() == kOlderDigestLength ? Secrets::Digest(bytes) == checksum : Of(bytes) == checksum;
}
