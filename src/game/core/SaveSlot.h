#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files of a save folder, in the order of writing. The markets and the queues name their own four, which follow.
namespace SaveFile {
constexpr std::string_view kPlayers = "PlayerBinary.zef";
constexpr std::string_view kClubs = "ClubsBinary.zef";
constexpr std::string_view kStaff = "StaffBinary.zef";
constexpr std::string_view kFixtures = "FixturesBinary.zef";
constexpr std::string_view kUser = "UserBinary.zef";
constexpr std::string_view kRecordFiles[] = {kPlayers, kClubs, kStaff, kFixtures, kUser};
constexpr std::string_view kMailbox = "Mailbox.txt";
/// Far more than any file of a save after many seasons: a larger one is damage, and is refused unread.
constexpr size_t kLargestFile = 256 << 20;
} // namespace SaveFile

/// One of the two places for a career. A slot has two folders that are written in turn, and the settings name the
/// newer one only once it is complete: a save that breaks off never costs the one before.
class Club;
class ZEFUser;

class SaveSlot {
public:
    static constexpr int kCount = 2;
    static constexpr int kVersion = 1;

    explicit SaveSlot(int number) : _number(number) {}

    int Number() const { return _number; }

    /// What a folder holds, as far as its manifest tells without the rest being read.
    struct Survey {
        enum class Kind {
            Empty,    ///< Neither a manifest nor a career record.
            Unlisted, ///< A career record without a manifest, as saves from before manifests were.
            Listed,   ///< A manifest that reads.
            Damaged,  ///< A manifest that does not.
        };
        int folder = 1;
        Kind kind = Kind::Empty;
        int64_t number = 0;
        std::string career;
        /// When the save's last file was written; none when it is not there.
        std::optional<std::chrono::system_clock::time_point> finished;
    };
    /// The folders that may hold the slot's career, the likeliest newest first: whole or not, each is worth a try.
    /// Once the slot's career is known, another career's folder is never among them; until then, the newest of any
    /// career is the slot's.
    struct Candidates {
        std::vector<int> folders;
        /// A folder was left out that seems newer than the rest, but cannot be trusted.
        bool leftOut = false;
        /// A folder of another career than the slot's was left out.
        bool strangers = false;
    };

    /// Folder 1 or 2 of the slot, ending in "/".
    std::string Folder(int folder) const;
    /// The folder that the settings name as the newest: 2, or else 1.
    int NewestFolder() const;
    int OlderFolder() const { return NewestFolder() == 1 ? 2 : 1; }
    bool HoldsCareer(int folder) const;

    Survey SurveyFolder(int folder) const;
    /// Found from the folders alone, whatever the settings say of them: the settings only break a tie between saves
    /// from before manifests.
    Candidates FoldersToTry() const;
    /// Whether either folder holds anything of a career.
    bool HoldsAnything() const;

    /// The career that the slot holds, from the settings or else from the career store; empty when neither knows.
    std::string Career() const;
    /// Notes the career and its last save, in the settings without storing them and in the career store.
    void RecordCareer(const std::string& career, int64_t saveNumber) const;
    /// The number of the newest save of the slot's career that anything remembers.
    int64_t LastSaveMade() const;
    /// Corrects settings that name no career while the folders hold one, or that name a folder other than the one
    /// that holds the newest save. Reads only the manifests, unless the slot must be described afresh.
    void Reconcile() const;

    /// Whether the settings say that the slot is in use.
    bool IsTaken() const;
    /// Whether there is a career to load.
    bool HasSave() const { return IsTaken() && HoldsCareer(NewestFolder()); }
    int Version() const;

    std::string ClubKey() const { return SlotKey("LocalSaveClub"); }
    std::string GameDateKey() const { return SlotKey("LocalSaveGameDate"); }
    std::string LastLogOnKey() const { return SlotKey("LastLogOn"); }
    /// The crest of the club the career is at: "badge/colour 1/colour 2", or empty.
    std::string CrestKey() const { return SlotKey("LocalSaveCrest"); }
    /// What `CrestKey` holds for the user's club: the badge he chose for a club of his own making.
    static std::string CrestOf(const Club& club, const ZEFUser& user);

    /// These change the settings without storing them.
    void Describe(const std::string& clubName, const std::string& gameDate, const std::string& crest = "") const;
    void SetNewestFolder(int folder) const;
    /// Forgets the career and deletes both folders. A folder that will not go is only logged.
    void Wipe() const;
    /// Finds the newest save again after the settings were lost or damaged: the whole one with the highest number,
    /// or for folders saved before there were manifests, the one finished last.
    void RestoreKeysFromFolders() const;

    /// The number for the next save, above those of every save made in either folder.
    int64_t NextSaveNumber() const;
    /// Notes the save just made in a folder, in the settings without storing them.
    void RecordSaveNumber(int folder, int64_t number) const;
    /// The number of the last save made in the folder at that path, none for a path that is not one of the slot's or
    /// a folder that the settings know nothing of.
    std::optional<int64_t> RecordedSaveNumber(const std::string& path) const;

    /// Record files have no end mark, so their lengths are kept in the settings to tell a cut file from a whole one.
    static void RememberLength(const std::string& path, std::size_t length);
    static bool IsCutShort(const std::string& path, std::size_t length);
    /// Whether the settings noted the length of the file at that path.
    static bool IsRemembered(const std::string& path);

private:
    bool IsValid() const { return _number >= 1 && _number <= kCount; }
    std::string SlotKey(const std::string& name) const { return _number == 2 ? name + "2" : name; }
    std::string NumberedKey(const std::string& name) const { return name + std::to_string(_number); }
    void DescribeFromFolder(int folder) const;
    std::string CareerKey() const { return NumberedKey("Career"); }
    std::string LastSaveKey() const { return NumberedKey("Save"); }
    std::string SaveNumberKey(int folder) const { return NumberedKey("SaveNumber") + "_" + std::to_string(folder); }

    int _number;
};
