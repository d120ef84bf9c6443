#include "game/floor/luggage/luggage.h"

#include "engine/data/describe.h"

void Luggage::Describe(Type<Luggage>& type) {
    type.Field("luggageType", &Luggage::luggageType);
    type.Field("template3D", &Luggage::template3D);
}
REGISTER_TYPE(Luggage);

void RetractableHandle::Describe(Type<RetractableHandle>& type) {
    type.Field("openedMesh", &RetractableHandle::openedMesh);
    type.Field("closedMesh", &RetractableHandle::closedMesh);
}
REGISTER_TYPE(RetractableHandle);

void RetractableHandle::SetRetracted(bool value) {
    _retracted = value;
    closedMesh->SetActive(value);
    openedMesh->SetActive(!value);
}
