/*
 * Wraps the EnumName template, so callers need not include base/Enums.h.
 */
#include "game/core/Country.h"

#include "base/Enums.h"

std::string_view EnumName(Country country)
{
    return EnumName<Country::Max>(country);
}
