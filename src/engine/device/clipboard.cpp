/*
 * Uses SDL's clipboard while its video subsystem is initialised and a string in memory otherwise,
 * chosen anew on each call without carrying text over.
 */
#include "engine/device/clipboard.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string textWithoutWindow;

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Clipboard::Text() {
    if (!HasDesktop()) {
        return textWithoutWindow;
    }
    // SDL hands over a buffer that the caller must release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (!HasDesktop()) {
        textWithoutWindow = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        LogError(Format("Cannot copy to the clipboard: {}", SDL_GetError()));
    }
}

}  // namespace engine
