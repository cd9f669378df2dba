/*
 * Draws the interface art in code and hands it over as named pieces. Shapes are functions
 * returning the signed distance to an edge, negative inside; small helpers combine them, and a
 * canvas paints them layer by layer. Most icons pass coloured shapes through Icon, which gives
 * them one shadow, outline and lighting, while panels, buttons, bars and backgrounds paint their
 * own layers from back to front. DrawGameArt runs the drawing functions and pairs each canvas with
 * a name and a slicing border. InstallGameArt registers that function together with the clip list,
 * so the clip frames and their description both come from GameClips.
 */
#include "art/UiArt.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace vm {
namespace {

using namespace shapes;

// Side of the square icon canvas in texels. The drawings use literal coordinates laid out for 96,
// with y growing downwards, so changing this number alone resizes the canvas but not the art on
// it.
constexpr int kIcon = 96;
constexpr Vec2 kC{48.0f, 48.0f};
constexpr Color kInk = Rgb(0x2a1c22);  // the one outline colour of every icon

// The factor is the share of brightness kept, so a smaller k is darker: 0.6 keeps 60% of each
// channel. Alpha is left alone.
Color Darker(Color c, float k) {
    return {c.x * k, c.y * k, c.z * k, c.w};
}
// Here k runs the other way from Darker: 0 returns the colour unchanged and 1 gives white. The
// white carries the colour's own alpha, so the mix never changes the opacity.
Color Lighter(Color c, float k) {
    return glm::mix(c, Color(1, 1, 1, c.w), k);
}
Color WithAlpha(Color c, float a) {
    return {c.x, c.y, c.z, a};
}

// One coloured shape. Its role depends on the list it is passed in: a part is shaded and shapes
// the outline and shadow, a detail is painted flat and affects neither.
struct Part {
    Shape shape;
    Color color;
};

// Merges the shapes into one silhouette and ignores their colours. The list must hold at least one
// part, because front() on an empty vector is undefined.
Shape UnionAll(const std::vector<Part>& parts) {
    Shape all = parts.front().shape;
    for (std::size_t i = 1; i < parts.size(); ++i) all = Union(all, parts[i].shape);
    return all;
}

// The house style: drop shadow, ink outline around the whole silhouette, top-lit gradient
// parts, then flat details on top.
VectorCanvas Icon(const std::vector<Part>& parts, const std::vector<Part>& details = {},
                  int size = kIcon) {
    // Only the canvas and the end of the gradient follow the size argument; the shapes keep their
    // own coordinates, so another size needs shapes laid out for it.
    VectorCanvas c(size, size);
    // Outlining the union rather than each part keeps ink off the inner seams, so overlapping
    // parts read as one object.
    const Shape all = UnionAll(parts);
    // The shadow goes down first, so the ink hides all but its lower rim. For a circle ending at y
    // 84, as in Coin, the ink ends at 87.5 and the shadow at 84 + 3 + 3.5 = 90.5, which leaves 3
    // texels showing below.
    c.Fill(Offset(Grow(all, 3.0f), {0.0f, 3.5f}), Color(0, 0, 0, 0.28f));
    c.Fill(Grow(all, 3.5f), kInk);
    // The gradient runs over the canvas height, not over each part, so light falls evenly on the
    // whole icon and two overlapping parts of one colour join without a visible step. Later parts
    // cover earlier ones, so the list order is the stacking order.
    for (const Part& p : parts)
        c.FillGradient(p.shape, Lighter(p.color, 0.35f), Darker(p.color, 0.82f), 8.0f,
                       float(size) - 8.0f);
    // Details come after every part, so they can't be hidden by one. They add nothing to the
    // silhouette: a detail that sticks out past the parts gets no ink behind it.
    for (const Part& d : details) c.Fill(d.shape, d.color);
    return c;
}

// Palette shared by several icons. The last two are translucent white and dark overlays, meant to
// be laid over any base colour as highlights and creases.
const Color kGold = Rgb(0xf7c53c);
const Color kGoldDark = Rgb(0xc98e17);
const Color kSteel = Rgb(0xcfd8e3);
const Color kWood = Rgb(0xa86a3a);
const Color kShine = Color(1, 1, 1, 0.55f);
const Color kShade = Color(0.16f, 0.1f, 0.12f, 0.45f);

VectorCanvas Coin() {
    return Icon({{Circle(kC, 36), kGold}}, {{Outline(Circle(kC, 26), 2.5f), kGoldDark},
                                            {Star(kC, 16, 7), kGoldDark},
                                            {Segment({28, 34}, {36, 26}, 3.5f), kShine}});
}

VectorCanvas Key() {
    // The hole is cut before the shaft is added. The ring spans x 9 to 47 and its hole x 20 to 36,
    // while the shaft starts at 62 - 24 = 38: it overlaps the ring's metal but stays out of the
    // hole.
    const Shape ring = Subtract(Circle({28, 48}, 19), Circle({28, 48}, 8));
    return Icon({{ring, kGold},
                 {RoundedRect({62, 48}, {24, 6.5f}, 3), kGold},
                 {RoundedRect({74, 60}, {4, 8}, 2), kGold},
                 {RoundedRect({84, 58}, {4, 6}, 2), kGold}},
                {{Segment({20, 38}, {28, 33}, 3), kShine}});
}

VectorCanvas ScrollArt() {
    const Color paper = Rgb(0xf0dba8), roll = Rgb(0xd4ac6a), ink = WithAlpha(Rgb(0x7a5330), 0.7f);
    // The rolls are centred on the paper's top and bottom edges (48 - 28 = 20 and 48 + 28 = 76)
    // and listed after it, so they cover its ends. They are also 8 texels wider on each side.
    return Icon({{RoundedRect(kC, {25, 28}, 4), paper},
                 {RoundedRect({48, 20}, {33, 7.5f}, 7.5f), roll},
                 {RoundedRect({48, 76}, {33, 7.5f}, 7.5f), roll}},
                {{Segment({34, 38}, {62, 38}, 2), ink},
                 {Segment({34, 48}, {62, 48}, 2), ink},
                 {Segment({34, 58}, {54, 58}, 2), ink}});
}

VectorCanvas Gem() {
    const Color blue = Rgb(0x58cfff), facet = Color(1, 1, 1, 0.4f);
    return Icon({{Polygon({{20, 36}, {34, 18}, {62, 18}, {76, 36}, {48, 82}}), blue}},
                {{Segment({20, 36}, {76, 36}, 1.5f), facet},
                 {Segment({38, 36}, {48, 80}, 1.5f), facet},
                 {Segment({58, 36}, {48, 80}, 1.5f), facet},
                 {Polygon({{34, 20}, {44, 20}, {38, 34}, {26, 34}}), kShine}});
}

VectorCanvas Heart(Color color = Rgb(0xff4d5e)) {
    // The triangle's top corners lie on the circles, which is what makes the sides run on without
    // a notch. At y 45, 7 below the circle centres, the left circle's edge is at 34 - sqrt(17² -
    // 7²), about 18.5, and the right one mirrors it at 77.5. Moving or resizing a circle means
    // recomputing these corners.
    return Icon({{Union(Union(Circle({34, 38}, 17), Circle({62, 38}, 17)),
                        Polygon({{18.5f, 45}, {77.5f, 45}, {48, 80}})),
                  color}},
                {{Segment({28, 32}, {34, 28}, 3.5f), kShine}});
}

VectorCanvas Sword() {
    // The blade comes first so that the guard, spanning y 58.5 to 67.5, covers its flat lower end
    // at y 60. The grip and pommel then stack over one another below.
    return Icon({{Polygon({{48, 8}, {55, 18}, {55, 60}, {41, 60}, {41, 18}}), kSteel},
                 {RoundedRect({48, 63}, {19, 4.5f}, 3), kGold},
                 {RoundedRect({48, 76}, {4.5f, 9}, 2), Rgb(0x7a4b2a)},
                 {Circle({48, 88}, 5), kGold}},
                {{Segment({48, 16}, {48, 56}, 1.5f), Color(1, 1, 1, 0.6f)}});
}

VectorCanvas Boot() {
    return Icon(
        {{Polygon({{28, 12}, {56, 12}, {56, 52}, {78, 60}, {82, 80}, {26, 80}}), Rgb(0x9c6238)},
         {RoundedRect({54, 82}, {28, 4}, 2), Rgb(0x5b3a22)}},
        {{Segment({30, 24}, {54, 24}, 3), Color(1, 1, 1, 0.35f)},
         {Segment({66, 56}, {74, 48}, 3), kShine}});
}

VectorCanvas Skull(Color bone = Rgb(0xf1ead8)) {
    const Color hole = Rgb(0x3b2a30);
    // Cranium and jaw are separate overlapping parts of one colour, and the shared gradient makes
    // them read as a single bone. The short lines at the bottom split the jaw into teeth.
    return Icon({{Circle({48, 42}, 27), bone}, {RoundedRect({48, 68}, {15, 11}, 4), bone}},
                {{Circle({37, 44}, 7.5f), hole},
                 {Circle({59, 44}, 7.5f), hole},
                 {Polygon({{48, 52}, {43, 61}, {53, 61}}), hole},
                 {Segment({42, 70}, {42, 78}, 1.5f), hole},
                 {Segment({48, 70}, {48, 78}, 1.5f), hole},
                 {Segment({54, 70}, {54, 78}, 1.5f), hole}});
}

VectorCanvas Door() {
    const Color plank = Darker(kWood, 0.6f);
    // The circle's radius equals the rectangle's half-width, 25, and its centre is at the
    // rectangle's top edge (62 - 22 = 40), so the arch runs straight into the sides.
    return Icon({{Union(Circle({48, 40}, 25), RoundedRect({48, 62}, {25, 22}, 2)), kWood}},
                {{Segment({40, 20}, {40, 82}, 1.5f), plank},
                 {Segment({56, 20}, {56, 82}, 1.5f), plank},
                 {Circle({62, 58}, 4), kGold}});
}

VectorCanvas Chest() {
    // The lid is listed after the body and ends at y 49, over the body's top at 42. The dark gold
    // band covers y 45 to 51 and so hides that seam, with the lock plate painted over the band.
    return Icon({{RoundedRect({48, 62}, {33, 20}, 4), kWood},
                 {RoundedRect({48, 36}, {33, 13}, 11), Lighter(kWood, 0.1f)}},
                {{RoundedRect({48, 48}, {34, 3}, 1), kGoldDark},
                 {RoundedRect({48, 52}, {6.5f, 9}, 2), kGold},
                 {Circle({48, 52}, 2), kInk}});
}

VectorCanvas Spikes() {
    // The three triangles overlap slightly at the bottom and end at y 70, below the slab's top
    // edge at 68, so the slab listed after them covers their bases.
    Shape spikes = Polygon({{14, 70}, {26, 20}, {38, 70}});
    spikes = Union(spikes, Polygon({{34, 70}, {48, 12}, {62, 70}}));
    spikes = Union(spikes, Polygon({{58, 70}, {70, 20}, {82, 70}}));
    return Icon({{spikes, kSteel}, {RoundedRect({48, 76}, {38, 8}, 3), Rgb(0x6d6a78)}},
                {{Segment({26, 26}, {30, 46}, 1.5f), kShine},
                 {Segment({48, 18}, {52, 40}, 1.5f), kShine},
                 {Segment({70, 26}, {74, 46}, 1.5f), kShine}});
}

VectorCanvas CoinStack() {
    return Icon({{Circle({34, 58}, 24), kGold}, {Circle({62, 42}, 24), kGold}},
                {{Outline(Circle({34, 58}, 16), 2), kGoldDark},
                 {Outline(Circle({62, 42}, 16), 2), kGoldDark},
                 {Segment({52, 30}, {58, 24}, 3), kShine}});
}

VectorCanvas Bolt(Color color = Rgb(0xffd54a)) {
    return Icon(
        {{Polygon({{56, 8}, {22, 54}, {44, 54}, {36, 88}, {74, 38}, {52, 38}, {64, 8}}), color}},
        {{Segment({54, 14}, {40, 34}, 2), kShine}});
}

VectorCanvas Spear() {
    // The head is listed after the shaft, so it covers the shaft's upper end.
    return Icon({{Segment({18, 80}, {64, 34}, 4.5f), kWood},
                 {Polygon({{58, 26}, {86, 10}, {70, 38}}), kSteel}},
                {{Segment({62, 28}, {80, 16}, 1.5f), kShine}});
}

VectorCanvas Crown() {
    return Icon(
        {{Polygon({{14, 72}, {16, 28}, {32, 48}, {48, 20}, {64, 48}, {80, 28}, {82, 72}}), kGold}},
        {{Circle({32, 62}, 5), Rgb(0xff4d5e)},
         {Circle({48, 60}, 6), Rgb(0x58cfff)},
         {Circle({64, 62}, 5), Rgb(0x6ad26a)},
         {Segment({20, 68}, {76, 68}, 1.5f), kGoldDark}});
}

VectorCanvas Clover() {
    const Color green = Rgb(0x4fbf54);
    // The leaves overlap their neighbours but leave the centre open: (48, 48) is about 17 from the
    // upper two centres and 15.6 from the lower two, beyond the radius of 15.
    Shape leaves = Circle({36, 36}, 15);
    leaves = Union(leaves, Circle({60, 36}, 15));
    leaves = Union(leaves, Circle({36, 58}, 15));
    leaves = Union(leaves, Circle({60, 58}, 15));
    // The stem is listed first so the leaves lie over it. It starts at the canvas centre and shows
    // through the gap between them, so the clover has no hole there.
    return Icon({{Segment({48, 48}, {62, 86}, 4), Darker(green, 0.8f)}, {leaves, green}},
                {{Segment({30, 30}, {36, 26}, 3), kShine}});
}

VectorCanvas ArrowUp() {
    return Icon({{Polygon({{48, 10}, {82, 46}, {61, 46}, {61, 86}, {35, 86}, {35, 46}, {14, 46}}),
                  Rgb(0xff7a3d)}},
                {{Segment({46, 18}, {26, 40}, 2.5f), kShine}});
}

VectorCanvas Burst() {
    // Both stars share the centre and the last argument, so the pale inner star lines up with the
    // points of the outer one.
    return Icon({{Star(kC, 42, 22, 8), Rgb(0xff8a3d)}}, {{Star(kC, 22, 11, 8), Rgb(0xffe27a)}});
}

VectorCanvas PlayBadge() {
    return Icon({{RoundedRect(kC, {38, 28}, 11), Rgb(0xff5252)}},
                {{Polygon({{40, 33}, {40, 63}, {64, 48}}), colors::kWhite}});
}

VectorCanvas Checklist(Color paper = Rgb(0xf4efe4)) {
    const Color tick = Rgb(0x3fae49), line = Rgb(0x9a8f86);
    // The clip at the top is a separate part listed after the sheet, so it overlaps the sheet's
    // upper edge and shares the outline. Each tick is two strokes meeting at a common point.
    return Icon({{RoundedRect({48, 52}, {29, 35}, 6), paper},
                 {RoundedRect({48, 18}, {13, 7}, 3), Rgb(0x9ea7ad)}},
                {{Segment({28, 40}, {34, 46}, 3), tick},
                 {Segment({34, 46}, {44, 34}, 3), tick},
                 {Segment({52, 41}, {66, 41}, 2.5f), line},
                 {Segment({28, 64}, {34, 70}, 3), tick},
                 {Segment({34, 70}, {44, 58}, 3), tick},
                 {Segment({52, 65}, {66, 65}, 2.5f), line}});
}

VectorCanvas Splash() {
    const Color water = Rgb(0x6fd0ff);
    // The cut-out is shifted up and to the right by about 11.3 texels. Since 31 + 11.3 is more
    // than 38, it breaks through the rim on that side and leaves an open crescent, about 18 texels
    // thick at the lower left.
    return Icon({{Subtract(Circle(kC, 38), Circle({56, 40}, 31)), water},
                 {Circle({70, 68}, 6), water},
                 {Circle({80, 52}, 4), water}},
                {{Segment({20, 50}, {24, 34}, 2.5f), kShine}});
}

VectorCanvas Berserk() {
    const Color face = Rgb(0xe53935), dark = Rgb(0x3b1416);
    return Icon({{Circle(kC, 36), face}},
                {{Polygon({{26, 36}, {44, 44}, {42, 50}, {28, 46}}), dark},
                 {Polygon({{70, 36}, {52, 44}, {54, 50}, {68, 46}}), dark},
                 {RoundedRect({48, 66}, {14, 5}, 3), dark},
                 {Segment({30, 26}, {40, 20}, 3), kShine}});
}

VectorCanvas Earthquake() {
    const Color ground = Rgb(0x9a6b45), dark = Rgb(0x3b2a22);
    return Icon(
        {{RoundedRect({48, 66}, {38, 18}, 4), ground},
         {Polygon({{22, 30}, {32, 24}, {36, 34}, {26, 38}}), Rgb(0x8a8a96)},
         {Polygon({{62, 20}, {74, 16}, {76, 28}, {66, 30}}), Rgb(0x8a8a96)}},
        {{Polygon({{44, 48}, {54, 48}, {46, 62}, {56, 62}, {42, 84}, {46, 66}, {38, 66}}), dark}});
}

VectorCanvas House() {
    return Icon({{Polygon({{12, 46}, {48, 14}, {84, 46}}), Rgb(0xe2574c)},
                 {RoundedRect({48, 64}, {27, 22}, 2), Rgb(0xf0dba8)}},
                {{RoundedRect({48, 72}, {8, 14}, 2), kWood}, {Circle({52, 72}, 1.8f), kGold}});
}

VectorCanvas Shield() {
    const Color blue = Rgb(0x4a8fe0);
    // The translucent white polygon covers only the right of the centre line, which makes the
    // shield look folded along x 48. The star is painted after it so its gold isn't tinted.
    return Icon({{Polygon({{18, 16}, {78, 16}, {78, 44}, {48, 86}, {18, 44}}), blue}},
                {{Polygon({{48, 22}, {70, 22}, {70, 44}, {48, 76}}), Color(1, 1, 1, 0.25f)},
                 {Star({48, 44}, 14, 6), kGold}});
}

VectorCanvas Map() {
    const Color paper = Rgb(0xf0dba8), road = Rgb(0xe2574c);
    // The creases run between polygon corners with the same x, 36 and 60, where the zigzag edge
    // turns. Move a corner and its crease has to follow.
    return Icon(
        {{Polygon({{12, 22}, {36, 14}, {60, 22}, {84, 14}, {84, 74}, {60, 82}, {36, 74}, {12, 82}}),
          paper}},
        {{Segment({36, 14}, {36, 74}, 1.5f), kShade},
         {Segment({60, 22}, {60, 82}, 1.5f), kShade},
         {Segment({22, 66}, {40, 50}, 2.5f), road},
         {Segment({40, 50}, {56, 56}, 2.5f), road},
         {Segment({56, 56}, {70, 34}, 2.5f), road},
         {Circle({70, 32}, 5), road}});
}

VectorCanvas Bag() {
    const Color bag = Rgb(0x8e5bd6);
    // The handle is a ring with its lower part cut away from y 36 down. The cut starts 4 texels
    // below the bag's top edge at 32, so the handle's ends overlap the bag instead of floating
    // above it.
    return Icon({{RoundedRect({48, 58}, {32, 26}, 8), bag},
                 {Subtract(Outline(Circle({48, 32}, 15), 4), RoundedRect({48, 44}, {20, 8}, 0)),
                  Darker(bag, 0.8f)}},
                {{Circle({48, 58}, 9), kGold}, {Segment({24, 44}, {30, 40}, 3), kShine}});
}

Shape GearShape() {
    Shape gear = Circle(kC, 28);
    for (int i = 0; i < 8; ++i) {
        // Eight teeth at steps of 45 degrees. For i = 1 the direction is (0.707, 0.707), and the
        // tooth runs from about (62, 62) to (73, 73).
        const float a = float(i) * std::numbers::pi_v<float> / 4.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // A tooth starts 20 texels from the centre, inside the disc of radius 28, so it is always
        // joined to the body, and its far end point is 8 texels past the rim.
        gear = Union(gear, Segment(kC + dir * 20.0f, kC + dir * 36.0f, 7));
    }
    // The hole is cut last, after the teeth are merged, so no tooth can fill part of it again.
    return Subtract(gear, Circle(kC, 11));
}

VectorCanvas Gear() {
    return Icon({{GearShape(), Rgb(0xa7b1ba)}});
}

VectorCanvas PauseIcon() {
    return Icon({{RoundedRect({34, 48}, {9, 30}, 4), colors::kWhite},
                 {RoundedRect({62, 48}, {9, 30}, 4), colors::kWhite}});
}

VectorCanvas Lock() {
    const Color metal = Rgb(0xb9a36b);
    // The shackle's ring is cut off from y 42 down, exactly where the body begins (62 - 20 = 42),
    // so the two meet without a gap. The body is listed second and covers the join.
    return Icon({{Subtract(Outline(Circle({48, 40}, 15), 4.5f), RoundedRect({48, 56}, {24, 14}, 0)),
                  kSteel},
                 {RoundedRect({48, 62}, {25, 20}, 5), metal}},
                {{Circle({48, 58}, 5), kInk}, {RoundedRect({48, 66}, {2, 6}, 1), kInk}});
}

VectorCanvas Close() {
    const Shape x = Union(Segment({34, 34}, {62, 62}, 5), Segment({62, 34}, {34, 62}, 5));
    return Icon({{Circle(kC, 34), Rgb(0xff5a4f)}}, {{x, colors::kWhite}});
}

VectorCanvas Check() {
    return Icon(
        {{Union(Segment({20, 50}, {40, 70}, 8), Segment({40, 70}, {78, 26}, 8)), Rgb(0x5cc94a)}});
}

VectorCanvas CheckBox() {
    return Icon({{RoundedRect(kC, {34, 34}, 10), Rgb(0xf6ead2)}});
}

VectorCanvas Arrow() {
    return Icon({{Polygon({{16, 36}, {50, 36}, {50, 16}, {84, 48}, {50, 80}, {50, 60}, {16, 60}}),
                  colors::kWhite}});
}

VectorCanvas Speaker() {
    // The sound waves are rings clipped by a rectangle that keeps only their right side: x from 62
    // for the inner ring and from 72 for the outer one. Measured on circles of radius 20 and 34
    // around x 46, that leaves arcs of about 37 and 40 degrees each way, so the two look parallel.
    const Color w = colors::kWhite;
    return Icon(
        {{Polygon({{14, 36}, {30, 36}, {50, 18}, {50, 78}, {30, 60}, {14, 60}}), w},
         {Intersect(Outline(Circle({46, 48}, 20), 3.5f), RoundedRect({80, 48}, {18, 40}, 0)), w},
         {Intersect(Outline(Circle({46, 48}, 34), 3.5f), RoundedRect({90, 48}, {18, 40}, 0)), w}});
}

VectorCanvas Note() {
    const Color w = colors::kWhite;
    // The slanted beam is fitted to the stems: its ends are their outer edges, x 39 and 81, and
    // its upper corners are at the stems' tops, y 16 and 8. Shift a stem and the beam needs the
    // same change.
    return Icon({{Circle({32, 72}, 12), w},
                 {Circle({68, 64}, 12), w},
                 {RoundedRect({42, 44}, {3, 28}, 1), w},
                 {RoundedRect({78, 36}, {3, 28}, 1), w},
                 {Polygon({{39, 16}, {81, 8}, {81, 22}, {39, 30}}), w}});
}

VectorCanvas Vibration() {
    const Color w = colors::kWhite;
    // The two chevrons mirror each other about x 48 (14 with 82, 20 with 76). As a part rather
    // than a detail, they get the same ink outline as the phone.
    const Shape waves =
        Union(Union(Segment({14, 36}, {20, 48}, 3), Segment({20, 48}, {14, 60}, 3)),
              Union(Segment({82, 36}, {76, 48}, 3), Segment({76, 48}, {82, 60}, 3)));
    return Icon({{RoundedRect(kC, {17, 32}, 6), w}, {waves, w}},
                {{RoundedRect({48, 44}, {11, 22}, 2), Rgb(0x6d6a78)}});
}

VectorCanvas Finger() {
    const Color skin = Rgb(0xffd2a8);
    return Icon(
        {{RoundedRect({40, 34}, {8, 24}, 8), skin}, {RoundedRect({52, 66}, {24, 20}, 12), skin}},
        {{Segment({58, 52}, {58, 60}, 1.5f), kShade}, {Segment({68, 52}, {68, 60}, 1.5f), kShade}});
}

VectorCanvas StarArt(Color color) {
    return Icon({{Star(kC, 42, 19), color}}, {{Segment({34, 30}, {42, 22}, 3), kShine}});
}

VectorCanvas CircleArt(bool ring) {
    // Painted directly instead of through Icon, so neither version has ink, shadow or gradient.
    VectorCanvas c(kIcon, kIcon);
    c.Fill(ring ? Outline(Circle(kC, 42), 5) : Circle(kC, 46), colors::kWhite);
    return c;
}

// Rounded panel for slicing: 96x96, the corners in the 34-texel border.
VectorCanvas PanelArt(Color fill, Color edge) {
    VectorCanvas c(kIcon, kIcon);
    // The corner curves must end inside the slicing border given in DrawGameArt, or stretching
    // would distort them. The edge rectangle starts at 48 - 44 = 4 and its corner ends at 4 + 26 =
    // 30; the inner one ends at 9 + 22 = 31. Both are below 34.
    c.Fill(Offset(RoundedRect(kC, {44, 43}, 26), {0, 2}), Color(0, 0, 0, 0.3f));
    c.Fill(RoundedRect(kC, {44, 43}, 26), edge);
    // Five texels smaller on each side than the edge rectangle, which leaves a frame of that width
    // in the edge colour.
    c.FillGradient(RoundedRect(kC, {39, 38}, 22), Lighter(fill, 0.15f), fill, 8, 88);
    return c;
}

// A raised button: a darker lip below the face. Sliced with a 30-texel border.
VectorCanvas ButtonArt(Color face) {
    VectorCanvas c(kIcon, kIcon);
    c.Fill(RoundedRect({48, 50}, {45, 43}, 24), kInk);
    // The lip must be painted before the face. It reaches down to y 90 and the face only to 81, so
    // 9 texels of the darker colour stay visible below, inside the ink that ends at 93.
    c.Fill(RoundedRect({48, 53}, {41, 37}, 20), Darker(face, 0.7f));
    c.FillGradient(RoundedRect({48, 46}, {41, 35}, 20), Lighter(face, 0.3f), face, 12, 80);
    c.Fill(RoundedRect({48, 24}, {30, 4}, 4), Color(1, 1, 1, 0.35f));
    return c;
}

VectorCanvas BarArt(bool back) {
    VectorCanvas c(kIcon, 40);
    if (back) {
        // The radius equals the half-height in both the rim and the trough, so the ends are half
        // circles.
        c.Fill(RoundedRect({48, 20}, {46, 18}, 18), kInk);
        c.Fill(RoundedRect({48, 21}, {42, 14}, 14), Rgb(0x4a3d52));
    } else {
        // The fill has the size and radius of the trough in the back piece (42 by 14, radius 14).
        // Change one and the other has to change too, or the fill no longer matches its trough.
        c.Fill(RoundedRect({48, 20}, {42, 14}, 14), colors::kWhite);
        c.Fill(RoundedRect({48, 14}, {36, 4}, 4), Color(1, 1, 1, 0.5f));
    }
    return c;
}

VectorCanvas JoystickArt(bool knob) {
    // Twice the icon size, so the centre is (96, 96) and the largest circle, radius 92, leaves 4
    // texels of margin.
    VectorCanvas c(kIcon * 2, kIcon * 2);
    const Vec2 center{96, 96};
    if (knob) {
        // The knob's dark disc is 6 texels larger than the light one above it and shows as a soft
        // rim. Both are translucent, so what lies behind the stick stays faintly visible.
        c.Fill(Circle(center, 60), Color(0.1f, 0.1f, 0.12f, 0.5f));
        c.FillGradient(Circle(center, 54), Color(1, 1, 1, 0.95f), Color(0.8f, 0.82f, 0.86f, 0.95f),
                       40, 150);
    } else {
        c.Fill(Circle(center, 92), Color(0.1f, 0.1f, 0.12f, 0.35f));
        c.Fill(Outline(Circle(center, 88), 4), Color(1, 1, 1, 0.6f));
    }
    return c;
}

// ---- equipment slots

VectorCanvas Armor() {
    const Color plate = Rgb(0x9fb3c8);
    // The outline is one polygon that goes round the neck, shoulders, armholes and hem, so its
    // corners must stay in order; swapping two would make the edge cross itself.
    return Icon({{Polygon({{22, 20},
                           {38, 14},
                           {48, 22},
                           {58, 14},
                           {74, 20},
                           {84, 40},
                           {72, 46},
                           {70, 82},
                           {26, 82},
                           {24, 46},
                           {12, 40}}),
                  plate}},
                {{Segment({48, 26}, {48, 76}, 1.5f), kShade},
                 {Segment({34, 56}, {62, 56}, 1.5f), kShade},
                 {Circle({48, 40}, 6), kGold},
                 {Segment({30, 28}, {38, 22}, 3), kShine}});
}

// An unfilled equipment slot: a faint dashed frame round a plus, drawn without the outline so it
// reads as "nothing here" beside the real items.
VectorCanvas EmptySlot() {
    VectorCanvas c(kIcon, kIcon);
    const Color line = Color(1, 1, 1, 0.45f);
    for (int i = 0; i < 4; ++i) {
        // The dashes start at 18, 34, 50 and 66 and are 10 long with 6 between their end points.
        // The same numbers serve as x on the top and bottom sides and as y on the left and right
        // ones.
        const float a = 18.0f + float(i) * 16.0f, b = a + 10.0f;
        c.Fill(Segment({a, 12}, {b, 12}, 2.5f), line);
        c.Fill(Segment({a, 84}, {b, 84}, 2.5f), line);
        c.Fill(Segment({12, a}, {12, b}, 2.5f), line);
        c.Fill(Segment({84, a}, {84, b}, 2.5f), line);
    }
    // The strokes are merged before painting because the colour is translucent. Painted one after
    // the other, their crossing would get the colour twice and reach about 0.70 opacity instead of
    // 0.45.
    c.Fill(Union(Segment({48, 34}, {48, 62}, 4), Segment({34, 48}, {62, 48}, 4)), line);
    return c;
}

// ---- toggles and badges

// A pill for slicing (24-texel ends): green when on, slate when off.
VectorCanvas ToggleTrack(bool on) {
    VectorCanvas c(kIcon, 48);
    const Color face = on ? Rgb(0x5cc94a) : Rgb(0x6d6a78);
    // The ends are half circles that finish exactly at the 24-texel border: 2 + 22 for the ink and
    // 6 + 18 for the face. Stretching therefore only touches the straight middle.
    c.Fill(RoundedRect({48, 24}, {46, 22}, 22), kInk);
    // Dark at the top and light at the bottom, the reverse of the buttons, so the track looks
    // sunken rather than raised.
    c.FillGradient(RoundedRect({48, 24}, {42, 18}, 18), Darker(face, 0.75f), Lighter(face, 0.15f),
                   6, 42);
    return c;
}

VectorCanvas ToggleKnob() {
    VectorCanvas c(64, 64);
    const Vec2 m{32, 32};
    // With the 3-texel offset the shadow ends at y 32 + 27 + 3 = 62, just inside the 64-texel
    // canvas.
    c.Fill(Offset(Circle(m, 27), {0, 3}), Color(0, 0, 0, 0.3f));
    c.Fill(Circle(m, 27), kInk);
    c.FillGradient(Circle(m, 24), colors::kWhite, Rgb(0xd8dce3), 8, 56);
    c.Fill(Segment({22, 20}, {30, 15}, 3), Color(1, 1, 1, 0.8f));
    return c;
}

VectorCanvas BadgeDot() {
    VectorCanvas c(40, 40);
    const Vec2 m{20, 20};
    // A white disc 4 texels larger than the red one gives the badge a light rim in place of the
    // ink outline.
    c.Fill(Circle(m, 18), colors::kWhite);
    c.FillGradient(Circle(m, 14), Rgb(0xff6b5e), Rgb(0xd8281c), 6, 34);
    c.Fill(Segment({14, 14}, {18, 11}, 2), kShine);
    return c;
}

// ---- the level map

// Parchment under the map's path: a warm gradient with faint hills, woods and a river, drawn
// small and stretched over the screen (nothing in it has a hard edge worth the texels).
VectorCanvas MapBackground() {
    const int w = 216, h = 384;
    VectorCanvas c(w, h);
    // A shape that returns -1 everywhere counts every point as inside, so this fills the whole
    // canvas. It must come first, as the tints below are translucent and need the parchment under
    // them.
    c.FillGradient([](Vec2) { return -1.0f; }, Rgb(0xe9d3a1), Rgb(0xcfae74), 0, float(h));
    // Alpha is what makes these read as stains on the paper. Overlapping fills would build up to
    // darker patches, so the hills are kept apart and the trees stand more than two radii (18
    // texels) from each other.
    const Color hill = WithAlpha(Rgb(0x8fa35a), 0.35f), wood = WithAlpha(Rgb(0x5f7a3a), 0.4f);
    const Color water = WithAlpha(Rgb(0x6fa7c9), 0.45f), ink = WithAlpha(Rgb(0x7a5330), 0.25f);
    c.Fill(Circle({30, 90}, 46), hill);
    c.Fill(Circle({190, 200}, 52), hill);
    c.Fill(Circle({40, 320}, 50), hill);
    for (Vec2 t : {Vec2{160, 60}, Vec2{176, 74}, Vec2{150, 80}, Vec2{26, 220}, Vec2{44, 236},
                   Vec2{180, 330}, Vec2{196, 344}})
        c.Fill(Circle(t, 9), wood);
    // The river's three stretches are merged into one shape so the bends aren't painted twice and
    // darkened. It enters at x 216 and leaves at x 0, the canvas edges, so no end of it shows.
    c.Fill(Union(Union(Segment({216, 120}, {150, 150}, 7), Segment({150, 150}, {120, 230}, 7)),
                 Segment({120, 230}, {0, 270}, 7)),
           water);
    // a compass rose in the corner and a worn edge
    c.Fill(Star({188, 26}, 16, 5, 4), ink);
    c.Fill(Outline(RoundedRect({108, 192}, {104, 188}, 10), 3), ink);
    return c;
}

// The level buttons: round, with the centre left clear for the level's number.
VectorCanvas LevelButton(Color face, bool boss = false) {
    VectorCanvas c(kIcon, kIcon);
    // The horns have to join the body here, before the shadow and ink are made from it, so that
    // the outline runs round them as well.
    Shape body = Circle({48, 50}, 36);
    if (boss)  // horns
        body = Union(body, Union(Polygon({{18, 34}, {10, 6}, {34, 22}}),
                                 Polygon({{78, 34}, {86, 6}, {62, 22}})));
    c.Fill(Offset(Grow(body, 3.0f), {0, 4}), Color(0, 0, 0, 0.3f));
    c.Fill(Grow(body, 3.5f), kInk);
    c.Fill(body, Darker(face, 0.7f));
    // The face is a smaller disc set 4 texels higher than the body. Their tops meet at y 14, while
    // the face ends at 78 and the body at 86, which leaves an 8-texel lip of the darker colour at
    // the bottom.
    c.FillGradient(Circle({48, 46}, 32), Lighter(face, 0.35f), face, 14, 78);
    if (boss)
        c.FillGradient(Intersect(body, RoundedRect({48, 18}, {40, 18}, 0)), Rgb(0xf1ead8),
                       Rgb(0xc9bfa8), 4, 30);
    c.Fill(Segment({30, 30}, {40, 22}, 3.5f), kShine);
    return c;
}

// The "you are here" pin above the next level.
VectorCanvas LevelMarker() {
    const Color red = Rgb(0xff5a4f);
    // As in Heart, the triangle starts on the circle's edge. At y 48, 12 below the centre, the
    // circle is sqrt(26² - 12²), about 23, wide each way, hence the corners at x 25 and 71.
    return Icon({{Union(Circle({48, 36}, 26), Polygon({{25, 48}, {71, 48}, {48, 88}})), red}},
                {{Circle({48, 36}, 11), colors::kWhite}, {Segment({32, 26}, {40, 18}, 3), kShine}});
}

// ---- results, quests and banners

// Sixteen white beams fading out from the centre (tinted and turned by the screen).
VectorCanvas Rays() {
    // Ten discs, with radii from 126 down to 18, each clip the beams and add 0.11 of white. A
    // point near the centre lies in all ten and reaches 1 - 0.89^10, about 0.69 opacity; one near
    // the rim gets a single layer.
    const int size = 256;
    VectorCanvas c(size, size);
    const Vec2 m{128, 128};
    const float tau = 2.0f * std::numbers::pi_v<float>;
    constexpr int kBeams = 16;
    // Distance to the nearest beam, in texels along the arc (negative inside one).
    const Shape beams = [m, tau](Vec2 p) {
        const Vec2 d = p - m;
        const float r = glm::length(d);
        const float sector = tau / kBeams;
        // atan2 returns values from -pi to pi, so a full turn is added to keep the angle positive.
        // Otherwise fmod would give negative remainders for half the circle and the beams there
        // would be misplaced.
        const float a = std::atan2(d.y, d.x) + tau;
        // Angular distance from the middle of the 22.5-degree sector the point falls in, between 0
        // and half a sector.
        const float fromMiddle = std::abs(std::fmod(a, sector) - sector * 0.5f);
        // A beam takes 0.22 of a sector on either side of the middle, 44% in all. Multiplying by
        // the radius turns the angle into texels, as a shape must return: at radius 100 the
        // half-width is about 8.6 texels.
        return (fromMiddle - sector * 0.22f) * r;
    };
    // Stacked discs: brighter towards the centre, nothing at the rim.
    for (int r = 126; r > 10; r -= 12)
        c.Fill(Intersect(beams, Circle(m, float(r))), Color(1, 1, 1, 0.11f));
    return c;
}

// One paper scrap, white so that each piece can be tinted; the darker half is the fold.
VectorCanvas Confetti() {
    VectorCanvas c(24, 36);
    c.Fill(Polygon({{4, 4}, {20, 8}, {20, 32}, {4, 28}}), colors::kWhite);
    // The corners at x 12 lie on the slanted edges of the white scrap, at y 6 and 30, so the
    // darker half fits it exactly and doesn't stick out.
    c.Fill(Polygon({{12, 6}, {20, 8}, {20, 32}, {12, 30}}), Color(0.72f, 0.72f, 0.72f, 1));
    return c;
}

// A soft white halo (tinted by the screen).
VectorCanvas Glow() {
    // Fifteen discs from radius 62 down to 6 build up the halo. Each adds little, from 0.06
    // opacity for the widest to just under 0.08 for the smallest, and together they reach roughly
    // two thirds at the centre, without visible rings.
    const int size = 128;
    VectorCanvas c(size, size);
    for (int r = 62; r > 4; r -= 4)
        c.Fill(Circle({64, 64}, float(r)), Color(1, 1, 1, 0.06f + 0.02f * float(62 - r) / 58.0f));
    return c;
}

// The all-daily reward: a box with a ribbon and a bow.
VectorCanvas Gift() {
    const Color box = Rgb(0x8e5bd6), lid = Lighter(box, 0.12f), ribbon = Rgb(0xffc83d);
    const Shape bow = Union(Union(Circle({36, 24}, 11), Circle({60, 24}, 11)), Circle({48, 30}, 6));
    // Bow, box and lid are stacked in that order, so the lid hides the foot of the bow and the top
    // of the box. The ribbon over the lid is a detail of its own in a darker tone, painted over
    // the one on the box.
    return Icon({{bow, ribbon},
                 {RoundedRect({48, 64}, {30, 22}, 4), box},
                 {RoundedRect({48, 40}, {35, 9}, 4), lid}},
                {{RoundedRect({48, 62}, {7, 24}, 1), ribbon},
                 {RoundedRect({48, 40}, {8, 9}, 1), Darker(ribbon, 0.85f)},
                 {Circle({36, 24}, 4.5f), Darker(ribbon, 0.7f)},
                 {Circle({60, 24}, 4.5f), Darker(ribbon, 0.7f)},
                 {Segment({20, 36}, {28, 36}, 2.5f), kShine}});
}

// A red ribbon with folded tails, for slicing (the tails are the 72-texel sides): the boss's
// name goes on its face.
VectorCanvas BossBanner() {
    const int w = 256, h = 96;
    VectorCanvas c(w, h);
    const Color red = Rgb(0xd8322a), tail = Darker(red, 0.62f);
    // The two tails mirror each other about x 128. They end at x 60 and 196, and even with 3.5 of
    // ink they stay within the 72-texel sides, so stretching the middle never bends them.
    const Shape tails = Union(Polygon({{4, 30}, {60, 30}, {60, 84}, {4, 84}, {22, 57}}),
                              Polygon({{252, 30}, {196, 30}, {196, 84}, {252, 84}, {234, 57}}));
    const Shape face = RoundedRect({128, 48}, {96, 30}, 6);
    c.Fill(Offset(Grow(Union(tails, face), 3), {0, 4}), Color(0, 0, 0, 0.3f));
    c.Fill(Grow(tails, 3.5f), kInk);
    c.Fill(tails, tail);
    // The face gets its own ink after the tails are filled. Outlining the whole banner at once
    // would leave no line between face and tails, and they would no longer look folded behind it.
    c.Fill(Grow(face, 3.5f), kInk);
    c.FillGradient(face, Lighter(red, 0.3f), Darker(red, 0.85f), 18, 78);
    c.Fill(Outline(RoundedRect({128, 48}, {90, 24}, 4), 1.5f), kGold);
    c.Fill(Segment({44, 26}, {212, 26}, 2), Color(1, 1, 1, 0.3f));
    return c;
}

// The consent window's emblem: a shield with a check.
VectorCanvas ConsentShield() {
    const Color green = Rgb(0x3fae49);
    // The translucent polygon lightens the right side of the shield only, as in Shield, and must
    // come before the tick so it doesn't wash over it.
    return Icon(
        {{Polygon({{18, 18}, {48, 8}, {78, 18}, {78, 46}, {48, 88}, {18, 46}}), Rgb(0x4a8fe0)}},
        {{Polygon({{48, 14}, {72, 22}, {72, 46}, {48, 80}}), Color(1, 1, 1, 0.22f)},
         {Union(Segment({32, 46}, {44, 58}, 5.5f), Segment({44, 58}, {66, 34}, 5.5f)),
          colors::kWhite},
         {Segment({32, 46}, {44, 58}, 2), green}});
}

// The tab bar's buttons for slicing (30-texel border): rounded on top, flat below; the active
// one is lit and taller.
VectorCanvas TabArt(bool active) {
    VectorCanvas c(kIcon, kIcon);
    const Color face = active ? Rgb(0xffc83d) : Rgb(0x4a3d52);
    const float top = active ? 6.0f : 16.0f;
    // Builds the tab's outline, shrunk by the inset on every side. The active tab spans y 6 to 96
    // (centre 51, half-height 45), the other y 16 to 96. The second rectangle, with radius 0,
    // covers the lower part and squares off the bottom corners that the first one rounds.
    auto tab = [&](float inset) {
        return Union(
            RoundedRect({48, (top + 96) * 0.5f}, {46 - inset, (96 - top) * 0.5f - inset}, 22),
            RoundedRect({48, 80}, {46 - inset, 16 - inset}, 0));
    };
    c.Fill(tab(0), kInk);
    // An inset of 4 leaves an ink frame of that width all the way round, including the bottom.
    c.FillGradient(tab(4), Lighter(face, active ? 0.35f : 0.12f), Darker(face, 0.85f), top, 96);
    c.Fill(RoundedRect({48, top + 10}, {28, 3}, 3), Color(1, 1, 1, active ? 0.45f : 0.15f));
    return c;
}

// Frames of the partner-game clip: a gem bouncing over hills under a turning sun.
VectorCanvas ClipFrame(int frame, int frames) {
    const int w = 192, h = 108;
    VectorCanvas c(w, h);
    // Runs from 0 up to, but not including, 1, so the last frame doesn't repeat the first when the
    // clip loops. The frame count must not be zero.
    const float t = float(frame) / float(frames);
    const float tau = 2.0f * std::numbers::pi_v<float>;
    c.FillGradient([](Vec2) { return -1.0f; }, Rgb(0x5ab7ff), Rgb(0xbfe6ff), 0, float(h));
    c.Fill(Star({150, 28}, 18, 12, 10), Rgb(0xffd54a));
    c.Fill(Circle({150, 28}, 12), Rgb(0xffe58a));
    // Over one loop the hills move by 60 texels, exactly the distance between two of them, so the
    // jump from the last frame back to the first can't be seen. The row starts one hill early and
    // runs past the right edge to keep the ground covered as it slides.
    const float shift = t * 60.0f;
    for (int i = -1; i < 4; ++i)
        c.Fill(Circle({float(i) * 60.0f + 30.0f - shift, 120}, 42), Rgb(0x4fbf54));
    // The absolute value turns one sine period into two hops per loop, both starting from the
    // ground. With 12 frames, frame 3 is at the top (34 texels up, the gem's centre at y 40) and
    // frame 6 is back at y 74.
    const float bounce = std::abs(std::sin(t * tau)) * 34.0f;
    const Vec2 gem{70, 74 - bounce};
    const Shape body = Polygon({gem + Vec2(-14, -6), gem + Vec2(-7, -15), gem + Vec2(7, -15),
                                gem + Vec2(14, -6), gem + Vec2(0, 14)});
    c.Fill(Grow(body, 2.5f), kInk);
    c.Fill(body, Rgb(0x58cfff));
    return c;
}

}  // namespace

const std::vector<ClipInfo>& GameClips() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The number is the count of frames DrawGameArt renders for the clip; raising it gives
    // a smoother loop at the cost of more canvases.
    static const std::vector<ClipInfo> clips{{"Orvia", 12}};
    return clips;
}

std::vector<ArtPiece> DrawGameArt() {
    std::vector<ArtPiece> out;
    // Moves the name and canvas into the list rather than copying them. The border defaults to
    // zero for pieces that aren't sliced; where one is given, it has to fit the corner sizes used
    // in the drawing function.
    auto add = [&](std::string name, VectorCanvas image, Vec4 border = Vec4(0.0f)) {
        out.push_back({std::move(name), std::move(image), border});
    };
    add("Circle", CircleArt(false));
    add("Ring", CircleArt(true));
    add("Panel", PanelArt(Rgb(0xf6ead2), Rgb(0x6b4a3a)), Vec4(34.0f));
    add("PanelDark", PanelArt(Rgb(0x3b2f45), Rgb(0x1e1724)), Vec4(34.0f));
    add("Button", ButtonArt(Rgb(0x5cc94a)), Vec4(30.0f));
    add("ButtonGreen", ButtonArt(Rgb(0x5cc94a)), Vec4(30.0f));
    add("ButtonRed", ButtonArt(Rgb(0xff5a4f)), Vec4(30.0f));
    add("ButtonBlue", ButtonArt(Rgb(0x3fa9f5)), Vec4(30.0f));
    add("ButtonYellow", ButtonArt(Rgb(0xffc83d)), Vec4(30.0f));
    add("ButtonGray", ButtonArt(Rgb(0x9ea7ad)), Vec4(30.0f));
    add("BarBack", BarArt(true), Vec4(19.0f));
    add("BarFill", BarArt(false), Vec4(15.0f));
    add("Joystick", JoystickArt(false));
    add("JoystickKnob", JoystickArt(true));

    add("Gold", Coin());
    add("GoldKey", Key());
    add("Scroll", ScrollArt());
    add("Gem", Gem());

    // From here on one drawing often serves several names. Each call paints a fresh canvas, so the
    // pieces are independent, but a change to a shared drawing such as Chest or Sword shows up
    // under every name that uses it.
    add("Stat_SpeedMove", Boot());
    add("Stat_StartPower", Heart());
    add("Stat_AddResForKillEnemy", Skull(Rgb(0xf5d98a)));
    add("Stat_AddResForRoom", Door());
    add("Stat_ValueChest", Chest());
    add("Stat_ValueBonusPowerForKill", Sword());
    add("Stat_ChanceBonusPowerForKill", Burst());

    add("Quest_CollectChest", Chest());
    add("Quest_KillEnemy", Skull());
    add("Quest_TakingRoom", Door());
    add("Quest_TakingTrapRoom", Spikes());
    add("Quest_CollectPower", Sword());
    add("Quest_CollectGold", CoinStack());
    add("Quest_CollectKeys", Key());
    add("Quest_WatcherAD", PlayBadge());
    add("Quest_CompleteAllDaily", Checklist());

    add("Bonus_Gold", CoinStack());
    add("Bonus_Spear", Spear());
    add("Bonus_Flash", Bolt());
    add("Bonus_Power", ArrowUp());
    add("Bonus_Midas", Crown());
    add("Bonus_ChanceBonus", Clover());

    add("Skill_Splash", Splash());
    add("Skill_Berserk", Berserk());
    add("Skill_Earthquake", Earthquake());

    add("Window_MainWindow", House());
    add("Window_StatWindow", Shield());
    add("Window_ProgressMap", Map());
    add("Window_DailyTask", Checklist(Rgb(0xfff3c4)));
    add("Window_Shop", Bag());
    add("Window_SettingWindow", Gear());

    add("Star", StarArt(Rgb(0xffd23f)));
    add("StarEmpty", StarArt(Rgb(0x6b6275)));
    add("Lock", Lock());
    add("Close", Close());
    add("Check", Check());
    add("CheckBox", CheckBox());
    add("Arrow", Arrow());
    add("Heart", Heart());
    add("Ad", PlayBadge());
    add("Sound", Speaker());
    add("Music", Note());
    add("Vibration", Vibration());
    add("Pause", PauseIcon());
    add("Gear", Gear());
    add("Finger", Finger());

    add("ui/items/boots", Boot());
    add("ui/items/armor", Armor());
    add("ui/items/sword", Sword());
    add("ui/items/empty", EmptySlot());
    add("ToggleTrackOn", ToggleTrack(true), Vec4(24.0f));
    add("ToggleTrackOff", ToggleTrack(false), Vec4(24.0f));
    add("ToggleKnob", ToggleKnob());
    add("BadgeDot", BadgeDot());
    add("MapBackground", MapBackground());
    add("LevelButtonLocked", LevelButton(Rgb(0x8a8a96)));
    add("LevelButtonNext", LevelButton(Rgb(0xffb02e)));
    add("LevelButtonPassed", LevelButton(Rgb(0x5cc94a)));
    add("LevelButtonBoss", LevelButton(Rgb(0xd8322a), /*boss=*/true));
    add("LevelMarker", LevelMarker());
    add("Rays", Rays());
    add("Confetti", Confetti());
    add("Glow", Glow());
    add("Gift", Gift());
    // Only the left and right sides have a border, so the banner is sliced across its width and
    // not its height.
    add("BossBanner", BossBanner(), Vec4(72.0f, 0.0f, 72.0f, 0.0f));
    add("ConsentShield", ConsentShield());
    add("Tab", TabArt(false), Vec4(30.0f));
    add("TabActive", TabArt(true), Vec4(30.0f));

    for (const ClipInfo& clip : GameClips())
        for (int f = 0; f < clip.frames; ++f)
            add(ClipFrameName(clip.name, f), ClipFrame(f, clip.frames));
    // The clip frames added just above come last, one piece per frame, named by ClipFrameName from
    // the clip's name and a frame index starting at 0.
    return out;
}

void InstallGameArt() {
    // Passes DrawGameArt itself, not its result, so nothing is painted by this line; the canvases
    // are made when the function is called.
    InstallArtSource({DrawGameArt, GameClips(), "vaultmire"});
}

}  // namespace vm
