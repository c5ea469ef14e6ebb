/*
 * Derives the day's code from the date and a stored key, and checks typed text against it.
 */
#include "game/messages/SupportCode.h"

#include "game/messages/mail/MailManager.h"
#include "platform/Platform.h"

#include <charconv>

namespace {
constexpr int kDefaultKey = 7919;
constexpr std::uint64_t kSmallestCode = 100'000;
constexpr std::uint64_t kCodes = 899'981; // A prime, so that no code comes round again in a lifetime.
constexpr std::uint64_t kDailyStep = 611'953;
} // namespace

int SupportCode::GetCurrentCode()
{
    const std::uint32_t key = Platform::Settings().GetInt("SupportCodeKey", kDefaultKey);
    // The remainder is 0 to 899980, so the code has six digits, from 100000 to 999980.
    return static_cast<int>(kSmallestCode + (Platform::WallClock().Today().DayNumber() * kDailyStep + key) % kCodes);
}

bool SupportCode::OnActivateCode(std::string_view entered)
{
    int userCode = -1;
    const char* end = entered.data() + entered.size();
    // The whole text must be the number, so a trailing space fails. Empty text leaves -1, which is
    // no code.
    if (std::from_chars(entered.data(), end, userCode).ptr != end || userCode != GetCurrentCode())
        return false;
    MailManager::ClearMail(false);
    return true;
}
