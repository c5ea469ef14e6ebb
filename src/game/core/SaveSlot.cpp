#include "game/core/SaveSlot.h"

#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/RecordFile.h"
#include "game/core/SaveManifest.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view kLastFileOfASave = "TickerMessage.txt";

/// The key does not name the data folder, which may move.
std::string LengthKey(const std::string& path)
{
    const std::string& dataFolder = Platform::DataFolder();
    return "Length" + (path.starts_with(dataFolder) ? path.substr(dataFolder.size()) : path);
}

} // namespace

std::string SaveSlot::Folder(int folder) const
{
    const std::string primary = Platform::DataFolder() + "/" + std::to_string(_number);
    return folder == 1 ? primary + "/" : primary + "_" + std::to_string(folder) + "/";
}

int SaveSlot::NewestFolder() const
{
    return Platform::Settings().GetInt(NumberedKey("LastSave"), 1) == 2 ? 2 : 1;
}

void SaveSlot::SetNewestFolder(int folder) const
{
    Platform::Settings().SetInt(NumberedKey("LastSave"), folder);
}

bool SaveSlot::HoldsCareer(int folder) const
{
    return Platform::Files().Exists(Folder(folder).append(SaveFile::kUser));
}

bool SaveSlot::IsTaken() const
{
    return IsValid() && Platform::Settings().HasKey(GameDateKey());
}

int SaveSlot::Version() const
{
    return Platform::Settings().GetInt(NumberedKey("SaveVersion"), kVersion);
}

std::string SaveSlot::CrestOf(const Club& club, const ZEFUser& user)
{
    const int badge = club._clubID == user.CustomClub ? user._clubBadge : club._clubID;
    return fmt::format("{}/{}/{}", badge, club._color1, club._color2);
}

void SaveSlot::Describe(const std::string& clubName, const std::string& gameDate, const std::string& crest) const
{
    if (!IsValid())
        return;
    SettingsStore& settings = Platform::Settings();
    settings.SetString(ClubKey(), clubName);
    settings.SetString(CrestKey(), crest);
    settings.SetString(GameDateKey(), gameDate);
    settings.SetInt(NumberedKey("SaveVersion"), kVersion);
}

void SaveSlot::Wipe() const
{
    if (!IsValid())
        return;
    for (const std::string& key :
         {ClubKey(), CrestKey(), GameDateKey(), NumberedKey("SaveVersion"), LastLogOnKey(), CareerKey()})
        Platform::Settings().DeleteKey(key);
    SettingsStore& careers = Platform::CareerStore();
    if (careers.HasKey(CareerKey()) || careers.HasKey(LastSaveKey())) {
        careers.DeleteKey(CareerKey());
        careers.DeleteKey(LastSaveKey());
        careers.TrySave();
    }
    // Both folders go: a wiped career left in the other one would come back through the fall-back to the older
    // folder or through the keys rebuilt from the folders.
    for (const int folder : {1, 2}) {
        try {
            Platform::Files().Remove(Folder(folder));
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
    }
}

void SaveSlot::RestoreKeysFromFolders() const
{
    // Lengths from a spare copy of the settings may be those of earlier saves.
    for (const int folder : {1, 2}) {
        for (const std::string_view file : SaveFile::kRecordFiles)
            Platform::Settings().DeleteKey(LengthKey(Folder(folder).append(file)));
    }
    if (IsTaken())
        return;
    // A whole save with a manifest comes first, then one from before manifests, then a damaged one, so that a slot
    // that holds anything is never shown as empty and written over.
    const Candidates candidates = FoldersToTry();
    std::optional<int> chosen;
    for (const int folder : candidates.folders) {
        const Survey survey = SurveyFolder(folder);
        bool whole = survey.kind == Survey::Kind::Unlisted;
        if (survey.kind == Survey::Kind::Listed) {
            try {
                whole = SaveManifest::Read(Folder(folder))->MatchesFolder(Folder(folder));
            } catch (const std::runtime_error&) {
            }
            if (whole)
                RecordSaveNumber(folder, survey.number);
        }
        if (whole && !chosen)
            chosen = folder;
    }
    if (!chosen && !candidates.folders.empty())
        chosen = candidates.folders.front();
    if (!chosen) {
        // What is there cannot be opened, but it is the player's: the slot is shown as taken, not offered as empty.
        if (HoldsAnything())
            Describe("", "");
        return;
    }
    SetNewestFolder(*chosen);
    if (const Survey survey = SurveyFolder(*chosen); !survey.career.empty())
        Platform::Settings().SetString(CareerKey(), survey.career);
    DescribeFromFolder(*chosen);
}

SaveSlot::Survey SaveSlot::SurveyFolder(int folder) const
{
    Survey survey{.folder = folder};
    const std::string path = Folder(folder);
    survey.finished = Platform::Files().LastWriteTime(path + std::string(kLastFileOfASave));
    try {
        if (const std::optional<SaveManifest> manifest = SaveManifest::Read(path)) {
            survey.kind = Survey::Kind::Listed;
            survey.number = manifest->Number();
            survey.career = manifest->Career();
            return survey;
        }
    } catch (const std::runtime_error&) {
        survey.kind = Survey::Kind::Damaged;
        return survey;
    }
    survey.kind = HoldsCareer(folder) ? Survey::Kind::Unlisted : Survey::Kind::Empty;
    return survey;
}

SaveSlot::Candidates SaveSlot::FoldersToTry() const
{
    using enum Survey::Kind;
    Candidates candidates;
    if (!IsValid())
        return candidates;
    const std::array<Survey, 2> surveys = {SurveyFolder(1), SurveyFolder(2)};
    // A slot whose career is known never opens another's: a folder of one is left out, whether it is whole or not.
    const std::string career = Career();
    // A byte changed in the record of careers can make another id of this one; its spare, written with it, still
    // names the career as it was saved.
    const std::string spare = Platform::CareerStore().GetSpareString(CareerKey());
    const auto isStranger = [&](const Survey& survey) {
        return survey.kind == Listed && !career.empty() && !survey.career.empty() && survey.career != career &&
               survey.career != spare;
    };
    std::vector<const Survey*> listed, unlisted, damaged;
    for (const Survey& survey : surveys) {
        if (survey.kind == Empty)
            continue;
        if (isStranger(survey)) {
            candidates.strangers = true;
            continue;
        }
        (survey.kind == Listed ? listed : survey.kind == Unlisted ? unlisted : damaged).push_back(&survey);
    }
    // Between equal numbers, as of a folder copied over the other, the one that the settings name goes first.
    const int named = NewestFolder();
    std::ranges::stable_sort(listed, [&](const Survey* a, const Survey* b) {
        return std::pair(a->number, a->folder == named) > std::pair(b->number, b->folder == named);
    });
    // A folder without a manifest can be trusted only as a save from before manifests. Once the slot's career was
    // saved with one, that is only ever the older folder: the newer one has lost its manifest.
    if (Platform::CareerStore().HasKey(CareerKey())) {
        std::erase_if(unlisted, [&](const Survey* survey) {
            const Survey& other = surveys[2 - survey->folder];
            const bool older =
                other.kind != Empty && other.finished && survey->finished && *survey->finished < *other.finished;
            candidates.leftOut |= !older;
            return !older;
        });
    }
    if (unlisted.size() == 2) {
        const bool namedKnown = Platform::Settings().HasKey(NumberedKey("LastSave"));
        const auto first = [&](const Survey* survey) {
            if (namedKnown)
                return survey->folder == named;
            const Survey& other = surveys[2 - survey->folder];
            return survey->finished > other.finished;
        };
        if (!first(unlisted[0]))
            std::swap(unlisted[0], unlisted[1]);
    }
    for (const auto* list : {&listed, &unlisted, &damaged}) {
        for (const Survey* survey : *list)
            candidates.folders.push_back(survey->folder);
    }
    return candidates;
}

bool SaveSlot::HoldsAnything() const
{
    return IsValid() && (SurveyFolder(1).kind != Survey::Kind::Empty || SurveyFolder(2).kind != Survey::Kind::Empty);
}

std::string SaveSlot::Career() const
{
    const std::string recorded = Platform::Settings().GetString(CareerKey());
    return recorded.empty() ? Platform::CareerStore().GetString(CareerKey()) : recorded;
}

void SaveSlot::RecordCareer(const std::string& career, int64_t saveNumber) const
{
    if (!IsValid() || career.empty())
        return;
    Platform::Settings().SetString(CareerKey(), career);
    SettingsStore& careers = Platform::CareerStore();
    // Opening an older save of the career does not make the newer one forgotten.
    const bool same = careers.GetString(CareerKey()) == career;
    const int64_t last = same ? std::max<int64_t>(careers.GetInt(LastSaveKey()), saveNumber) : saveNumber;
    if (same && careers.GetInt(LastSaveKey()) == last)
        return;
    careers.SetString(CareerKey(), career);
    careers.SetInt(LastSaveKey(), static_cast<int>(last));
    careers.TrySave();
}

int64_t SaveSlot::LastSaveMade() const
{
    const std::string career = Career();
    int64_t last =
        std::max(Platform::Settings().GetInt(SaveNumberKey(1)), Platform::Settings().GetInt(SaveNumberKey(2)));
    if (Platform::CareerStore().GetString(CareerKey()) == career)
        last = std::max<int64_t>(last, Platform::CareerStore().GetInt(LastSaveKey()));
    for (const int folder : {1, 2}) {
        if (const Survey survey = SurveyFolder(folder);
            survey.kind == Survey::Kind::Listed && (survey.career.empty() || survey.career == career))
            last = std::max(last, survey.number);
    }
    return last;
}

void SaveSlot::Reconcile() const
{
    if (!IsValid())
        return;
    if (!IsTaken())
        return RestoreKeysFromFolders();
    const Candidates candidates = FoldersToTry();
    if (candidates.folders.empty())
        return;
    const int first = candidates.folders.front();
    const Survey survey = SurveyFolder(first);
    const bool named = Platform::Settings().GetInt(NumberedKey("LastSave"), 1) == first;
    if (named && (survey.kind != Survey::Kind::Listed || survey.number >= LastSaveMade()))
        return;
    SetNewestFolder(first);
    DescribeFromFolder(first);
}

int64_t SaveSlot::NextSaveNumber() const
{
    int64_t highest = 0;
    for (const int folder : {1, 2}) {
        highest = std::max<int64_t>(highest, Platform::Settings().GetInt(SaveNumberKey(folder)));
        try {
            if (const auto manifest = SaveManifest::Read(Folder(folder)))
                highest = std::max(highest, manifest->Number());
        } catch (const std::runtime_error&) {
            // A damaged manifest has no say in the numbering: its folder is the one about to be written.
        }
    }
    return highest + 1;
}

void SaveSlot::RecordSaveNumber(int folder, int64_t number) const
{
    Platform::Settings().SetInt(SaveNumberKey(folder), static_cast<int>(number));
}

std::optional<int64_t> SaveSlot::RecordedSaveNumber(const std::string& path) const
{
    for (const int folder : {1, 2}) {
        if (IsValid() && path == Folder(folder) && Platform::Settings().HasKey(SaveNumberKey(folder)))
            return Platform::Settings().GetInt(SaveNumberKey(folder));
    }
    return std::nullopt;
}

void SaveSlot::DescribeFromFolder(int folder) const
{
    std::string clubName, gameDate, crest;
    try {
        ZEFUser user;
        Deserialize(user, Platform::Files().Read(Folder(folder).append(SaveFile::kUser)));
        gameDate = user._gameDate.ToShortString();
        for (const auto& club : ReadRecords<Club>(Platform::Files().Read(Folder(folder).append(SaveFile::kClubs)))) {
            if (club->_clubID == user._club) {
                clubName = club->_clubName;
                crest = CrestOf(*club, user);
            }
        }
    } catch (const std::runtime_error& error) {
        // The slot is still shown as taken: loading it tries the other folder.
        Log::Error(error.what());
    }
    Describe(clubName, gameDate, crest);
}

void SaveSlot::RememberLength(const std::string& path, std::size_t length)
{
    Platform::Settings().SetInt(LengthKey(path), static_cast<int>(length));
}

bool SaveSlot::IsCutShort(const std::string& path, std::size_t length)
{
    return std::cmp_less(length, Platform::Settings().GetInt(LengthKey(path)));
}

bool SaveSlot::IsRemembered(const std::string& path)
{
    return Platform::Settings().HasKey(LengthKey(path));
}
