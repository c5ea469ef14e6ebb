/*
 * Fills the career record that DataManager already holds and guesses a portrait's gender from a
 * first name. CreateUser writes the identity and date first, then the coins, points and ratings,
 * which come from backup keys in the settings where a restarted career left them. It then clears
 * the records and the job state, lays the default settings over them and calls Initialise on the
 * result, before vacancies are generated and the portrait editor opens. SaveAvatar writes to the
 * same record, while PortraitGenderFor touches no shared state.
 */
#include "game/core/UserCreation.h"

#include "base/Utf8.h"
#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/core/BackupKey.h"
#include "game/core/DataManager.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

constexpr int kStartingExperience = 40;
constexpr int kStartingContractExpiry = 2022;
// Zero is the "on" value here, so the field must not be read as a truth value.
constexpr int kHighlightsOn = 0;
// These numbers are what PortraitGenderFor returns to its callers, so they have to stay as its
// declaration gives them.
constexpr int kMan = 0, kWoman = 1;

/// Women's first names of the languages that the game speaks and of the countries that it plays in, in lower case.
/// A name that can be a man's as well (Andrea, Simone, Sasha, Kim and the like) is left out.
constexpr std::string_view kWomensNames[] = {
    "abigail",    "alice",     "alison",     "amanda",    "amelia",    "amy",       "angela",     "ann",
    "anna",       "anne",      "barbara",    "beth",      "bethany",   "carol",     "caroline",   "catherine",
    "charlotte",  "chloe",     "claire",     "clare",     "deborah",   "diana",     "donna",      "eleanor",
    "elizabeth",  "ella",      "ellie",      "emily",     "emma",      "evie",      "fiona",      "freya",
    "georgia",    "grace",     "hannah",     "harriet",   "heather",   "helen",     "holly",      "imogen",
    "isabel",     "isabella",  "isla",       "jane",      "jennifer",  "jessica",   "joanna",     "julia",
    "julie",      "karen",     "kate",       "katherine", "katie",     "laura",     "lauren",     "linda",
    "lisa",       "louise",    "lucy",       "lily",      "margaret",  "maria",     "mary",       "megan",
    "melissa",    "mia",       "michelle",   "molly",     "nancy",     "natalie",   "nicole",     "olivia",
    "patricia",   "paula",     "phoebe",     "poppy",     "rachel",    "rebecca",   "rose",       "rosa",
    "ruby",       "ruth",      "sarah",      "sara",      "scarlett",  "sophie",    "sophia",     "stephanie",
    "susan",      "tracy",     "victoria",   "zoe",       "wendy",     "jill",      "jenny",      "gemma",
    "kelly",      "sandra",    "sharon",     "tina",      "vicky",     "kirsty",    "siobhan",    "aoife",
    "niamh",      "ciara",     "sinead",     "eilidh",    "morag",     "mhairi",    "shona",      "ailsa",
    "anja",       "birgit",    "claudia",    "franziska", "greta",     "heike",     "ines",       "jana",
    "johanna",    "katharina", "katrin",     "lea",       "lena",      "leonie",    "marie",      "marlene",
    "martina",    "monika",    "petra",      "sabine",    "silke",     "stefanie",  "susanne",    "ute",
    "ursula",     "anke",      "doris",      "elke",      "frieda",    "gisela",    "hanna",      "helga",
    "ingrid",     "karin",     "lara",       "luisa",     "nina",      "svenja",    "tanja",      "vanessa",
    "yvonne",     "amélie",    "anaïs",      "aurélie",   "béatrice",  "céline",    "chloé",      "élise",
    "élodie",     "émilie",    "estelle",    "hélène",    "isabelle",  "juliette",  "léa",        "manon",
    "margaux",    "marine",    "mathilde",   "nathalie",  "océane",    "pauline",   "sandrine",   "sylvie",
    "valérie",    "virginie",  "zoé",        "brigitte",  "chantal",   "colette",   "françoise",  "geneviève",
    "jacqueline", "monique",   "alessandra", "alessia",   "antonella", "beatrice",  "chiara",     "elena",
    "elisa",      "francesca", "giada",      "giorgia",   "giulia",    "ilaria",    "lucia",      "marta",
    "paola",      "roberta",   "serena",     "silvia",    "simona",    "valentina", "veronica",   "federica",
    "gianna",     "rosaria",   "teresa",     "giovanna",  "loredana",  "ana",       "beatriz",    "carmen",
    "catalina",   "cristina",  "dolores",    "esperanza", "fernanda",  "gabriela",  "guadalupe",  "inés",
    "juana",      "leticia",   "lucía",      "luciana",   "mercedes",  "natalia",   "nuria",      "paloma",
    "pilar",      "raquel",    "rocío",      "sofía",     "valeria",   "ximena",    "adriana",    "alejandra",
    "camila",     "daniela",   "florencia",  "josefina",  "mariana",   "verónica",  "yolanda",    "joana",
    "leonor",     "inês",      "margarida",  "rita",      "filipa",    "mafalda",   "francisca",  "larissa",
    "letícia",    "juliana",   "tatiana",    "vitória",   "bruna",     "aline",     "anouk",      "annemarie",
    "bente",      "daphne",    "eva",        "femke",     "fleur",     "ilse",      "janneke",    "lieke",
    "lotte",      "marloes",   "mieke",      "noor",      "roos",      "sanne",     "saskia",     "tess",
    "esther",     "marieke",   "aylin",      "ayşe",      "büşra",     "cansu",     "ebru",       "elif",
    "emine",      "esra",      "fatma",      "gül",       "hatice",    "merve",     "melike",     "özge",
    "selin",      "sevgi",     "zeynep",     "zehra",     "yasemin",   "derya",     "sibel",      "hülya",
    "dilek",      "gamze",     "анна",       "анастасия", "дарья",     "екатерина", "елена",      "ирина",
    "мария",      "наталья",   "ольга",      "светлана",  "татьяна",   "юлия",      "ксения",     "полина",
    "алина",      "вера",      "галина",     "людмила",   "надежда",   "софья",     "anastasia",  "darya",
    "daria",      "ekaterina", "yekaterina", "irina",     "natalya",   "olga",      "svetlana",   "tatyana",
    "yulia",      "ksenia",    "polina",     "alina",     "vera",      "galina",    "lyudmila",   "nadezhda",
    "sofia",      "anya",      "katya",      "masha",     "nadia",     "tanya",     "서연",       "하은",
    "지은",       "수진",      "민서",       "예은",      "은지",      "혜진",      "미영",       "영희",
    "seo-yeon",   "ji-eun",    "min-ji",     "ha-eun",    "soo-jin",   "hye-jin",   "eun-ji",     "丽",
    "丽娜",       "娜",        "婷",         "婷婷",      "静",        "敏",        "芳",         "秀英",
    "美玲",       "晓燕",      "雪",         "燕",        "玲",        "慧",        "颖",         "meiling",
    "xiaoyan",    "tingting",  "fatima",     "aisha",     "amina",     "layla",     "leila",      "yasmin",
    "yasmine",    "mariam",    "maryam",     "zainab",    "salma",     "samira",    "astrid",     "freja",
    "linnea",     "maja",      "sigrid",     "solveig",   "ebba",      "elin",      "frida",      "hanne",
    "kirsten",    "liv",       "signe",      "agnieszka", "katarzyna", "magdalena", "małgorzata", "zuzana",
    "ivana",      "marija",    "milena",     "jelena",    "dragana",   "aiko",      "sakura",     "mei",
    "yui",        "akiko",     "keiko",      "naomi",     "ngozi",     "chiamaka",  "amara",      "abena",
    "akosua",     "efua",
};

// Coins and director points are taken from the backup exactly as they are, while reputation and
// managerial rating are taken only where they beat the starting values.
void GiveStartingStanding(ZEFUser& user)
{
    const SettingsStore& settings = Platform::Settings();
    // The key's presence is tested and not its value, so a career restarted with a balance of 0
    // keeps 0 coins and is not given the starting sum.
    if (settings.HasKey(BackupKey::kCoins))
        user.OverrideCoinBalance(settings.GetInt(BackupKey::kCoins));
    else
        user.AddCoins(DataManager::minRestartCoins);
    if (settings.HasKey(BackupKey::kDirectorPoints))
        user.OverrideDPBalance(settings.GetInt(BackupKey::kDirectorPoints));
    else
        user.AddDP(DataManager::minRestartDPs);

    // The starting value is a floor: a manager whose reputation had fallen below it begins at the
    // starting value again, and one above it keeps what he had. The rating below follows the same
    // rule.
    user.reputation =
        std::max<float>(DataManager::startingManagerialReputation, settings.GetFloat(BackupKey::kReputation));
    user.managerialRating =
        std::max(DataManager::startingManagerialRating, settings.GetInt(BackupKey::kManagerialRating));
    // Experience has no backup key, so a restarted career begins at 40 like a new one.
    user.experience = kStartingExperience;
}

// Runs after ResetForNewJob, so that these values are the ones that stand when Initialise is
// called.
void GiveDefaultSettings(ZEFUser& user)
{
    // The user begins out of work. The id is -100, which WorldCheck accepts as known because it is
    // not above kFreeRecordClub.
    user._club = kNoUserClub;
    user.recievePlayerRecommendations = true;
    user.handleTransferListings = true;
    user.leaveAddBoardsToStaff = false;
    user.leaveLoaningOutPlayersToStaff = false;
    user.contractExpiry = kStartingContractExpiry;
    user.currentAgent = ZEFUser::kNoAgent;
    user.matchSpeed = MatchSpeed::Fast;
    user.highlightMode = kHighlightsOn;
}

} // namespace

void UserCreation::CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                              const std::string& nationality)
{
    // User() throws a logic_error when no career is loaded, so the blank record must exist before
    // this is called.
    ZEFUser& user = User();
    user._firstName = firstName;
    user._lastName = lastName;
    user._nationality = nationality;
    user._prefCountry = prefCountry;
    user._gameDate = Today();
    GiveStartingStanding(user);
    // This is the real time of the device, kept in the settings under the current slot's key; the
    // game date set above is a separate thing.
    Platform::Settings().SetString(SaveSlot(DataManager::Instance().currentSaveSlot).LastLogOnKey(),
                                   Clock::ToText(Platform::WallClock().Now()));

    // Both sets of records are replaced with empty ones, so no results from earlier use of the
    // record remain.
    user._currentManagerRecords = {};
    user._currentClubRecords = {};
    user.ResetForNewJob();
    user.competitionHistoryManager.SetupHistoryForNewGame();
    GiveDefaultSettings(user);
    // Comes after every field set above, so that it works on the complete record.
    user.Initialise();

    JobManager::GenerateVacancies();
    Presenter::Current().Open({.screen = Screen::PortraitEditor});
    Platform::Settings().SetInt(GameController::kReputationFixedKey, 1);
}

// The seed itself is stored as the avatar's id. Like CreateUser, this needs a loaded career.
void UserCreation::SaveAvatar(int seed)
{
    User().SetAvatarID(seed);
}

// Looks up only the first word, in lower case. "Anna Maria" is cut to "anna", which is listed, and
// gives 1. An empty name matches nothing and gives 0.
int UserCreation::PortraitGenderFor(std::string_view firstName)
{
    // A name that is empty or all spaces makes the search return npos, and remove_prefix must not
    // be given more than the length. The smaller of the two strips such a name to nothing.
    firstName.remove_prefix(std::min(firstName.find_first_not_of(' '), firstName.size()));
    // Without a space, find returns npos and substr keeps the whole name. The lowering has to know
    // UTF-8, since the list holds accented and Cyrillic names.
    const std::string name = Utf8::ToLower(firstName.substr(0, firstName.find(' ')));
    const auto known = [](std::string_view part) {
        // The comparison is exact, accents included, which is why both "chloe" and "chloé" are
        // listed. The search runs through the whole list, so a new name may go anywhere in it, but
        // must be in lower case.
        return std::ranges::find(kWomensNames, part) != std::end(kWomensNames);
    };
    // The whole name is tried before the part in front of the hyphen. "seo-yeon" is listed as it
    // stands, though "seo" is not; "anna-lena" is not listed, but "anna" is, so it also gives 1.
    // "jean-marie" gives 0, because only the first part is tried. Without a hyphen the second
    // lookup repeats the first.
    return known(name) || known(std::string_view(name).substr(0, name.find('-'))) ? kWoman : kMan;
}
