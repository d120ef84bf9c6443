/*
 * Copies the current level's intro and outro into described fields, through a method open to
 * tools; without a current level, the earlier copies stay.
 */
#include "game/cinematics/director/cine_data_container.h"

#include "engine/data/describe.h"
#include "game/flow/levels/customer_level.h"

void CineDataContainer::Describe(Type<CineDataContainer>& type) {
    type.Field("intro", &CineDataContainer::intro);
    type.Field("outro", &CineDataContainer::outro);
    type.Method("Import", &CineDataContainer::Import);
}
REGISTER_TYPE(CineDataContainer);

void CineDataContainer::Import() {
    if (CurrentLevel) {
        intro = CurrentLevel->intro;
        outro = CurrentLevel->outro;
    }
}
