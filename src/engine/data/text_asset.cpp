/*
 * Turns whole .xml and .txt files into text assets and describes the text as a field.
 */
#include "engine/data/text_asset.h"

#include "engine/data/content_files.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

Ref<Asset> Import(const ImportRequest& request) {
    return request.part.empty() ? Assets::Create<TextAsset>(ContentFiles::Read(request.file).value())
                                : nullptr;
}

// Initialized for its effect; .txt is tried only if adding .xml returned true.
const bool added = Assets::AddImporter(".xml", Import) && Assets::AddImporter(".txt", Import);

}  // namespace

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Field("text", &TextAsset::text);
}
REGISTER_TYPE(TextAsset);

}  // namespace engine
