/*
 * Describes the fields of a music by name and registers the type; MusicManager reads those values
 * when it starts a source.
 */
#include "framework/services/audio/music.h"

#include "engine/data/describe.h"

void Music::Describe(Type<Music>& type) {
    type.Field("intro", &Music::intro);
    type.Field("main", &Music::main);
    type.Field("audioMixerGroup", &Music::audioMixerGroup);
    type.Field("loop", &Music::loop);
    type.Field("volume", &Music::volume);
    type.Field("pitch", &Music::pitch);
    type.Field("panStereo", &Music::panStereo);
}
REGISTER_TYPE(Music);
