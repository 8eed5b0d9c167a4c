#pragma once

#include "Engine/Rendering/Pipeline/Gl.h"
#include "Engine/Rendering/Pipeline/ModelBatcher.h"

#include <map>

namespace fenceline {

/// Soft shadows on the ground, one textured quad for each model. A model that stands still and upright casts its own
/// silhouette, which is drawn into an atlas the first time that the sun meets it from that side; any other, a blob.
class ShadowBatcher {
public:
    ShadowBatcher();

    void Begin(const Viewpoint& view, const Lighting::Authored& light);
    void Add(const ModelInstance& instance, bool isAnimated);
    /// How far a shadow falls from the foot of something one unit tall.
    float Length() const { return glm::length(_fall); }

    const GlTexture& Atlas() const { return _atlas; }
    TriangleBatch<TexturedVertex> batch;

private:
    struct Silhouette {
        Rect area; ///< On the model's own ground.
        Rect uv;
    };

    void ClearAtlas();
    /// Empty when the atlas is full.
    std::optional<Rect> Store(const Bitmap& bitmap);
    const Silhouette* FindSilhouette(const ModelInstance& instance);
    void AddBlob(const ModelInstance& instance);
    void AddQuad(const Silhouette& shape, const Matrix4& toWorld, float strength);

    GlTexture _atlas;
    glm::ivec2 _shelfEnd; ///< Where the next picture goes.
    int _shelfHeight = 0;
    bool _isAtlasFull = false;
    Silhouette _blob;
    std::map<std::pair<const Model*, int>, Silhouette> _silhouettes; ///< By the sun's bearing. Only looked up.

    std::optional<Viewpoint> _view;
    Vector2 _fall; ///< On the ground, for each unit of height.
    Color _color;
};

} // namespace fenceline
