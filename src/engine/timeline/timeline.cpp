/*
 * Reads timelines from content and works out how much each clip weighs at a given time. A timeline
 * reads its tracks, a track its clips, and a clip first its asset's settings and then its
 * placement. Each track and each clip is read under its own `ReportContentErrors`, and joins its
 * list only when it has been read to the end. Once sorted, the clips of a track have their eases
 * set from their overlaps, and the latest end gives the timeline its default duration.
 */
#include "engine/timeline/timeline.h"

#include "engine/data/asset_loader.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

double ReadSeconds(const Node& node, std::string_view member, double absent = 0) {
    const Node* found = node.Find(member);
    if (found && found->AsDouble() < 0) {
        found->Fail("a time cannot be negative");
    }
    return found ? found->AsDouble() : absent;
}

// Shares out a clip's members: placement is dropped here and read by `ReadClip`, the asset's own
// fields go to the asset, and the rest go to the template, if there is one. A name that both have
// goes to the asset. Without a template, the rest stay with the asset's fields.
void ReadSettings(ClipAsset& asset, Node settings, Reader& reader) {
    for (const char* placement : {"start", "duration", "easeIn", "easeOut", "clipIn"}) {
        settings.Remove(placement);
    }
    const Instance own = Instance::Of(asset);
    Node others = settings;
    for (const FieldInfo* field : own.type->Fields()) {
        others.Remove(field->name);
    }
    if (TimelineBehaviour* behaviour = asset.Template()) {
        reader.ReadFields(Instance::Of(*behaviour), others);
        for (const Node& member : others.AsMap()) {
            settings.Remove(member.Key());
        }
    }
    reader.ReadFields(own, settings);
}

TimelineClip ReadClip(const Node& node, const TypeInfo& type, Reader& reader) {
    TimelineClip clip;
    clip.asset = Reader::ClassOf(node, type).Create<ClipAsset>();
    // Must come before the duration, since the default may depend on the settings, such as the
    // length of an animation.
    ReadSettings(*clip.asset, node, reader);
    clip.start = ReadSeconds(node, "start");
    clip.duration = ReadSeconds(node, "duration", clip.asset->DefaultDuration());
    clip.easeIn = ReadSeconds(node, "easeIn");
    clip.easeOut = ReadSeconds(node, "easeOut");
    clip.clipIn = ReadSeconds(node, "clipIn");
    return clip;
}

/// Two ramps that face each other over one stretch add up to 1.
double Ramp(double elapsed, double length) {
    // Without a length there is no ramp, and the clip has its full weight at once. A quarter of
    // the way gives 0.15625 and three quarters 0.84375.
    const double t = length > 0 ? Clamp(elapsed / length, 0.0, 1.0) : 1;
    return t * t * (3 - 2 * t);
}

}  // namespace

REGISTER_TYPE(Timeline);

float TimelineClip::WeightAt(double time) const {
    // A clip without eases gets 1 even outside its stretch, so the caller must check the range.
    return static_cast<float>(Ramp(time - start, easeIn) * Ramp(End() - time, easeOut));
}

std::shared_ptr<TimelineBehaviour> TimelineTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<TimelineBehaviour>();
}

void TimelineTrack::ReadFrom(const Node& node, Reader& reader) {
    const Instance own = Instance::Of(*this);
    reader.ReadFields(own, node, {"name", "group", "clips"});
    trackName = node.Find("name") ? node.At("name").AsString() : own.type->Name();
    trackGroup = node.Find("group") ? node.At("group").AsString() : "";
    for (const Node& clip : node.At("clips").AsList()) {
        ReportContentErrors([&] { trackClips.push_back(ReadClip(clip, ClipType(), reader)); });
    }
    // Must come before `BlendOverlaps`, which compares neighbours only. Clips with the same start
    // keep their order in content.
    std::ranges::stable_sort(trackClips, {}, &TimelineClip::start);
    BlendOverlaps();
}

void TimelineTrack::BlendOverlaps() {
    // Clips that were written end to end may overlap by rounding, and must keep their own eases.
    constexpr double kLeastOverlap = 1e-6;
    for (size_t i = 1; i < trackClips.size(); ++i) {
        TimelineClip& first = trackClips[i - 1];
        TimelineClip& second = trackClips[i];
        const double overlap = first.End() - second.start;
        // Clips from 0 to 3 and from 2 to 5 get an ease of 1 s each. A clip that ends before its
        // predecessor does keeps its own eases.
        if (overlap > kLeastOverlap && second.End() >= first.End()) {
            first.easeOut = overlap;
            second.easeIn = overlap;
        }
    }
}

void Timeline::ReadFrom(const Node& node, Reader& reader) {
    node.AllowOnly({"$class", "duration", "frameRate", "tracks"});
    for (const Node& track : node.At("tracks").AsList()) {
        ReportContentErrors([&] { ReadTrack(track, reader); });
    }
    // The tracks have already raised `duration` to the latest clip end, which stands if content
    // gives none. A written one replaces it, even if shorter.
    duration = ReadSeconds(node, "duration", duration);
    if (const Node* rate = node.Find("frameRate")) {
        if (rate->AsDouble() <= 0) {
            rate->Fail("the frame rate must be positive");
        }
        frameRate = rate->AsDouble();
    }
}

void Timeline::ReadTrack(const Node& node, Reader& reader) {
    const auto track = Reader::ClassOf(node, TypeOf<TimelineTrack>()).Create<TimelineTrack>();
    track->ReadFrom(node, reader);
    tracks.push_back(track);
    for (const TimelineClip& clip : track->Clips()) {
        duration = std::max(duration, clip.End());
    }
}

void Timeline::CopyFrom(const Asset& source, Copier& /*copier*/) {
    const auto& other = static_cast<const Timeline&>(source);
    duration = other.duration;
    frameRate = other.frameRate;
    // Bindings are kept by track serial, so those made for the source's tracks also fit the copy.
    tracks = other.tracks;
}

}  // namespace engine
