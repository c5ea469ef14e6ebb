/*
 * Numbers the countries by region and declares the lookup of their spelling. Most values follow
 * from their position, so a name inserted in the middle of a block shifts those behind it, up to
 * the next explicit number. The spelling matters too, since Utils::GetCountryString finds most
 * texts by it.
 */
#pragma once

#include <string_view>

/// Countries, numbered in blocks of a hundred. The first value of a block stands for the whole region.
// clang-format off
enum class Country {
    // Zero is a region here, so a zeroed Country reads as SouthAmerica and not as unset.
    SouthAmerica = 0, Argentina, Bolivia, Brazil, Chile, Colombia, Ecuador, Paraguay, Peru, Uruguay, Venezuela,

    NorthAmerica = 100, AmericanSamoa, Canada, CostaRica, Cuba, ElSalvador, Guam, Guatemala, Honduras, Mexico,
    Nicaragua, Panama, US, USVirginIslands,

    EuropeNonEU = 200, Albania, Andorra, Belarus, BosniaAndHerzegovina, FaroeIslands, FYRMacedonia, Georgia,
    Iceland, Kosovo, Liechtenstein, Macedonia, Moldova, Montenegro, NewCaledonia, NorthMacedonia, Norway, Russia,
    SanMarino, Turkey, Ukraine,

    EuropeEU = 300, Austria, Belgium, Bulgaria, Croatia, Cyprus, Czech_Republic, Denmark, England, Estonia, Finland,
    // Guadeloupe is 316 and Hungary is set to 318, so 317 names nothing.
    France, FrenchGuiana, Germany, Gibraltar, Greece, Guadeloupe, Hungary = 318, Ireland, Italy, Latvia, Lithuania,
    Luxembourg, Malta, Mayotte, Netherlands, NorthernIreland, Poland, Portugal, ROI, Romania, Scotland, Serbia,
    // NewCaledonian is a separate value from NewCaledonia in the block above, though both are
    // shown under the same name.
    Slovakia, Slovenia, Spain, Sweden, Switzerland, Syria, Wales, NewCaledonian,

    // Other African countries, such as Nigeria and Ghana, stand under ACP, so this block alone
    // does not tell who is African.
    Africa = 400, Libya, Algeria, Morocco, Tunisia, Egypt,

    Asia = 500, Afghanistan, Armenia, Azerbaijan, Bangladesh, Bhutan, BruneiDarussalam, China, EastTimor, HongKong,
    India, Indonesia, Japan, KoreaDPR, KoreaRepublic, Kyrgyzstan, Laos, Macau, Malaysia, Maldives, Mongolia,
    Myanmar, Nepal, NorthKorea, Pakistan, Philippines, Singapore, SouthKorea, SriLanka, Tajikistan, Thailand,
    TimorLeste, Turkmenistan, Uzbekistan, Vietnam,

    Australasia = 600, Australia, NewZealand,

    MiddleEast = 700, Bahrain, Iran, Iraq, Israel, Jordan, Kazakhstan, Kuwait, Lebanon, Oman, Palestine, Qatar,
    SaudiArabia, UnitedArabEmirates, Yemen,

    // Some countries appear twice under different spellings, such as CoteDIvoire and IvoryCoast.
    // The values differ, so a comparison with one misses the other.
    ACP = 800, Angola, Antigua, AntiguaAndBarbuda, Bahamas, Barbados, Belize, Benin, Botswana, BurkinaFaso, Burundi,
    Cambodia, Cameroon, CapeVerde, CaymanIslands, CentralAfricanRepublic, Chad, Comoros, Congo, CookIslands,
    CoteDIvoire, Djibouti, DominicanRepublic, DRCongo, EquatorialGuinea, Eritrea, Ethiopia, Fiji, Gabon, Gambia,
    Ghana, Grenada, Guinea, GuineaBissau, Guyana, Haiti, IvoryCoast, Jamaica, Kenya, Lesotho, Liberia, Madagascar,
    Malawi, Mali, Martinica, Mauritius, Mozambique, Namibia, Niger, Nigeria, PapuaNewGuinea, Rwanda,
    SaintKittsAndNevis, SaintLucia, Samoa, SaoTomeEPrincipe, Senegal, Seychelles, SierraLeone, SolomonIslands,
    Somalia, SouthAfrica, SouthSudan, StKittsAndNevis, StLucia, StVincentAndTheGrenadines, Sudan, Suriname,
    Swaziland, Tanzania, Togo, Tonga, TrinidadAndTobago, Uganda, Vanuatu, Zambia, Zimbabwe, Mauritania,
    SaoTomeAndPrincipe,

    Other = 900, Anguilla, Aruba, Bermuda, BritishVirginIslands, Curacao, Greenland, Montserrat, PuertoRico, Tahiti,
    TurksAndCaicosIslands,

    // TurksAndCaicosIslands is 910, so another name after it would share 911 with Max unless Max
    // is raised.
    Max = 911, ///< Also "every country".
};
// clang-format on

/// As it is spelt above, for logs; empty for a number that names nothing.
std::string_view EnumName(Country country);
