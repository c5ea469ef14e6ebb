#pragma once

#include "base/Bytes.h"
#include "base/Routine.h"

/// The names, faces and kits of a world, to be shared between players.
struct NamePack {
    std::string description;
    /// Name records back to back; see `NameImport`. Any block may be empty.
    Bytes players, staff, clubs, competitions;

    static NamePack OfThisWorld(std::string description);
    Bytes PackExportData() const;

    /// Checks every length, kit style and colour, and throws `ReadError` for a pack that is not wholly sound.
    static NamePack UnPackExportData(ByteSpan pack);

    /// Renames the loaded world, but not a club of the user's own making.
    void DoImport() const;

    /// Sends this world's names to the user's account. Throws `ServiceError`.
    static Routine ExportNames(std::string description);

    /// Fetches the published packs one by one, up to the first gap, and hands over the bytes of each.
    /// Throws `ServiceError` when the listing breaks off for any other reason.
    static Routine PopulateDataSetList(std::function<void(ByteSpan)> found);
};
