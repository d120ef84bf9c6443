/*
 * Draws an emitter's particles as turned quads over their trails. `Draw` lays down the trails of
 * all particles first, so that no ribbon covers a picture. Quads and trails take place, size and
 * color from the same particle functions, and `Paint` turns the color into a premultiplied one.
 * Quads show the material's texture, else the sprite, else the soft dot; trails use the dot in any
 * case.
 */
#include "engine/particles/particle_emitter.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDotPixels = 64;

Texture& SoftDot() {
    static const auto* dot = new Ref<Texture>(Texture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
             <radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">
               <stop offset="0.45" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
             </radialGradient>
             <circle cx="32" cy="32" r="31" fill="url(#fade)"/>
           </svg>)svg",
        Vector2(kDotPixels)));
    return **dot;
}

/// What every particle of an emitter shows.
struct Picture {
    TextureRegion region;
    Vector2 size;  ///< In its own pixels.
};

/// Sharp at `height` screen pixels.
Picture PictureOf(const Look& look, const Ref<Sprite>& sprite, float height) {
    const Ref<Texture> replaced = look.GetTexture(Properties::mainTex);
    if (sprite && !replaced) {
        return {sprite->Region(height / sprite->PixelSize().y), sprite->PixelSize()};
    }
    Texture& texture = replaced ? *replaced : SoftDot();
    // The scale is screen pixels per picture pixel: 32 pixels on screen from the 64-pixel dot ask
    // for 0.5.
    return {texture.Region(height / texture.Size().y), texture.Size()};
}

Color32 Paint(const Look& look, Color color) {
    Color32 paint = Premultiplied(look.Tint(color));
    if (look.material.GetShading() == Shading::Additive) {
        // Premultiplied blending keeps 1 - alpha of what lies behind, so an alpha of 0 keeps all
        // of it and the color is purely added.
        paint.a = 0;
    }
    return paint;
}

}  // namespace

bool ParticleEmitter::IsDrawnBy(const Camera* camera) const {
    if (particles.empty()) {
        return false;
    }
    const Ref<Canvas> canvas = Canvas::Of(*this);
    // Under a canvas the root canvas picks the cameras, and the renderer's own test is not asked.
    return canvas ? IsShown(*this) && canvas->Root()->IsDrawnBy(camera) : Renderer::IsDrawnBy(camera);
}

void ParticleEmitter::Draw(Painter& painter) {
    const Color fade = Color::White().WithAlpha(CanvasGroup::EffectOn(GetTransform()).alpha);
    for (const Particle& particle : particles) {
        DrawTrail(painter, particle, ColorOf(particle) * fade);
    }
    const Matrix4& world = GetTransform()->WorldMatrix();
    const Look look = LookOf();
    // One picture serves all the particles, so it is made for the largest size they can start
    // with. `sizeOverLife` is not counted in.
    const Picture picture = PictureOf(look, sprite, std::max(size.x, size.y) * painter.PixelsPerUnit(world));
    for (const Particle& particle : particles) {
        const Vector3 middle = WorldPositionOf(particle);
        const Quaternion turn = AngleAxis(particle.rotation, kForward);
        // Size means height, and the width follows the picture: a 128 by 64 picture at size 1 is 2
        // wide.
        const float halfHeight = SizeOf(particle) / 2;
        const Vector3 up = MultiplyVector(world, turn * kUp * halfHeight);
        const Vector3 right =
            MultiplyVector(world, turn * kRight * (halfHeight * picture.size.x / picture.size.y));
        painter.DrawQuad({middle - right - up, middle - right + up, middle + right + up, middle + right - up},
                         picture.region, Paint(look, ColorOf(particle) * fade));
    }
}

// A ribbon that narrows and fades to its tail. A line across the soft dot gives it soft edges.
void ParticleEmitter::DrawTrail(Painter& painter, const Particle& particle, Color color) const {
    // Two points are the least that make a stretch; this also keeps `last` above 0 for the
    // divisions below.
    if (particle.trailLength < 2) {
        return;
    }
    const int last = particle.trailLength - 1;
    // The head is the particle's present place and not the stored point, so the ribbon stays
    // attached between two samples. Indices past either end are clamped, which gives the end
    // points a direction too.
    const auto pointAt = [&](int i) {
        return i <= 0 ? WorldPositionOf(particle) : particle.trail[std::min(i, last)];
    };
    // One buffer serves all calls, so drawing has to stay on one thread.
    static std::vector<uint32_t> indices;
    indices.clear();
    // Each point has two vertices and each stretch two triangles. With three points `last` is 2,
    // and `i` takes 0 and 2: the first stretch joins vertices 0 to 3, the second 2 to 5.
    for (uint32_t i = 0; i < 2u * last; i += 2) {
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
    }
    const TextureRegion region = SoftDot().Region(1);
    const float halfWidth = SizeOf(particle) * trailWidth * std::abs(GetTransform()->WorldScale().y) / 2;
    const std::span<Vertex> vertices = painter.Add({region.texture}, 2 * (last + 1), indices);
    for (int i = 0; i <= last; ++i) {
        // Falls from 1 at the head to 0 at the tail; with `last` at 4, point 1 keeps 0.75 of the
        // width and alpha.
        const float left = 1 - static_cast<float>(i) / last;
        const Vector3 along = pointAt(i - 1) - pointAt(i + 1);
        const Vector3 side = Normalized(Cross(along, GetTransform()->Forward())) * halfWidth * left;
        const Color32 paint = Paint(LookOf(), color.WithAlpha(color.a * left));
        vertices[2 * i] = {pointAt(i) - side, region.Map({0, 0.5f}), paint};
        vertices[2 * i + 1] = {pointAt(i) + side, region.Map({1, 0.5f}), paint};
    }
}

}  // namespace engine
