// The UI as a player sees it, as one JSON object: the open panels (the game names them), and the
// texts, buttons and toggles active under "Canvas", in hierarchy order, by their Scene::Find paths.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

class Scene;

// {"frame", "time", "panels", "texts": [{"path", "text", "rect", "ink", "clipped", "covered"}],
//  "buttons": [{"path", "interactable"}], "toggles": [{"path", "isOn"}]}; a scene without a "Canvas"
// has empty lists. A text's "rect" and "ink" (where its lines land) are [x, y, width, height] in
// canvas units from the lower-left corner; "clipped" says a line is cut off by its rectangle;
// "covered" says an opaque image drawn later (later in hierarchy order) hides all of its lines.
Json DumpUi(const Scene& scene, std::int64_t frame, double time, const std::vector<std::string>& panels);

}  // namespace engine
