/*
 * Reads two kinds of packaged mesh file into memory: painted lines, stored as vertices followed by
 * triangle indices, and quads that each name a sprite of a page. Both check every index they read
 * and throw ReadError on a bad one.
 */
#include "screens/matchday/highlights/MeshCreate.h"

#include "platform/Platform.h"
#include "screens/matchday/highlights/KytData.h"
#include "screens/matchday/highlights/QuadBatch.h"

Mesh MeshCreate::CreateMesh(const std::string& path)
{
    const Bytes data = Platform::ReadPackagedFile(path);
    ByteReader reader(data);
    Mesh mesh;
    mesh.texture = std::make_shared<Bitmap>(TSpritePage::LoadImage("KYT/LINE"));
    // A count of zero or less reads no vertices. The z of each vertex is dropped.
    for (int left = reader.Read<int16_t>(); left > 0; --left) {
        const auto vertex = reader.Read<LineVertex>();
        mesh.vertices.push_back({{vertex.x, vertex.y}, {vertex.u, vertex.v}});
    }
    for (int left = reader.Read<int16_t>(); left > 0; --left) {
        if (mesh.indices.emplace_back(reader.Read<uint16_t>()) >= mesh.vertices.size())
            throw ReadError("A triangle of " + path + " has no such corner");
    }
    return mesh;
}

Mesh MeshCreate::CreateMesh2(const std::string& path, const TSpritePage& page)
{
    const Bytes data = Platform::ReadPackagedFile(path);
    ByteReader reader(data);
    Mesh mesh;
    mesh.texture = page.tex;
    for (int left = reader.Read<int32_t>(); left > 0; --left) {
        const auto quad = reader.Read<SpriteQuad>();
        if (quad.element < 0 || quad.element >= page.ElementCount())
            throw ReadError("A quad of " + path + " has no such sprite");
        // Runs before the corners are added, so size() is still the new quad's first vertex: the
        // second quad gets 4, 5, 6, 6, 7, 4.
        for (const uint16_t corner : QuadBatch::kQuadIndices)
            mesh.indices.push_back(static_cast<uint16_t>(mesh.vertices.size() + corner));
        for (const SpriteQuad::Corner& corner : quad.corners) {
            mesh.vertices.push_back(
                {.position = {corner.x * KytData::kFootSize, corner.y * KytData::kFootSize}, .colour = corner.colour});
        }
        // The span covers just the four vertices added above; growing the vector later would
        // invalidate it.
        Quad(std::span(mesh.vertices).last<4>()).SetQuadUVCrop(page.GetElement(quad.element));
    }
    return mesh;
}
