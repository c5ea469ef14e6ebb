/*
 * Builds a page from an image and its sprite table, and lets further pages be pasted in below one
 * another, their sprites following in the same list.
 */
#include "screens/matchday/highlights/SpritePage.h"

#include "platform/Platform.h"

Bitmap TSpritePage::LoadImage(const std::string& path)
{
    Bitmap image = Bitmap::FromTga(Platform::ReadPackagedFile(path));
    if (image.pixels.empty())
        throw ReadError("The picture " + path + " is empty");
    return image;
}

TSpritePage TSpritePage::Load(const std::string& name)
{
    TSpritePage page;
    // The texture comes first, because AppendTable divides by its height.
    page.tex = std::make_shared<Bitmap>(LoadImage(name + kImageFile));
    page.AppendTable(name, 0);
    return page;
}

int TSpritePage::LoadTo(const std::string& name, int row, const Bitmap& image)
{
    tex->Paste(image, 0, row);
    return AppendTable(name, row);
}

int TSpritePage::AppendTable(const std::string& name, int row)
{
    const Bytes table = Platform::ReadPackagedFile(name + kTableFile);
    ByteReader reader(table);
    // The first number is read past; the count is the second.
    reader.Read<int32_t>();
    const int count = reader.Read<int32_t>();
    const auto height = static_cast<float>(tex->height);
    for (int i = 0; i < count; ++i) {
        SpritePageElement& element = pEles.emplace_back(reader.Read<SpritePageElement>());
        // In a texture 2048 high, V 0.5 of a page at row 512 becomes 1 - 0.25 - 0.25 = 0.5.
        for (float* v : {&element.fV0, &element.fV1})
            *v = 1 - kTableRows / height * *v - row / height;
    }
    return count;
}
