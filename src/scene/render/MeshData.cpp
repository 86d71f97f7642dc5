#include "scene/render/MeshData.h"

#include <algorithm>
#include <utility>

namespace scene {

void TMeshData::Assign(std::vector<TMeshVertex> vertices, std::vector<std::uint32_t> indices,
                       TMeshPrimitive primitive) {
  FVertices = std::move(vertices);
  FIndices = std::move(indices);
  FPrimitive = primitive;
  FBoxStale = true;
  // Versions are generations, unique across meshes, so neither a device handle nor a kept
  // frame can mistake one mesh's geometry for another's at the same address.
  FVersion = NewGeneration();
}

const TMeshBounds& TMeshData::GetBoundingBox() const {
  if (FBoxStale) {
    FBox = {};
    if (!FVertices.empty()) {
      FBox.Min = FBox.Max = FVertices.front().Position;
      for (const TMeshVertex& v : FVertices) {
        FBox.Min = {std::min(FBox.Min.X, v.Position.X), std::min(FBox.Min.Y, v.Position.Y),
                    std::min(FBox.Min.Z, v.Position.Z)};
        FBox.Max = {std::max(FBox.Max.X, v.Position.X), std::max(FBox.Max.Y, v.Position.Y),
                    std::max(FBox.Max.Z, v.Position.Z)};
      }
    }
    FBoxStale = false;
  }
  return FBox;
}

}  // namespace scene
