/*
 * Checks that the cache folder of compiled layouts changes with the content of the layout files,
 * and that asking for the folder also clears out old sets.
 */
#include "engine/CompiledLayouts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const char* text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

// A page compiled against an older component must not be taken again once that component has changed.
TEST(CompiledLayouts, ASetOfLayoutsKeepsItsOwnFolderAndOldSetsGoAfterADay)
{
    // The process id keeps runs at the same time apart, and what an earlier process with the same
    // id left behind is removed first.
    const fs::path root = fs::temp_directory_path() / ("compiled-layouts-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path layouts = root / "layouts", base = root / "cache";
    Write(layouts / "Page.qml", "Item {}");
    Write(layouts / "kit" / "Scroll.qml", "Flickable {}");

    const fs::path first = CompiledLayoutsFolder(layouts, base);
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_EQ(CompiledLayoutsFolder(layouts, base), first);

    // The nested component changes and the page does not, yet the whole set must get a new folder.
    Write(layouts / "kit" / "Scroll.qml", "Flickable { clip: true }");
    const fs::path second = CompiledLayoutsFolder(layouts, base);
    EXPECT_NE(second, first);
    EXPECT_TRUE(fs::is_directory(first)) << "a set used within the day may belong to another copy of the game";

    const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
    // Setting the time back stands in for waiting. It must come after a file is written, as
    // writing sets the time to now.
    fs::last_write_time(first, twoDaysAgo);
    Write(base / "0123abcd.qmlc", "compiled");
    fs::last_write_time(base / "0123abcd.qmlc", twoDaysAgo);
    // As old as the others, but not a compiled layout: age alone does not get a file removed.
    Write(base / "notes.txt", "kept");
    fs::last_write_time(base / "notes.txt", twoDaysAgo);
    EXPECT_EQ(CompiledLayoutsFolder(layouts, base), second);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(base / "0123abcd.qmlc"));
    EXPECT_TRUE(fs::exists(base / "notes.txt"));
    EXPECT_TRUE(fs::is_directory(second));
    fs::remove_all(root);
}
