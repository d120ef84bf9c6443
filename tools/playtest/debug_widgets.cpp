/*
 * Adds the GUI's widgets that react to the targets a playtest can tap, by caption and center.
 */
#include "engine/gui/gui.h"
#include "targets.h"

using namespace engine;

namespace {

void CollectWidgets(std::vector<Tappable>& found) {
    for (const Gui::Widget& widget : Gui::Widgets()) {
        if (widget.reacts) {
            found.push_back({widget.caption, widget.center});
        }
    }
}

const bool added = AddTappables(CollectWidgets);

}  // namespace
