#pragma once

#include <string_view>

/// The code that support gives a player whose inbox has to be emptied. It is good for one day of the real calendar.
namespace SupportCode {

/// Always positive. The setting "SupportCodeKey" chooses the series.
int GetCurrentCode();
/// With today's code, empties the inbox but for the mail that is still on its way. False for anything else.
bool OnActivateCode(std::string_view entered);

} // namespace SupportCode
