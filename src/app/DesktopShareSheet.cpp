/*
 * Carries out a share on the desktop: the picture is written first, then the words are copied, and
 * one notice at the end tells of both. If the picture cannot be written, the clipboard is left as
 * it was.
 */
#include "app/DesktopShareSheet.h"

#include "engine/Window.h"
#include "game/Presenter.h"
#include "platform/Platform.h"
#include "text/Localization.h"

namespace {

std::string SavePicture()
{
    const std::string folder = Platform::DataFolder() + "/pictures";
    Platform::Files().CreateFolder(folder);
    std::string path;
    // The empty path forces a first pass. With touchline-1.png and touchline-2.png in the folder,
    // the loop ends on touchline-3.png.
    for (int number = 1; path.empty() || Platform::Files().Exists(path); ++number)
        path = folder + "/touchline-" + std::to_string(number) + ".png";
    if (!Window::Instance().Capture(path))
        throw FileError("Cannot write " + path);
    return path;
}

} // namespace

void DesktopShareSheet::Send(const Share& share)
{
    Presenter& presenter = Presenter::Current();
    std::string notice;
    try {
        if (share.withScreenshot)
            notice = Localization::Format("Share.PictureSaved", SavePicture()) + ' ';
    } catch (const FileError&) {
        presenter.ShowNotification(Localization::Text("Share.Failed"), Localization::Text("Share.NoPicture"), false);
        // Passed on after the notice, so the caller learns of the failure too.
        throw;
    }
    if (!share.text.empty() || !share.link.empty()) {
        Window::CopyText(share.text + (share.text.empty() || share.link.empty() ? "" : " ") + share.link);
        notice += Localization::Text("Share.Copied");
    }
    presenter.ShowNotification(Localization::Text("Share.Ready"), notice, false);
}
