#pragma once

#include <filesystem>

/// Qt keeps each layout compiled on the disk and takes it again while the layout's own file is unchanged, even where a
/// component that it uses has changed since: after an update such a page would fail to open. So the compiled layouts
/// of each set of layouts are kept in a folder of their own under `base`, named after every file's name, size and
/// time. The folder is made and marked as used; the folders of other sets, and files that older versions compiled
/// straight into `base`, are let go once nobody has used them for a day. Returns the folder.
std::filesystem::path CompiledLayoutsFolder(const std::filesystem::path& layoutFolder,
                                            const std::filesystem::path& base);
