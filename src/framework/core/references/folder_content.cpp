/*
 * Registers the list of names and their folder path as fields that content can fill.
 */
#include "framework/core/references/folder_content.h"

#include "engine/data/describe.h"

void FolderContent::Describe(Type<FolderContent>& type) {
    type.Field("names", &FolderContent::names);
    type.Field("path", &FolderContent::path);
}
REGISTER_TYPE(FolderContent);
