/*
 * Pairs every shot and impact with each of the three facings and hands the list one deferred
 * painting per pair. The picture's path also names it to Painted, which seeds the dice, so a
 * renamed strip gets other random strokes. PaintStrip then runs the effect once per frame along
 * one wide canvas.
 */
#include "effects/effects.h"

#include "effects/strokes.h"

namespace {

constexpr int FrameCount = 3;

// The effects table repeats the frame sizes and the muzzles.
constexpr int ShotFrameSize = 512;
constexpr int ImpactFrameSize = 256;

struct SFacing {
    const char* Name;
    double Degrees; // clockwise from the east, as the units' barrels appear
    QPointF Muzzle;
};

// The western facings are their mirror images.
constexpr SFacing Facings[] = {{"ne", -46, {240, 272}}, {"e", 0, {232, 256}}, {"se", 46, {240, 240}}};

struct SEffect {
    const char* Name;
    void (*Paint)(CCanvas&, double age);
};

constexpr SEffect Shots[] = {{"gunfire", PaintGunfire}, {"cannon", PaintCannonShot}, {"flame", PaintFlame},
                             {"rockets", PaintRockets}, {"arc", PaintArc},           {"hurled", PaintHurledShot},
                             {"strike", PaintStrike}};
constexpr SEffect Impacts[] = {{"impact_dust", PaintDust}, {"impact_blast", PaintBlast}};

void PaintStrip(CCanvas& canvas, const SEffect& effect, double degrees, QPointF origin, int frameSize) {
    for (int frame = 0; frame < FrameCount; ++frame) {
        // setTransform replaces the last frame's turn, and the rotation then acts about the moved
        // origin. The last eastward shot frame starts at x = 2 * 512 + 232 = 1256.
        canvas.Painter.setTransform(QTransform::fromTranslate(frame * frameSize + origin.x(), origin.y()));
        canvas.Painter.rotate(degrees);
        // Ages come out as 0, 0.5 and 1. The divisor must stay a non-zero floating value, so at
        // least two frames are needed.
        effect.Paint(canvas, frame / (FrameCount - 1.0));
    }
}

void AddStrip(CPictureList& pictures, const SEffect& effect, const SFacing& facing, QPointF origin, int frameSize) {
    const QString path = QString("Animations/%1_%2.png").arg(effect.Name, facing.Name);
    const Painting paint = With(PaintStrip, effect, facing.Degrees, origin, frameSize);
    pictures.Add(path, [=] { return Painted(path, paint, {frameSize * FrameCount, frameSize}); });
}

} // namespace

void AddEffects(CPictureList& pictures) {
    for (const SFacing& facing : Facings) {
        for (const SEffect& shot : Shots)
            AddStrip(pictures, shot, facing, facing.Muzzle, ShotFrameSize);
        for (const SEffect& impact : Impacts)
            AddStrip(pictures, impact, facing, QPointF(ImpactFrameSize, ImpactFrameSize) / 2, ImpactFrameSize);
    }
}
