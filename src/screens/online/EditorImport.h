#pragma once

#include "game/online/NamePack.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

#include <optional>

struct ImportEntry : Widget {
    Text description = Find("description");
    Button import = Find("use");
};

/// The name packs that the online service publishes, each to be laid over this career's names.
class EditorImport : public BasePanel {
public:
    EditorImport();

private:
    void Refresh() override;
    Routine PopulateDataSetList();
    void DataSetExists(ByteSpan bytes);
    void SetEntryInfo(const ImportEntry& row, const std::optional<NamePack>& pack);
    Routine DoImport(NamePack pack);

    /// A pack that is not sound is listed as such.
    std::vector<std::optional<NamePack>> exports;
    ScrollList<ImportEntry> _rows = Find("packs");
    Text _note = Find("note");
    RoutineOwner _listing;
};
