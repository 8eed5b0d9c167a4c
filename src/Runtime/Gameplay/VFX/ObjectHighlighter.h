#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

class ModelRenderer;
struct HighlightVfxConfig;

/// Tints the model on its object while the speed-up booster runs. The two kinds differ in who collects them.
class ObjectHighlighter : public Component {
public:
    struct Authored {
        const HighlightVfxConfig* config = nullptr;
    };

    void Show();
    void Hide();

protected:
    explicit ObjectHighlighter(Authored authored) : _config(*authored.config) {}

private:
    void OnCreate() override;

    const HighlightVfxConfig& _config;
    ModelRenderer* _renderer = nullptr; ///< Null until the object has been active.
    Color _defaultColor = WHITE;
};

/// On a part of a machine.
class MeshRendererHighlighter final : public ObjectHighlighter {
public:
    explicit MeshRendererHighlighter(Authored authored) : ObjectHighlighter(authored) {}
};

/// On a character's body.
class SkinnedMeshRendererHighlighter final : public ObjectHighlighter {
public:
    explicit SkinnedMeshRendererHighlighter(Authored authored) : ObjectHighlighter(authored) {}
};

} // namespace fenceline
