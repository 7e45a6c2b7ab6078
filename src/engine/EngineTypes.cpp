/*
 * Fills the run's `TypeRegistry` with the engine's own components, the project configuration and a
 * check for figure files. The registry is reached through `PerRun`, so the `Engine` constructor
 * calls this for each run.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Project.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Animator.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/input/TapArea.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Particles.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Vorsa {

void RegisterEngineTypes() {
    TypeRegistry& types = PerRun<TypeRegistry>();
    types.AddConfig<Project>("Config/Project");
    // Loading is the check: the loaded figure is dropped, and only a failure matters.
    types.AddFileCheck("Figures/", [](std::string_view name) { FigureData::Load(name); });

    types.Add<Body, BoxCollider, CircleCollider, PolygonCollider>();

    // A new engine component has to be added to one of these lists to be registered here.
    types.Add<Camera, Image, Label, Cull, Prefetch, Particles, Trail, Figure, Animator, AudioSource>();

    types.Add<Canvas, Group, Clip, Button, TapArea, Toggle, ToggleGroup, Slider, ScrollView>();
    types.Add<RowLayout, ColumnLayout, GridLayout>();
}

} // namespace Vorsa
